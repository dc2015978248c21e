/*
 * Flips a switch on each click, shows its state through two optional marks and announces changes.
 * Switching one on also switches off its peers, those that find the same group above them. Peers
 * change before the switch announces itself, so its listeners already see the others off.
 */
#include "engine/gui/Toggle.h"

#include "engine/scene/Description.h"

namespace engine {

void ToggleGroup::Describe(Description<ToggleGroup>& d) {
    d.Field("allow-off", &ToggleGroup::allowOff);
}

void Toggle::Describe(Description<Toggle>& d) {
    d.Extends<Control>();
    d.Field("on", &Toggle::m_on);
    d.Field("change", &Toggle::change);
    d.Optional("checkmark", &Toggle::m_checkmark);
    d.Optional("offmark", &Toggle::m_offmark);
}

void Toggle::SetOn(bool on, bool notify) {
    if (on == m_on) return;
    // Set before the peers are visited. Each peer gets `SetOn(false)`, which looks up no group, so
    // the recursion ends one level down.
    m_on = on;
    ShowState();
    if (const ToggleGroup* group = on ? Owner().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Owner().GetAllInChildren<Toggle>(true))
            if (other != this && other->Owner().GetInParents<ToggleGroup>() == group) other->SetOn(false, notify);
    }
    if (!notify) return;
    change(on);
    changed(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const ToggleGroup* group = Owner().GetInParents<ToggleGroup>();
    const bool mustStayOn = m_on && group && !group->allowOff;
    if (IsInteractable() && !mustStayOn) SetOn(!m_on);
}

void Toggle::ShowState() {
    if (m_checkmark) m_checkmark->SetActive(m_on);
    if (m_offmark) m_offmark->SetActive(!m_on);
}

} // namespace engine
