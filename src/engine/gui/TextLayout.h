#pragma once

// Turns a string into lines of placed characters. Chinese breaks between any two characters, Latin words and numbers
// stay whole, and closing punctuation never starts a line.

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct TextCharacter {
    char32_t code = 0;
    std::optional<Color> color; ///< From an enclosing <color> tag.
    float x = 0;                ///< Where the cursor stands before it.
    float advance = 0;
};

struct TextLine {
    int begin = 0, end = 0; ///< Its characters, the space or line break that ends it included.
    float width = 0;        ///< Without that ending.
    float y = 0;            ///< The middle of the line.
};

struct TextLayout {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    float fontSize = 0;
    Vec2 size{0};
    Vec2 end{0}; ///< Where the cursor stands after the last character.
};

/// Decodes the text. With `rich`, well-formed <color=...> and </color> tags tint it; any other tag stays as text.
std::vector<TextCharacter> ReadCharacters(std::string_view text, bool rich);
/// The text as it stands inside rich text: none of its "<" opens a tag, and each still shows as "<".
std::string LiteralText(std::string_view text);

/// Breaks characters, whose advances are known, into lines no wider than `width`.
std::vector<TextLine> BreakLines(const std::vector<TextCharacter>& characters, float width);

/// Whether a Latin word or a number had to be cut in two.
bool SplitsWord(const TextLayout& layout);

/// Sets each line's height and each character's cursor. `align` runs from (0, 0), bottom left, to (1, 1).
void PlaceLines(TextLayout& layout, const Rect& area, Vec2 align, float lineHeight, float lineSpacing);

/// Where the cursor stands before the character, in the middle of its line.
Vec2 CursorAt(const TextLayout& layout, int index);

} // namespace engine
