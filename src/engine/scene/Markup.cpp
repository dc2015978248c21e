/*
 * Turns the text of markup attributes into typed values and ties errors to their place in a file.
 * The readers throw plain exceptions that know nothing of files. `Blame` wraps such work and turns
 * what it throws into a `MarkupError` with the node's file and line.
 */
#include "engine/scene/Markup.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Fewer numbers than components repeat, if they divide evenly.
template <class Vector>
void ReadVector(std::string_view text, Vector& value) {
    const std::vector<std::string> words = Words(text);
    const int count = static_cast<int>(words.size());
    // For a Vec4, "1 2" becomes 1 2 1 2, but three numbers fail because 4 % 3 is 1. Too many fail
    // as well, and testing for zero first avoids dividing by it.
    if (count == 0 || Vector::length() % count != 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers", text, Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) value[i] = Parse<float>(words[i % count]);
}

} // namespace

void ReadValue(std::string_view text, std::string& value) {
    value = text;
}
void ReadValue(std::string_view text, int& value) {
    value = Parse<int>(text);
}
void ReadValue(std::string_view text, float& value) {
    value = Parse<float>(text);
}
void ReadValue(std::string_view text, double& value) {
    value = Parse<double>(text);
}
void ReadValue(std::string_view text, Vec2& value) {
    ReadVector(text, value);
}
void ReadValue(std::string_view text, Vec3& value) {
    ReadVector(text, value);
}
void ReadValue(std::string_view text, Vec4& value) {
    ReadVector(text, value);
}

void ReadValue(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    // Other spellings, such as "yes" or "True", are errors and do not pass for false.
    if (!value && text != "false" && text != "0") ThrowUnknownValue(text);
}

void ReadValue(std::string_view text, Color& value) {
    if (text == "white" || text == "black" || text == "clear") {
        value = text == "white" ? kWhite : text == "black" ? kBlack : kClear;
        return;
    }
    if (!text.starts_with('#')) ThrowUnknownValue(text);
    std::string digits(text.substr(1));
    // Short forms grow to eight digits: "#f80" becomes "ff8800" and then "ff8800FF", which is
    // opaque.
    if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
    if (digits.size() == 6) digits += "FF";
    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fit 32 bits. Parsing stops at a bad character, so ending early reveals
    // one.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) ThrowUnknownValue(text);
    // The upper 24 bits are the colour and the low byte is alpha: 80 hex gives 128/255, about 0.5.
    value = Color::FromHex(static_cast<int>(rgba >> 8)).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

// Ignores case and the dashes in `text`, so "upper-left" matches "UpperLeft".
bool NamesEnumerator(std::string_view text, std::string_view name) {
    // Taking an unsigned char matters, as `std::tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(ReplaceAll(text, "-", ""), name, {}, lower, lower);
}

void ThrowUnknownValue(std::string_view text) {
    throw std::invalid_argument(fmt::format("unknown value \"{}\"", text));
}

std::vector<std::string> SplitList(std::string_view text) {
    // A bar lets items contain spaces: "a b|c" is "a b" and "c", while "a b c" is three items.
    if (text.find('|') == text.npos) return Words(text);
    std::vector<std::string> items;
    for (const std::string& item : Split(text, '|')) items.emplace_back(Trim(item));
    return items;
}

const std::string* MarkupNode::Find(std::string_view name) const {
    // If a name occurs twice, the first one counts. The result points into the node.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void MarkupNode::AllowOnly(std::string_view names) const {
    const std::vector<std::string> allowed = Words(names);
    for (const Attribute& attribute : attributes)
        if (std::ranges::count(allowed, attribute.name) == 0)
            Fail(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
}

void MarkupNode::Fail(std::string_view message) const {
    throw MarkupError(fmt::format("{}:{}: {}", file, line, message));
}

void MarkupNode::Blame(std::string_view subject, const std::function<void()>& function) const {
    try {
        function();
    } catch (const MarkupError&) {
        // Already carries the place of a more deeply nested failure, so it passes unchanged and
        // gets no second prefix.
        throw;
    } catch (const std::exception& error) {
        Fail(fmt::format("{}: {}", subject, error.what()));
    }
}

void Markup::AddCheck(std::string rootTag, std::function<void(const std::string&)> check) {
    Resources::AddFileCheck(".xml", [rootTag = std::move(rootTag), check = std::move(check)](const std::string& path) {
        // Pieces are passed over even if their root tag matches.
        if (const auto markup = Resources::Require<Markup>(path); !markup->isPiece && markup->root.tag == rootTag)
            check(path);
    });
}

} // namespace engine
