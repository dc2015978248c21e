/*
 * Fills a caption from a list of strings and opens a list object whose entries are cloned from one
 * template. A click toggles the list and builds the entries the first time; choosing one closes
 * the list and goes through SetValue, which updates the caption and raises both signals.
 */
#include "engine/gui/Dropdown.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/scene/Description.h"

namespace engine {

void Dropdown::Describe(Description<Dropdown>& d) {
    d.Extends<Control>();
    d.Field("options", &Dropdown::m_options);
    d.Field("value", &Dropdown::m_value);
    d.Field("change", &Dropdown::change);
    d.Field("dropdownCaption", &Dropdown::m_caption);
    d.Field("dropdownList", &Dropdown::m_list);
    d.Field("dropdownItem", &Dropdown::m_item);
}

void Dropdown::OnAlive() {
    Close();
    if (!m_options.empty()) SetValue(m_value);
    // Presses within this object are left alone: closing on them would make the click that follows
    // open the list again.
    Pointer::Pressed().Add(this, [this](Object* hit) {
        if (!hit || !hit->IsWithin(Owner())) Close();
    });
}

void Dropdown::SetValue(int index) {
    m_caption->SetText(m_options.at(index));
    // The caption is set first, so a bad index throws before m_value changes. Setting the present
    // index again stays silent, which lets OnAlive show the initial choice without announcing it.
    if (std::exchange(m_value, index) == index) return;
    change(index);
    changed(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (!std::exchange(m_listBuilt, true)) BuildList();
    m_list->SetActive(!m_list->IsActiveSelf());
}

void Dropdown::BuildList() {
    constexpr int kAboveEverything = 30000;
    m_list->GetOrAdd<Canvas>().order = kAboveEverything;
    for (int index = 0; index < std::ssize(m_options); ++index) {
        Object& item = Instantiate(*m_item, m_item->Parent());
        item.SetActive(true);
        if (Text* label = item.GetInChildren<Text>()) label->SetText(m_options[index]);
        item.Require<Button>().clicked.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    m_item->SetActive(false);
}

void Dropdown::Close() {
    if (m_list) m_list->SetActive(false);
}

} // namespace engine
