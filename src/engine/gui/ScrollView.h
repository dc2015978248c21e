#pragma once

// A window onto a larger box that the finger drags and flings. It takes drags, its own or those that another component
// hands on, only while it is enabled.

#include "engine/gui/Slider.h"

#include <boost/describe/enum.hpp>

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ScrollMovement, Elastic, Clamped, Unrestricted)

class ScrollView : public Component, public DragListener, public WheelListener {
public:
    static void Describe(Description<ScrollView>& description);

    /// The first child that is not `free`; throws if there is none.
    Box& Content() const;

    /// From (0, 0) with the content's bottom left corner in view to (1, 1) with its top right one; further while it is
    /// pulled past an end.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// These also end a fling along their axis.
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    void StopMovement() { m_velocity = Vec2(0); }
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragging = false; }
    bool OnWheel(float notches) override;

    ScrollDirection direction = ScrollDirection::Vertical;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// Raised with the normalised position late in each frame in which the content has moved.
    Signal<Vec2> moved;

protected:
    void OnAlive() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// The anchored positions that keep the view inside the content.
    Rect Travel() const;
    bool Scrolls(int axis) const;
    void HoldContent();
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    void UpdateScrollbar();

    int m_pages = 0; ///< Makes the content that many views long.
    Ref<Scrollbar> m_scrollbar;
    bool m_dragging = false;
    Vec2 m_dragStartPointer{0};
    Vec2 m_dragStartContent{0};
    Vec2 m_lastPosition{0};
    Vec2 m_velocity{0}; ///< Canvas units a second.
};

} // namespace engine
