/*
 * Both components settle which of two crossed scroll views a drag belongs to, and disable the
 * other. ScrollViewLayers decides by the pointer's movement shortly after the first drag event,
 * NestedScrollRect by that event's own delta. Each decides once per drag, guarded by a flag that
 * OnBeginDrag clears.
 */
#include "ui/widgets/NestedScrolling.h"

#include "engine/platform/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {

void ScrollViewLayers::Describe(Description<ScrollViewLayers>& d) {
    d.Field("parentScrollRect", &ScrollViewLayers::parentScrollRect);
}

void ScrollViewLayers::PassOn(void (DragListener::*message)(const PointerEvent&), const PointerEvent& event) const {
    // Until Measure has decided, this still holds the previous drag's choice, so the start of a
    // drag follows the last one.
    if (!shouldSendEvent) return;
    (*parentScrollRect.*message)(event);
    (parentScrollRect->Owner().Require<PageScroller>().*message)(event);
}

void ScrollViewLayers::OnBeginDrag(const PointerEvent& event) {
    isCheckEnd = false;
    PassOn(&DragListener::OnBeginDrag, event);
}

void ScrollViewLayers::OnDrag(const PointerEvent& event) {
    PassOn(&DragListener::OnDrag, event);
    if (std::exchange(isCheckEnd, true)) return;
    oldPos = event.position;
    StartRoutine(Measure());
}

Routine ScrollViewLayers::Measure() {
    // At the first event the pointer may hardly have moved, so the direction is taken a frame's
    // time later.
    co_await Seconds(Time::Delta());
    const Vec2 moved = Input::PointerPosition() - oldPos;
    // Movement of (30, 10) gives 900 > 100 and goes to the pages; a tie stays with the inner view.
    const bool wasSending = std::exchange(shouldSendEvent, moved.x * moved.x > moved.y * moved.y);
    Owner().Require<ScrollView>().SetEnabled(!shouldSendEvent);
    if (!wasSending || shouldSendEvent) co_return;

    // The pages have heard this drag begin; without its end they would stay where it left them.
    const PointerEvent end{Input::PointerPosition(), Vec2(0), oldPos};
    parentScrollRect->OnEndDrag(end);
    // Drops the speed left from the drag before the page scroller below is told to settle.
    parentScrollRect->StopMovement();
    parentScrollRect->Owner().Require<PageScroller>().OnEndDrag(end);
}

void NestedScrollRect::Describe(Description<NestedScrollRect>& d) {
    d.Field("anotherScrollRect", &NestedScrollRect::anotherScrollRect);
    d.Field("anotherLevelScrollView", &NestedScrollRect::anotherLevelScrollView);
    d.Field("thisIsUpAndDown", &NestedScrollRect::thisIsUpAndDown);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
    isChange = false;
    anotherScrollRect->OnBeginDrag(event);
    anotherLevelScrollView->OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
    anotherScrollRect->OnDrag(event);
    if (std::exchange(isChange, true)) return;
    const bool isVertical = std::abs(event.delta.y) >= std::abs(event.delta.x);
    // If this list runs up and down, a delta of (3, -8) is vertical and keeps the inner view; (8,
    // 3) hands over to the outer one. A tie counts as vertical.
    const bool isAlongList = isVertical == thisIsUpAndDown;
    Enable(isAlongList, !isAlongList);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
    anotherScrollRect->OnEndDrag(event);
    anotherLevelScrollView->OnEndDrag(event);
    // The next drag may go either way, so both sides must be able to take it.
    Enable(true, true);
}

void NestedScrollRect::Enable(bool inner, bool outer) {
    Owner().Require<ScrollView>().SetEnabled(inner);
    anotherScrollRect->SetEnabled(outer);
    anotherLevelScrollView->SetEnabled(outer);
}

} // namespace game
