#pragma once

// Two ways for a list inside a page scroller to share drags with it: a drag across the list moves the pages, and one
// along it scrolls the list.

#include "core/Game.h"
#include "engine/gui/ScrollView.h"

namespace game {

/// Base of a component beside a scroll view that snaps it to pages.
class PageScroller : public Component, public DragListener {};

/// Decides a frame into each drag; until then the previous drag's decision holds.
class ScrollViewLayers : public Component, public DragListener {
public:
    static void Describe(Description<ScrollViewLayers>& description);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { PassOn(&DragListener::OnEndDrag, event); }

    Ref<ScrollView> parentScrollRect;

private:
    void PassOn(void (DragListener::*message)(const PointerEvent&), const PointerEvent& event) const;
    Routine Measure();

    bool shouldSendEvent = false;
    Vec2 oldPos{0}; ///< Pixels.
    bool isCheckEnd = false;
};

/// Decides at the first movement of each drag.
class NestedScrollRect : public Component, public DragListener {
public:
    static void Describe(Description<NestedScrollRect>& description);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<ScrollView> anotherScrollRect;
    Ref<PageScroller> anotherLevelScrollView;
    bool thisIsUpAndDown = true;

private:
    void Enable(bool inner, bool outer);

    bool isChange = false;
};

} // namespace game
