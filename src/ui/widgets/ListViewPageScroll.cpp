/*
 * Turns the end of a drag, or a toggle switched on, into a jump of the list to a page's first
 * cell. The toggle is set when the jump completes, and the number of toggles is the number of
 * pages. OnBeginDrag records position, time and page, from which TargetPage later judges the drag.
 */
#include "ui/widgets/ListViewPageScroll.h"

#include "engine/gui/ScrollView.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "ui/widgets/ListView.h"

namespace game {

void ListViewPageScroll::Describe(Description<ListViewPageScroll>& d) {
    d.Field("pageToggles", &ListViewPageScroll::pageToggles);
    d.Field("pageCellNumber", &ListViewPageScroll::pageCellNumber);
    d.Field("jumpThresholdVelocity", &ListViewPageScroll::jumpThresholdVelocity);
    d.Field("jumpThresholdPosition", &ListViewPageScroll::jumpThresholdPosition);
}

void ListViewPageScroll::OnAlive() {
    for (int page = 0; page < PageCount(); ++page) Listen(page);
}

void ListViewPageScroll::Listen(int page) {
    pageToggles.at(page)->changed.Add(this, [this, page](bool on) {
        if (on) JumpToPage(page);
    });
}

void ListViewPageScroll::JumpToPage(int page) {
    constexpr float kJumpSeconds = 0.2f;
    Jump(page, kJumpSeconds);
}

void ListViewPageScroll::Jump(int page, float seconds) {
    ListView* scroller = Owner().Get<ListView>();
    if (!scroller) return;
    scroller->JumpToDataIndex(page * pageCellNumber, Ease::Linear, seconds, WhileAlive(this, [this, page] {
                                  // The listener is taken off while the toggle is set; otherwise
                                  // switching it on would start the same jump again.
                                  pageToggles.at(page)->changed.Remove(this);
                                  pageToggles[page]->SetOn(true);
                                  Listen(page);
                              }));
}

float ListViewPageScroll::Position() const {
    const ScrollView& view = Owner().Require<ScrollView>();
    // The vertical position runs from 1 at the top to 0 at the bottom, so it is turned round.
    return view.direction == ScrollDirection::Horizontal ? view.HorizontalPosition() : 1 - view.VerticalPosition();
}

void ListViewPageScroll::OnBeginDrag(const PointerEvent&) {
    dragBeginPosition = Position();
    dragBeginTime = Time::UnscaledNow();
    // Of 4 pages, the third rests at 2/3, and 2/3 x 4 = 2.67 gives page 2. The last gives 4, which
    // the clamp brings to 3.
    dragBeginPage = std::clamp(static_cast<int>(dragBeginPosition * PageCount()), 0, PageCount() - 1);
}

void ListViewPageScroll::OnEndDrag(const PointerEvent&) {
    JumpToPage(std::clamp(TargetPage(), 0, PageCount() - 1));
}

int ListViewPageScroll::TargetPage() const {
    const float position = Position();
    if (position <= 0) return 0;
    if (position >= 1) return PageCount() - 1;
    const float distance = position - dragBeginPosition;
    const float speed = std::abs(distance / (Time::UnscaledNow() - dragBeginTime));
    const auto band = std::ranges::find_if(jumpThresholdVelocity, [=](float limit) { return speed < limit; });
    // A speed above all limits takes the last entry, so there must be one more distance than there
    // are limits. At speed 0.08 with 4 pages a drag must pass 0.3 / 4 = 0.075.
    const float needed = jumpThresholdPosition.at(band - jumpThresholdVelocity.begin()) / PageCount();
    // Moves by one page at most, and OnEndDrag clamps the result.
    return dragBeginPage + (distance > needed) - (distance < -needed);
}

} // namespace game
