/*
 * Strips align tags from a text and then shifts each line that held one. `ShownText` supplies the
 * stripped string and `AdjustLayout` parses the same source again for the tag positions, so the
 * indices fit the characters that were laid out.
 */
#include "ui/widgets/TextPro.h"

namespace game {
namespace {

struct AlignTag {
    std::string_view text;
    float share; ///< Of a line's spare width, the part left of it.
};

/// By `AlignType`.
constexpr AlignTag kTags[] = {{"<align=\"right\">", 1}, {"<align=\"left\">", 0}, {"<align=\"center\">", 0.5f}};

} // namespace

std::string TextPro::DealWithTextContent(std::string content, std::vector<AlignData>& alignDatas) {
    alignDatas.clear();
    for (size_t at = content.find('<'); at != content.npos; at = content.find('<', at + 1)) {
        const std::string_view rest = std::string_view(content).substr(at);
        const auto tag = std::ranges::find_if(kTags, [&](const AlignTag& candidate) {
            return rest.size() > candidate.text.size() && rest.starts_with(candidate.text);
        });
        if (tag == std::end(kTags)) continue;
        // Counted in characters as rich text reads them, not in bytes, because `AdjustLayout`
        // compares the index with line bounds. In `ab<align="right">c` the tag gets index 2, that
        // of `c`.
        const auto before = ReadCharacters(std::string_view(content).substr(0, at), true);
        alignDatas.push_back({static_cast<AlignType>(tag - kTags), static_cast<int>(before.size())});
        content.erase(at, tag->text.size());
        at = 0;
    }
    return content;
}

std::string TextPro::ShownText() const {
    std::vector<AlignData> alignDatas;
    return IsRich() ? DealWithTextContent(GetText(), alignDatas) : GetText();
}

void TextPro::AdjustLayout(TextLayout& layout, const Rect& area) const {
    std::vector<AlignData> alignDatas;
    if (IsRich()) DealWithTextContent(GetText(), alignDatas);
    for (const TextLine& line : layout.lines) {
        // The first listed tag within the line decides. An empty line has equal bounds and matches
        // none, so its `line.begin` is not used as an index below.
        const auto first = std::ranges::find_if(alignDatas, [&](const AlignData& data) {
            return data.startCharIndex >= line.begin && data.startCharIndex < line.end;
        });
        if (first == alignDatas.end()) continue;
        const float left = area.x + (area.width - line.width) * kTags[static_cast<int>(first->alignType)].share;
        const float shift = left - layout.characters[line.begin].x;
        for (int i = line.begin; i < line.end; ++i) layout.characters[i].x += shift;
    }
}

} // namespace game
