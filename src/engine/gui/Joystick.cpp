/*
 * Turns a thumb, a scripted value and the keyboard into one push, which moves the knob and goes
 * out through `valueChanged` in each frame.
 */
#include "engine/gui/Joystick.h"

#include "engine/gui/Box.h"
#include "engine/platform/Input.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

// Shared by all sticks.
Vec2 s_scripted{0};

Vec2 KeyboardPush() {
    if (Input::TypingField()) return Vec2(0);
    // A letter and its arrow held together still count as 1, and opposite keys cancel out.
    const auto held = [](Key letter, Key arrow) { return Input::IsHeld(letter) || Input::IsHeld(arrow) ? 1.f : 0.f; };
    return {held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

} // namespace

void Joystick::Describe(Description<Joystick>& d) {
    d.Field("radius", &Joystick::radius);
    d.Field("floating", &Joystick::floating);
    d.Field("stickBase", &Joystick::m_base);
    d.Field("stickKnob", &Joystick::m_knob);
}

void Joystick::Script(Vec2 value) {
    s_scripted = value;
}

Vec2 Joystick::Value() const {
    // A thumb replaces script and keys, which otherwise add up. D with W gives (1, 1), scaled to
    // about (0.71, 0.71); shorter pushes stay as they are.
    const Vec2 push = m_thumb.value_or(s_scripted + KeyboardPush());
    return push / std::max(Length(push), 1.f);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (floating) {
        // Kept from the first jump, so a second press before the release can't overwrite it.
        if (!m_restingPlace) m_restingPlace = m_base->AnchoredPosition();
        const Vec2 toThumb = m_base->ScreenToLocal(event.position) - m_base->LocalRect().Center();
        m_base->SetAnchoredPosition(m_base->AnchoredPosition() + toThumb * Vec2(m_base->Owner().LocalScale()));
    }
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    m_thumb = (m_base->ScreenToLocal(event.position) - m_base->LocalRect().Center()) / radius;
}

void Joystick::Release() {
    m_thumb.reset();
    // Also runs on disabling, when there may be no base.
    if (m_restingPlace && m_base) m_base->SetAnchoredPosition(*m_restingPlace);
    m_restingPlace.reset();
}

void Joystick::OnFrame() {
    const Vec2 value = Value();
    m_knob->SetAnchoredPosition(value * radius);
    valueChanged(value);
}

} // namespace engine
