#pragma once

// Sits on a mask and lets presses and clicks through to one object beneath it, and to nothing else.

#include "core/Game.h"
#include "engine/gui/Pointer.h"
#include "engine/scene/Component.h"

namespace game {

class EventPermeate : public Component, public PointerListener {
public:
    static void Describe(Description<EventPermeate>& description);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Object> target;

private:
    bool IsOverTarget(const PointerEvent& event) const;

    Ref<Object> m_pressed;
};

} // namespace game
