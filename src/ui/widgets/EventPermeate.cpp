/*
 * Tests by ray cast whether the target lies under the pointer, and resends the event to it if so.
 * The object that got the press is remembered in m_pressed, so that its release can reach it even
 * after the finger has left it.
 */
#include "ui/widgets/EventPermeate.h"

#include "engine/scene/Description.h"

namespace game {

void EventPermeate::Describe(Description<EventPermeate>& d) {
    d.Optional("target", &EventPermeate::target);
}

bool EventPermeate::IsOverTarget(const PointerEvent& event) const {
    const std::vector<Object*> hits = Pointer::RayCast(event.position);
    return std::find(hits.begin(), hits.end(), target.Get()) != hits.end();
}

void EventPermeate::OnPointerDown(const PointerEvent& event) {
    m_pressed = IsOverTarget(event) ? target : nullptr;
    if (m_pressed) Pointer::Send(*m_pressed, &PointerListener::OnPointerDown, event);
}

void EventPermeate::OnPointerUp(const PointerEvent& event) {
    // Cleared before anything is sent, so that a press is released at most once.
    const Ref<Object> pressed = std::exchange(m_pressed, nullptr);
    if (IsOverTarget(event)) {
        Pointer::Send(*target, &PointerListener::OnPointerUp, event);
    } else if (pressed) {
        // A target that the finger has slid off must not stay pressed: it may be the only way past the mask.
        Pointer::Send(*pressed, &PointerListener::OnPointerExit, event);
        // The exit goes first: a ButtonAnimation then frees its shared isButtonDown, and this
        // release springs it back.
        Pointer::Send(*pressed, &PointerListener::OnPointerUp, event);
    }
}

void EventPermeate::OnPointerClick(const PointerEvent& event) {
    if (IsOverTarget(event)) Pointer::Send(*target, &PointerListener::OnPointerClick, event);
}

} // namespace game
