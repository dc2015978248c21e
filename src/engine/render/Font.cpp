/*
 * Finds which typeface can draw a character and keeps drawn glyphs in texture pages, one for each
 * size and outline used. Measuring stops at the remembered source, while Rasterize goes on to the
 * atlas that both faces share. The glyphs it returns point into the pages, so the atlas may be
 * trimmed only when none of them is still in use.
 */
#include "engine/render/Font.h"

#include "engine/render/Gl.h"
#include "engine/render/Typeface.h"

#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kPageSide = 1024; // pixels
constexpr std::size_t kMostPages = 6;
constexpr float kSmallestSize = 8, kLargestExactSize = 40, kLargestSize = 192; // pixels to the em
constexpr int kCoarseSizeStep = 8;
constexpr float kWidestOutline = 0.5f; // ems

/// Radicals that neither face has, with the characters that look the same.
constexpr std::pair<char32_t, char32_t> kSubstitutes[] = {{U'\u2F1C', U'又'}, {U'\u2F08', U'人'}, {U'\u2F53', U'气'}};

/// Where a character of a font really comes from.
struct Source {
    // Null when neither face has the character; the advance is then 0.
    Typeface* typeface = nullptr;
    char32_t character = 0;
    float advance = 0;
};

Typeface& TypefaceOf(FontFace face) {
    static Typeface body("WenQuanYi Micro Hei", "fonts-wqy-microhei"), display("Smiley Sans", "fonts-smiley-sans");
    return face == FontFace::Body ? body : display;
}

// Substitutes are swapped in first, then the face asked for is tried before the other. The source
// keeps the character to draw, which may differ from the one requested.
Source FindSource(FontFace face, char32_t character) {
    for (const auto& [radical, substitute] : kSubstitutes)
        if (character == radical) character = substitute;
    for (const FontFace choice : {face, face == FontFace::Body ? FontFace::Display : FontFace::Body}) {
        Typeface& typeface = TypefaceOf(choice);
        if (typeface.Has(character)) return {&typeface, character, typeface.Advance(character)};
    }
    return {};
}

const Source& SourceOf(FontFace face, char32_t character) {
    static std::array<std::unordered_map<char32_t, Source>, 2> sources;
    // Misses are remembered too. References into the map stay good when it grows.
    const auto [entry, isNew] = sources.at(static_cast<std::size_t>(face)).try_emplace(character);
    if (isNew) entry->second = FindSource(face, character);
    return entry->second;
}

/// Pages of glyphs, filled shelf by shelf.
struct Atlas {
    Glyph Add(const Ink& ink, int pixelSize) {
        if (ink.coverage.empty()) return {};
        // A clear border inside the quad lets the edges fade, and keeps the neighbours out.
        const glm::ivec2 cell = ink.size + 2;
        // A full row starts a new shelf beyond the tallest cell so far.
        if (cursor.x + cell.x > kPageSide) cursor = {0, shelfTop};
        // The new page is filled with zeros, which makes the borders around glyphs clear.
        if (pages.empty() || cursor.y + cell.y > kPageSide) {
            pages.emplace_back(glm::ivec2(kPageSide), std::vector<std::uint32_t>(kPageSide * kPageSide).data());
            cursor = {0, 0};
            shelfTop = 0;
        }
        std::vector<std::uint32_t> white;
        // Coverage goes into all four bytes, so 0x80 becomes 0x80808080: white already multiplied
        // by its alpha.
        for (const std::uint8_t coverage : ink.coverage) white.push_back(coverage * 0x01010101u);
        pages.back().Update(cursor + 1, ink.size, white.data());

        const auto scaled = [&](glm::ivec2 corner, float unit) {
            // Both rectangles span the whole cell, border included, so the picture and its place
            // on the line match.
            return Rect::FromCorners(Vec2(corner) / unit, Vec2(corner + cell) / unit);
        };
        const Glyph glyph{&pages.back(), scaled(ink.corner - 1, pixelSize), scaled(cursor, kPageSide)};
        shelfTop = std::max(shelfTop, cursor.y + cell.y);
        cursor.x += cell.x;
        return glyph;
    }

    // A deque, because glyphs hold pointers to pages and adding at its end moves none of them.
    std::deque<gl::Texture> pages;
    std::map<std::tuple<char32_t, int, int, FontFace>, Glyph> glyphs; ///< by character, size and outline
    glm::ivec2 cursor{0};
    int shelfTop = 0;
};

Atlas s_atlas;

/// Large text comes in few sizes, so that a growing title does not fill the atlas.
int AtlasSize(float pixelSize) {
    // Unlike std::max, fmax also turns a size that is not a number into the smallest one.
    const float size = std::min(std::fmax(pixelSize, kSmallestSize), kLargestSize);
    if (size <= kLargestExactSize) return static_cast<int>(std::lround(size));
    // Rounds up to a multiple of 8, so 41 becomes 48 and 100 becomes 104. Glyphs are thus shrunk
    // when shown, not blown up.
    return static_cast<int>(std::ceil(size / kCoarseSizeStep)) * kCoarseSizeStep;
}

} // namespace

const Font& Font::Get(FontFace face) {
    static const Font body(FontFace::Body), display(FontFace::Display);
    // Loads the typefaces now, so that a missing one is reported here and not in the middle of
    // drawing.
    TypefaceOf(face);
    return face == FontFace::Body ? body : display;
}

bool Font::HasGlyph(char32_t character) const {
    return SourceOf(m_face, character).typeface != nullptr;
}

float Font::Advance(char32_t character) const {
    return SourceOf(m_face, character).advance;
}

Glyph Font::Rasterize(char32_t character, float pixelSize, float outline) const {
    const Source& source = SourceOf(m_face, character);
    if (!source.typeface) return {};
    const int size = AtlasSize(pixelSize);
    // Outlines are counted in half pixels to limit the variants: 0.05 em at size 32 is 1.6 pixels,
    // kept as 3 halves.
    const int halfPixels = static_cast<int>(std::lround(std::clamp(outline, 0.f, kWidestOutline) * size * 2));
    const auto [entry, isNew] = s_atlas.glyphs.try_emplace({character, size, halfPixels, m_face});
    // Blank characters stay in the map as empty glyphs and are not drawn again.
    if (isNew) {
        const Ink ink = source.typeface->Draw(source.character, size);
        entry->second =
            s_atlas.Add(halfPixels > 0 && !ink.coverage.empty() ? ink.Fattened(halfPixels / 2.f) : ink, size);
    }
    return entry->second;
}

void Font::TrimAtlas() {
    // Pages, glyph table and cursor go together, so no entry is left pointing to a page that is
    // gone.
    if (s_atlas.pages.size() > kMostPages) s_atlas = {};
}

} // namespace engine
