/*
 * Builds one SVG text out of several by plain text search, without an XML parser. Composer reads a
 * file, strips its comments and replaces each include tag with the included file's content,
 * composed the same way by recursion and wrapped in a group. Colour rules run on the finished text
 * of a piece, so those of an outer file also reach what it includes.
 */
#include "engine/render/SvgText.h"

#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace engine {
namespace {

constexpr int kDeepestInclude = 16;
constexpr auto kNowhere = std::string_view::npos;

/// An opening tag, and where it lies in the text.
struct Tag {
    // `end` lies just past the ">", so end - begin is the length of the whole tag.
    std::size_t begin, end;
    std::map<std::string, std::string, std::less<>> attributes;

    // Removes the attribute, so that what remains can be copied onto a group. A missing one gives
    // an empty string.
    std::string Take(const std::string& name) {
        auto entry = attributes.extract(name);
        return entry ? std::move(entry.mapped()) : "";
    }
};

// Steps from one quoted value to the next, so a ">" inside quotes does not end the tag. The slash
// of a tag that closes itself is not kept as an attribute. If a name occurs twice, the first value
// stays.
std::optional<Tag> FindTag(std::string_view text, std::string_view opening, std::size_t from = 0) {
    Tag tag{text.find(opening, from)};
    if (tag.begin == kNowhere) return std::nullopt;
    for (std::size_t at = tag.begin + opening.size();;) {
        const std::size_t stop = text.find_first_of("=>", at);
        if (stop != kNowhere && text[stop] == '>') {
            tag.end = stop + 1;
            return tag;
        }
        const std::size_t open = text.find_first_of("\"'", stop);
        const std::size_t close = open == kNowhere ? kNowhere : text.find(text[open], open + 1);
        if (close == kNowhere) throw std::runtime_error(fmt::format("{}> is not closed", opening));
        tag.attributes.emplace(Trim(text.substr(at, stop - at)), text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

/// From "#RGB" or "#RRGGBB".
std::optional<int> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    unsigned value = 0;
    // Parsing has to reach the end of the text, which turns down words such as "#12G".
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // The short form is spread to one digit per byte and each digit doubled: 0x1AF becomes
    // 0x010A0F, and times 0x11 that is 0x11AAFF.
    return text.size() == 7 ? value : ((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11;
}

// The weights add up to 1000, so the result fits a byte, which the last factor copies to all three
// channels: 0xFF0000 gives 76, or 0x4C4C4C.
int Grey(int rgb) {
    return (299 * (rgb >> 16) + 587 * (rgb >> 8 & 255) + 114 * (rgb & 255)) / 1000 * 0x010101;
}

struct ColorRules {
    explicit ColorRules(std::string_view rules) {
        for (const std::string& rule : Words(ReplaceAll(rules, "&", " "))) {
            const std::vector<std::string> sides = Split(rule, '=');
            const auto from = ParseHex(sides.front()), to = ParseHex(sides.back());
            if (rule == "grey")
                grey = true;
            else if (sides.size() == 2 && from && to)
                swaps[*from] = *to;
            else
                throw std::runtime_error(fmt::format("unknown colour rule \"{}\"", rule));
        }
    }

    // A colour is looked up once, so "#000=#FFF #FFF=#000" exchanges the two. Grey comes last,
    // wherever it stands among the rules.
    int Apply(int rgb) const {
        if (const auto swap = swaps.find(rgb); swap != swaps.end()) rgb = swap->second;
        return grey ? Grey(rgb) : rgb;
    }

    std::map<int, int> swaps;
    bool grey = false;
};

// Runs before the search for includes, so an include inside a comment is not pasted.
std::string WithoutComments(std::string text) {
    for (std::size_t begin = 0; (begin = text.find("<!--", begin)) != kNowhere;) {
        const std::size_t end = text.find("-->", begin);
        if (end == kNowhere) throw std::runtime_error("a comment is not closed");
        text.erase(begin, end + 3 - begin);
    }
    return text;
}

/// Renames the gradients that a piece both defines and uses, so that two copies in different colours keep their own.
std::string WithPrivateIds(std::string text, int copy) {
    constexpr std::string_view kDefinition = " id=\"";
    for (std::size_t at = 0; (at = text.find(kDefinition, at)) != kNowhere;) {
        at += kDefinition.size();
        const std::string id = text.substr(at, text.find('"', at) - at);
        // A dot marks an id that was renamed already, either in a deeper include or in this loop:
        // replacing uses ahead of the definition lengthens the text, so `at` may fall behind and
        // meet the same id again.
        if (id.find('.') != kNowhere || text.find("url(#" + id + ")") == kNowhere) continue;
        const std::string renamed = fmt::format("{}.{}", id, copy);
        text.replace(at, id.size(), renamed);
        // The closing bracket and quote belong to the pattern, so renaming "a" leaves "ab" alone.
        text = ReplaceAll(text, "url(#" + id + ")", "url(#" + renamed + ")");
        text = ReplaceAll(text, "href=\"#" + id + "\"", "href=\"#" + renamed + "\"");
    }
    return text;
}

std::string Group(const Tag& tag, std::string_view content) {
    std::string group = "<g";
    for (const auto& [name, value] : tag.attributes) group += fmt::format(" {}=\"{}\"", name, value);
    return fmt::format("{}>{}</g>", group, content);
}

/// What the root element holds, under the root's own paint attributes.
std::string RootAsGroup(std::string_view svg) {
    auto root = FindTag(svg, "<svg");
    const std::size_t end = svg.rfind("</svg>");
    if (!root || end == kNowhere || end < root->end) throw std::runtime_error("an included file has no <svg> element");
    // These describe a picture that stands alone and have no place on a group; the others, such as
    // a fill, go on to apply to the content.
    for (const char* name : {"xmlns", "width", "height", "viewBox", "data-slice"}) root->Take(name);
    return Group(*root, svg.substr(root->end, end - root->end));
}

class Composer {
public:
    // The part after "?" is rules, the part before it the file. A missing file gives nothing here,
    // and Paste turns that into an error for an include. A circle of includes is noticed by its
    // depth.
    std::optional<std::string> Compose(std::string_view path, int depth) {
        if (depth > kDeepestInclude) throw std::runtime_error(fmt::format("\"{}\" includes itself", path));
        const std::size_t mark = path.find('?');
        auto text = Resources::ReadFile(std::string(path.substr(0, mark)) + ".svg");
        if (!text) return std::nullopt;
        std::string svg = WithoutComments(std::move(*text));
        for (std::size_t from = 0; auto tag = FindTag(svg, "<include", from);) {
            const std::string pasted = Paste(*tag, depth);
            svg.replace(tag->begin, tag->end - tag->begin, pasted);
            // Pasted text has had its own includes resolved, so the search goes on behind it.
            from = tag->begin + pasted.size();
        }
        return mark == kNowhere ? svg : RecolorSvg(svg, path.substr(mark + 1));
    }

private:
    std::string Paste(Tag& include, int depth) {
        const std::string path = include.Take("href"), rules = include.Take("recolor");
        const auto piece = Compose(path, depth + 1);
        if (!piece) throw std::runtime_error(fmt::format("no picture \"{}\" to include", path));
        // The include's rules are applied before the group is put round the piece, so they don't
        // touch colours in the include's own attributes.
        return Group(include, RecolorSvg(WithPrivateIds(RootAsGroup(*piece), ++m_copies), rules));
    }

    // One count serves all levels of the recursion, so no two pasted pieces share a number.
    int m_copies = 0;
};

} // namespace

std::optional<std::string> ComposeSvg(std::string_view path) {
    return Composer().Compose(path, 0);
}

std::string RecolorSvg(std::string_view svg, std::string_view rules) {
    if (rules.empty()) return std::string(svg);
    const ColorRules colors(rules);
    std::string result;
    for (std::size_t hash; (hash = svg.find('#')) != kNowhere;) {
        result += svg.substr(0, hash);
        const std::string_view word = svg.substr(hash, svg.find_first_of("\"'); ", hash) - hash);
        // An id such as "abc" in "url(#abc)" would pass for a colour, so references are copied as
        // they are.
        const bool isReference = result.ends_with("url(") || result.ends_with("href=\"");
        const auto color = isReference ? std::nullopt : ParseHex(word);
        // Every colour found is written in the long form, even if no rule changes it: "#fff" comes
        // out as "#FFFFFF".
        result += color ? fmt::format("#{:06X}", colors.Apply(*color)) : std::string(word);
        svg.remove_prefix(hash + word.size());
    }
    return result += svg;
}

std::optional<std::string> SvgRootAttribute(std::string_view svg, std::string_view name) {
    const auto root = FindTag(svg, "<svg");
    if (!root) return std::nullopt;
    const auto attribute = root->attributes.find(name);
    return attribute == root->attributes.end() ? std::nullopt : std::optional(attribute->second);
}

} // namespace engine
