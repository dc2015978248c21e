/*
 * Works out once, in OnAlive, the content position that would centre each child, and afterwards
 * only searches that list. Each drag step picks the nearest entry and rescales the children; the
 * end of the drag glides the content there and reports the index. The positions are not measured
 * again, so they hold for the children and sizes present at the start.
 */
#include "ui/widgets/CenterOnChild.h"

#include "engine/anim/Tween.h"
#include "engine/base/Console.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollView.h"
#include "engine/scene/Description.h"

namespace game {

void CenterOnChild::Describe(Description<CenterOnChild>& d) {
    d.Field("Dir", &CenterOnChild::Dir);
    d.Field("ToCenterTime", &CenterOnChild::ToCenterTime);
    d.Field("CenterScale", &CenterOnChild::CenterScale);
    d.Field("UnCenterScale", &CenterOnChild::UnCenterScale);
}

void CenterOnChild::OnAlive() {
    _scrollView = Owner().Get<ScrollView>();
    if (!_scrollView) return Console::Error("ScrollRect is null");
    _content = &_scrollView->Content().Owner();
    if (!_content->Get<LayoutGroup>()) Console::Error("LayoutGroup component is null");
    // The first and last child can reach the middle only if the content may move past its own
    // edges.
    _scrollView->movement = ScrollMovement::Unrestricted;
    MeasureChildren();
}

void CenterOnChild::MeasureChildren() {
    const bool horizontal = Dir == ScrollDir::Horizontal;
    const int axis = horizontal ? kHorizontal : kVertical;
    const Grid* grid = _content->Get<Grid>();
    // A grid serves either direction, but a row or column must match Dir; otherwise the list of
    // positions stays empty.
    if (!grid && !(horizontal ? _content->Get<Row>() != nullptr : _content->Get<Column>() != nullptr))
        return Console::Error(horizontal ? "Horizontal ScrollView is using VerticalLayoutGroup"
                                         : "Vertical ScrollView is using HorizontalLayoutGroup");

    const float half = Owner().Require<Box>().Size()[axis] / 2;
    float start = 0;
    for (const Object* child : _content->Children()) {
        const float length = (grid ? grid->cell : child->Require<Box>().Size())[axis];
        const float middle = start + length / 2;
        // With a view 600 long, children of 200 and a gap of 20, the middles lie at 100, 320 and
        // 540. Horizontal positions are then 200, -20 and -240; vertical ones have the opposite
        // sign, since the content moves up to show later children.
        _childrenPos.push_back(horizontal ? half - middle : middle - half);
        start += length + _content->Require<LayoutGroup>().gap[axis];
    }
}

Object* CenterOnChild::CurCenterChildItem() const {
    const bool exists = _content && _curCenterChildIndex >= 0 && _curCenterChildIndex < _content->ChildCount();
    return exists ? &_content->Child(_curCenterChildIndex) : nullptr;
}

float CenterOnChild::FindClosestChildPos(float currentPos, int& index) const {
    const auto closest =
        std::ranges::min_element(_childrenPos, {}, [=](float at) { return std::abs(at - currentPos); });
    // For an empty list the iterator is the end and must not be read, hence the check here and
    // below.
    index = _childrenPos.empty() ? -1 : static_cast<int>(closest - _childrenPos.begin());
    return _childrenPos.empty() ? 0 : *closest;
}

float CenterOnChild::FindTarget() {
    const Vec3 position = _content->Offset();
    return FindClosestChildPos(Dir == ScrollDir::Horizontal ? position.x : position.y, _curCenterChildIndex);
}

void CenterOnChild::SetCellScale() {
    for (int i = 0; i < _content->ChildCount(); ++i)
        _content->Child(i).SetLocalScale(i == _curCenterChildIndex ? CenterScale : UnCenterScale);
}

void CenterOnChild::OnBeginDrag(const PointerEvent&) {
    Tweens::Kill(*_content);
    _curCenterChildIndex = -1;
}

void CenterOnChild::OnDrag(const PointerEvent&) {
    // Called for its side effect: it stores the nearest index, which SetCellScale reads.
    FindTarget();
    SetCellScale();
}

void CenterOnChild::OnEndDrag(const PointerEvent&) {
    // Speed left over from the drag would work against the glide.
    _scrollView->StopMovement();
    Tweens::AnchoredMove(*_content, Dir == ScrollDir::Horizontal ? Axis::X : Axis::Y, FindTarget(), ToCenterTime);
    SetCellScale();
    // Runs as the glide starts, not when it ends, and gets -1 if there are no children.
    if (centerAction) centerAction(_curCenterChildIndex);
}

} // namespace game
