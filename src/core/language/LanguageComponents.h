#pragma once

// Components that keep a text in step with the language.

#include "core/events/GlobalEvent.h"
#include "engine/render/Font.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Resets a text, the one on its own object unless another is bound, at its start and at every change of language.
class LanguageListener : public Component {
public:
    static void Describe(Description<LanguageListener>& d);
    virtual void ResetLanguage() = 0;

protected:
    Ref<Text> m_text;

private:
    void OnStart() override;
    void ReceviceLanguageChange(const EventArgs&) { ResetLanguage(); }
};

/// Fills the text from the module look-up.
class LanguageComponent : public LanguageListener {
public:
    static void Describe(Description<LanguageComponent>& d);
    void ResetLanguage() override;

    /// "module/contentID"
    std::string languageKey;
};

/// Picks the typeface for traditional Chinese, or the one for everything else.
class FontChooserComponent : public LanguageListener {
public:
    static void Describe(Description<FontChooserComponent>& d);
    void ResetLanguage() override;

    FontFace m_Traditional = FontFace::Body;
    FontFace m_Simplified = FontFace::Display;
};

} // namespace game
