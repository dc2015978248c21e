/*
 * Keeps a text's content or typeface matched to the language. At start the shared base finds the
 * text, subscribes to the language event and calls the subclass's `ResetLanguage`, which asks
 * `LanguageManager`; the event later leads to the same call.
 */
#include "core/language/LanguageComponents.h"

#include "core/language/LanguageManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/Description.h"

namespace game {

void LanguageListener::Describe(Description<LanguageListener>& d) {
    d.Optional("m_text", &LanguageListener::m_text);
}

void LanguageListener::OnStart() {
    if (!m_text) m_text = Owner().Get<Text>();
    GlobalEvent::AddEvent(LanguageEventEnum::LanguageChange, {this, &LanguageListener::ReceviceLanguageChange});
    ResetLanguage();
}

void LanguageComponent::Describe(Description<LanguageComponent>& d) {
    d.Extends<LanguageListener>();
    d.Field("languageKey", &LanguageComponent::languageKey);
}

void LanguageComponent::ResetLanguage() {
    if (!languageKey.empty()) m_text->SetText(LanguageManager::GetContentByKey(languageKey));
}

void FontChooserComponent::Describe(Description<FontChooserComponent>& d) {
    d.Extends<LanguageListener>();
    d.Field("m_Traditional", &FontChooserComponent::m_Traditional);
    d.Field("m_Simplified", &FontChooserComponent::m_Simplified);
}

void FontChooserComponent::ResetLanguage() {
    // Until `LanguageManager::Init` has run this reads ChineseSimplified; the event that `Init`
    // dispatches then brings the choice up to date.
    const bool isTraditional = LanguageManager::CurrentLanguage() == SystemLanguage::ChineseTraditional;
    if (m_text) m_text->SetFont(isTraditional ? m_Traditional : m_Simplified);
}

} // namespace game
