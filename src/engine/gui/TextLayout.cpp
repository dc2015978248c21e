#include "engine/gui/TextLayout.h"

#include "engine/scene/Markup.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
/// A private character that stands for a "<" that opens nothing.
constexpr char32_t kLiteralOpen = 0xF03C;
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
/// Keeps rounding from wrapping a text in a box that was made to fit it.
constexpr float kWidthTolerance = 0.01f;
/// A wrapped paragraph whose last line is shorter than this share of the box is spread over its lines evenly.
constexpr float kShortestLastLine = 0.25f;

std::optional<Color> TryParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, int> kNames[] = {
        {"red", 0xFF0000},  {"green", 0x008000}, {"lime", 0x00FF00},   {"blue", 0x0000FF},   {"yellow", 0xFFFF00},
        {"cyan", 0x00FFFF}, {"grey", 0x808080},  {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A}};
    for (const auto& [name, rgb] : kNames)
        if (name == text) return Color::FromHex(rgb);
    try {
        Color color;
        ReadValue(text, color);
        return color;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}
bool IsWordCharacter(char32_t code) {
    return code > U' ' && code < 0x7F;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return !IsWordCharacter(before) || !IsWordCharacter(after);
}

/// Where the line that starts at `begin` ends.
int FindLineEnd(const std::vector<TextCharacter>& characters, int begin, float width) {
    const int count = static_cast<int>(characters.size());
    int lastBreak = begin;
    float used = 0;
    for (int i = begin; i < count; ++i) {
        const TextCharacter& character = characters[i];
        if (character.code == U'\n') return i + 1;
        if (i > begin && MayBreakBetween(characters[i - 1].code, character.code)) lastBreak = i;
        used += character.advance;
        if (i > begin && used > width + kWidthTolerance && !IsBlank(character.code))
            return lastBreak > begin ? lastBreak : i;
    }
    return count;
}

} // namespace

std::vector<TextCharacter> ReadCharacters(std::string_view text, bool rich) {
    std::vector<TextCharacter> characters;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        if (rich && text.starts_with(kCloseColor)) {
            if (colors.size() > 1) colors.pop_back();
            text.remove_prefix(kCloseColor.size());
            continue;
        }
        const size_t tagEnd = rich && text.starts_with(kOpenColor) ? text.find_first_of("<>", 1) : text.npos;
        if (tagEnd != text.npos && text[tagEnd] == '>') {
            const std::string value = ReplaceAll(text.substr(kOpenColor.size(), tagEnd - kOpenColor.size()), "\"", "");
            const std::optional<Color> color = TryParseColor(Trim(value));
            colors.push_back(color ? color : colors.back());
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (const char32_t code : DecodeUtf8(run))
            if (code != U'\r')
                characters.push_back({code == U'\t' ? U' ' : code == kLiteralOpen ? U'<' : code, colors.back()});
        text.remove_prefix(run.size());
    }
    return characters;
}

std::string LiteralText(std::string_view text) {
    return ReplaceAll(text, "<", EncodeUtf8(std::u32string(1, kLiteralOpen)));
}

namespace {

std::vector<TextLine> BreakAt(const std::vector<TextCharacter>& characters, float width) {
    std::vector<TextLine> lines;
    for (int begin = 0; begin < static_cast<int>(characters.size());) {
        TextLine line{begin, FindLineEnd(characters, begin, width)};
        int inkEnd = line.end;
        while (inkEnd > begin && IsBlank(characters[inkEnd - 1].code)) --inkEnd;
        for (int i = begin; i < inkEnd; ++i) line.width += characters[i].advance;
        lines.push_back(line);
        begin = line.end;
    }
    return lines;
}

} // namespace

std::vector<TextLine> BreakLines(const std::vector<TextCharacter>& characters, float width) {
    std::vector<TextLine> lines = BreakAt(characters, width);
    const bool oneParagraph = std::ranges::none_of(characters, [](const TextCharacter& c) { return c.code == U'\n'; });
    if (lines.size() < 2 || !oneParagraph || lines.back().width >= width * kShortestLastLine) return lines;
    // Two characters alone under a full line read as a slip: find the narrowest box that keeps the count of lines.
    float fits = width;
    float tooNarrow = width / static_cast<float>(lines.size()) - kWidthTolerance;
    for (int step = 0; step < 12 && fits - tooNarrow > 0.5f; ++step) {
        const float middle = (fits + tooNarrow) / 2;
        (BreakAt(characters, middle).size() == lines.size() ? fits : tooNarrow) = middle;
    }
    return BreakAt(characters, fits);
}

bool SplitsWord(const TextLayout& layout) {
    return std::any_of(layout.lines.begin(), layout.lines.end(), [&](const TextLine& line) {
        return line.begin > 0 && IsWordCharacter(layout.characters[line.begin - 1].code) &&
               IsWordCharacter(layout.characters[line.begin].code);
    });
}

void PlaceLines(TextLayout& layout, const Rect& area, Vec2 align, float lineHeight, float lineSpacing) {
    float y = area.y + (area.height - layout.size.y) * align.y + layout.size.y - lineHeight / 2;
    layout.end = {area.x + area.width * align.x, y};
    for (TextLine& line : layout.lines) {
        line.y = y;
        y -= lineHeight * lineSpacing;
        float x = area.x + (area.width - line.width) * align.x;
        for (int i = line.begin; i < line.end; ++i) {
            layout.characters[i].x = x;
            x += layout.characters[i].advance;
        }
        layout.end = {x, line.y};
    }
}

Vec2 CursorAt(const TextLayout& layout, int index) {
    for (const TextLine& line : layout.lines)
        if (index < line.end) return {layout.characters.at(index).x, line.y};
    return layout.end;
}

} // namespace engine
