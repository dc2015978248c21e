#pragma once

// The game's two typefaces. A character that one lacks comes from the other, and from nowhere else. Measuring needs no
// drawing context. Lengths are in ems: multiply them by the font size.

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

namespace gl {
class Texture;
}

BOOST_DEFINE_ENUM_CLASS(FontFace, Body, Display)

/// A white character in the atlas. Good until the end of the frame.
struct Glyph {
    const gl::Texture* texture = nullptr; ///< null when there is nothing to draw
    Rect bounds;                          ///< from the pen on the baseline, y up
    Rect uv;
};

class Font {
public:
    /// Both faces share these, so that mixed lines sit level. The baseline lies `kAscent` below the top of a line,
    /// which puts Chinese characters in its middle.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.97f;

    /// Throws, with a line fit to show, when a font is not installed.
    static const Font& Get(FontFace face);

    /// Whether either face, or a substitute, can draw it.
    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character) const;

    /// The character for drawing at about `pixelSize` pixels to the em. With an `outline` (in ems) it is fattened by
    /// that much all round: draw a text's fattened glyphs first, then its plain ones.
    Glyph Rasterize(char32_t character, float pixelSize, float outline = 0) const;

    /// Empties the atlas if it has grown large. The renderer calls it between frames.
    static void TrimAtlas();

private:
    explicit Font(FontFace face) : m_face(face) {}

    FontFace m_face;
};

} // namespace engine
