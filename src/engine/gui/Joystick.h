#pragma once

// The on-screen stick. A thumb in its area pushes it, and so do WASD and the arrow keys.

#include "engine/gui/Pointer.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Box;

class Joystick : public Component, public PointerListener, public DragListener {
public:
    static void Describe(Description<Joystick>& description);

    /// Holds every stick at the value, as a tool does; zero lets go.
    static void Script(Vec2 value);

    /// The knob's offset over the radius: no longer than 1, and zero at rest.
    Vec2 Value() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    float radius = 100;    ///< Canvas units.
    bool floating = false; ///< The base jumps to where the thumb comes down.
    /// Raised in every frame, also at rest.
    Signal<Vec2> valueChanged;

protected:
    void OnDisable() override { Release(); }
    void OnFrame() override;

private:
    void Release();

    Ref<Box> m_base;
    Ref<Box> m_knob;
    std::optional<Vec2> m_thumb;        ///< Over the radius, while a thumb is down.
    std::optional<Vec2> m_restingPlace; ///< Of a base that has jumped.
};

} // namespace engine
