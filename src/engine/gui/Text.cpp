#include "engine/gui/Text.h"

#include "engine/scene/Description.h"

#include <limits>

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.94f;

bool Fits(const TextLayout& layout, const Rect& area) {
    // The space above the first line and below the last may hang out.
    const float inkHeight = layout.size.y - layout.fontSize * (Font::kLineHeight - 1);
    return layout.size.x <= area.width + 0.5f && inkHeight <= area.height + 0.5f && !SplitsWord(layout);
}

} // namespace

void Text::Describe(Description<Text>& d) {
    d.Property("text", [](Text& text, std::string_view value) { text.SetText(ReplaceAll(value, "\\n", "\n")); });
    d.Property("align", [](Text& text, std::string_view word) { text.SetAlign(ReadAlignment(word)); });
    d.Field("font", &Text::m_font);
    d.Field("font-size", &Text::m_fontSize);
    d.Field("color", &Text::color);
    d.Field("outline", &Text::outline);
    d.Field("outline-color", &Text::outlineColor);
    d.Field("shadow", &Text::shadow);
    d.Field("line-spacing", &Text::m_lineSpacing);
    d.Field("wrap", &Text::m_wrap);
    d.Field("rich", &Text::m_rich);
    d.Field("shrink", &Text::m_shrink);
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Changed();
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const TextCharacter& character : ReadCharacters(ShownText(), m_rich)) plain += character.code;
    return EncodeUtf8(plain);
}

void Text::SetFont(FontFace font) {
    m_font = font;
    Changed();
}

void Text::SetFontSize(float size) {
    m_fontSize = size;
    Changed();
}

void Text::SetRich(bool rich) {
    m_rich = rich;
    Changed();
}

void Text::SetAlign(Vec2 align) {
    m_align = align;
    Changed();
}

void Text::Changed() {
    m_naturalSize.reset();
    m_layoutArea.reset();
    InvalidateLayout();
}

float Text::Advance(char32_t character) const {
    return character == U'\n' ? 0 : Font::Get(m_font).Advance(character) * m_fontSize;
}

TextLayout Text::Flow(float fontSize, float width) const {
    TextLayout layout{ReadCharacters(ShownText(), m_rich), {}, fontSize};
    for (TextCharacter& character : layout.characters)
        character.advance = Advance(character.code) * (fontSize / m_fontSize);
    layout.lines = BreakLines(layout.characters, m_wrap ? width : kUnlimited);
    for (const TextLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    const float furtherLines = std::max(layout.lines.size(), size_t{1}) - 1;
    layout.size.y = fontSize * Font::kLineHeight * (1 + furtherLines * m_lineSpacing);
    return layout;
}

Vec2 Text::NaturalSize() const {
    if (!m_naturalSize) m_naturalSize = Flow(m_fontSize, kUnlimited).size;
    return *m_naturalSize;
}

std::optional<float> Text::PreferredWidth(std::optional<float>) const {
    return NaturalSize().x;
}

std::optional<float> Text::PreferredHeight(float width) const {
    return width >= NaturalSize().x ? NaturalSize().y : Flow(m_fontSize, width).size.y;
}

const TextLayout& Text::Layout() const {
    const Rect area = Owner().Require<Box>().LocalRect();
    if (m_layoutArea == area) return m_layout;
    m_layoutArea = area;
    m_layout = Flow(m_fontSize, area.width);
    const float smallest = m_fontSize * kSmallestShare;
    while (m_shrink && m_layout.fontSize > smallest && !Fits(m_layout, area))
        m_layout = Flow(std::max(m_layout.fontSize * kShrinkStep, smallest), area.width);
    PlaceLines(m_layout, area, m_align, m_layout.fontSize * Font::kLineHeight, m_lineSpacing);
    AdjustLayout(m_layout, area);
    return m_layout;
}

void Text::Draw(const DrawContext& context) {
    if (m_text.empty()) return;
    // An outline thins with a text that had to shrink.
    const float scale = Layout().fontSize / m_fontSize;
    const float fatten = outline / m_fontSize;
    if (shadow != 0) DrawGlyphs(context, fatten, shadow * scale, outlineColor);
    if (outline > 0) DrawGlyphs(context, fatten, 0, outlineColor);
    DrawGlyphs(context, 0, 0, std::nullopt);
}

/// `fatten` is in ems; `ink` replaces the characters' own colours.
void Text::DrawGlyphs(const DrawContext& context, float fatten, float drop, std::optional<Color> ink) const {
    const Font& font = Font::Get(m_font);
    const float size = m_layout.fontSize;
    const float pixelSize = size * context.PixelsPerUnit();
    if (pixelSize < 1) return;
    const DrawContext fading{context.painter, context.toScreen, kWhite.WithAlpha(context.tint.a)};
    std::vector<Vertex2D> quad;
    for (const TextLine& line : m_layout.lines) {
        const float baseline = line.y + size * (Font::kLineHeight / 2 - Font::kAscent) - drop;
        for (int i = line.begin; i < line.end; ++i) {
            const TextCharacter& character = m_layout.characters[i];
            const Glyph glyph = character.code > U' ' ? font.Rasterize(character.code, pixelSize, fatten) : Glyph{};
            if (!glyph.texture) continue;
            const Vec2 pen{character.x, baseline};
            quad.clear();
            AppendQuad(quad, Rect::FromCorners(pen + glyph.bounds.Min() * size, pen + glyph.bounds.Max() * size),
                       glyph.uv, ink.value_or(character.color.value_or(color.WithAlpha(1))));
            fading.Paint(*glyph.texture, quad);
        }
    }
}

} // namespace engine
