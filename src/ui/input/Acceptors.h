#pragma once

// Components that give a control the reports it lacks: long presses and drags.

#include "engine/gui/Pointer.h"
#include "engine/scene/Component.h"
#include "ui/input/InputEvents.h"

namespace game {

class LongPressAcceptor : public Component, public PointerListener {
public:
    static void Describe(Description<LongPressAcceptor>& description);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    float LongPressTime = 1; ///< Scaled seconds.
    /// Reports `PressDown`, then `LongPress` at most once, then `PressUp`.
    Signal<InputUIEventType> OnLongPress;

private:
    void OnFrame() override;

    float m_Timer = 0;
    bool isPress = false;
    bool isDispatch = false;
};

class DragAcceptor : public Component, public DragListener {
public:
    void OnBeginDrag(const PointerEvent& event) override { m_OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { m_OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { m_OnEndDrag(event); }

    Signal<const PointerEvent&> m_OnBeginDrag;
    Signal<const PointerEvent&> m_OnDrag;
    Signal<const PointerEvent&> m_OnEndDrag;
};

} // namespace game
