#pragma once

// Draws a string in its box: wrapped, aligned, outlined, and made smaller where it would not fit.

#include "engine/gui/Box.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/TextLayout.h"
#include "engine/render/Font.h"

#include <string>

namespace engine {

class Text : public Graphic, public Measurable {
public:
    static void Describe(Description<Text>& description);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;

    FontFace GetFont() const { return m_font; }
    void SetFont(FontFace font);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    bool IsRich() const { return m_rich; }
    void SetRich(bool rich);
    /// From (0, 0), bottom left, to (1, 1).
    void SetAlign(Vec2 align);

    /// How far a character moves the cursor at the font size.
    float Advance(char32_t character) const;
    /// The lines and characters as they are drawn, in the object's own units.
    const TextLayout& Layout() const;

    void Draw(const DrawContext& context) override;
    std::optional<float> PreferredWidth(std::optional<float> height) const override;
    std::optional<float> PreferredHeight(float width) const override;
    bool GivesWay() const override { return true; }

    float outline = 0; ///< Width in canvas units.
    float shadow = 0;  ///< How far a copy of the outline drops.
    Color outlineColor = Color::FromHex(0x3A2317);

protected:
    /// The string to lay out, for a kind of text with tags of its own.
    virtual std::string ShownText() const { return m_text; }
    /// A chance to move characters after they were placed in `area`.
    virtual void AdjustLayout(TextLayout&, const Rect& /*area*/) const {}

private:
    void Changed();
    TextLayout Flow(float fontSize, float width) const;
    Vec2 NaturalSize() const;
    void DrawGlyphs(const DrawContext& context, float fatten, float drop, std::optional<Color> ink) const;

    std::string m_text;
    FontFace m_font = FontFace::Body;
    float m_fontSize = 28;
    float m_lineSpacing = 1;
    Vec2 m_align{0.5f};
    bool m_wrap = true;
    bool m_rich = true;
    bool m_shrink = true;

    mutable std::optional<Vec2> m_naturalSize; ///< Unwrapped.
    mutable std::optional<Rect> m_layoutArea;  ///< What `m_layout` was made for.
    mutable TextLayout m_layout;
};

} // namespace engine
