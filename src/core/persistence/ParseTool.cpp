/*
 * Scalars are parsed directly; a vector is split at commas, and a list at bars before each item
 * goes to the matching reader. Nothing keeps state, and a piece that fails throws, so a caller
 * gets a whole value or none. The single vector and colour readers rethrow with the type and the
 * text in the message; the list readers let the error through as it is.
 */
#include "core/persistence/ParseTool.h"

#include <fmt/format.h>

namespace game::ParseTool {
namespace {

constexpr char kListSeparator = '|';
constexpr char kComponentSeparator = ',';

template <class Read>
auto ReadEach(const std::vector<std::string>& pieces, Read read) {
    // The call inside decltype is never run; it only gives the element type.
    std::vector<decltype(read(""))> values;
    for (const std::string& piece : pieces) values.push_back(read(piece));
    return values;
}

template <class Vector>
Vector ReadVector(std::string_view text) {
    const auto pieces = Split(text, kComponentSeparator);
    Vector vector{};
    // at() throws for a missing component, while extra ones are ignored, which lets ReadColor take
    // rgb from four pieces.
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = String2Float(pieces.at(axis));
    return vector;
}

Color ReadColor(std::string_view text) {
    const Vec3 rgb = ReadVector<Vec3>(text);
    const auto pieces = Split(text, kComponentSeparator);
    return {rgb.r, rgb.g, rgb.b, pieces.size() > 3 ? String2Float(pieces[3]) : 1};
}

template <class Read>
auto Explained(const char* kind, std::string_view text, Read read) {
    try {
        return read(text);
    } catch (const std::exception& error) {
        throw std::invalid_argument(
            fmt::format("Parse{0}: Don't convert value to {0} value:{1}\n{2}", kind, text, error.what()));
    }
}

} // namespace

int String2Int(std::string_view text) {
    return Parse<int>(text);
}

float String2Float(std::string_view text) {
    const auto wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    // Commas go only from the whole part: "1,234.5e3" splits into "1,234" and ".5e3" and is parsed
    // as "1234.5e3".
    return Parse<float>(ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd)));
}

bool String2Bool(std::string_view text) {
    std::string word(Trim(text));
    // tolower is undefined for negative values, so a signed char is cast first.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") throw std::invalid_argument(fmt::format("Not True or False: \"{}\"", text));
    return word == "true";
}

Vec2 String2Vector2(std::string_view text) {
    return Explained("Vector2", text, ReadVector<Vec2>);
}
Vec3 String2Vector3(std::string_view text) {
    return Explained("Vector3", text, ReadVector<Vec3>);
}
Color String2Color(std::string_view text) {
    return Explained("Color", text, ReadColor);
}

std::vector<std::string> String2StringArray(std::string_view text) {
    // The whole text must match exactly: "nULL" becomes a list of one item.
    for (const char* nothing : {"", "null", "Null", "NULL", "None"})
        if (text == nothing) return {};
    return Split(text, kListSeparator);
}

std::vector<int> String2IntArray(std::string_view text) {
    // Without the detour through String2StringArray, "null" reaches String2Int as an item.
    return text.empty() ? std::vector<int>() : ReadEach(Split(text, kListSeparator), String2Int);
}

std::vector<float> String2FloatArray(std::string_view text) {
    return ReadEach(String2StringArray(text), String2Float);
}

std::vector<bool> String2BoolArray(std::string_view text) {
    return ReadEach(String2StringArray(text), String2Bool);
}

std::vector<Vec2> String2Vector2Array(std::string_view text) {
    return ReadEach(String2StringArray(text), ReadVector<Vec2>);
}

std::vector<Vec3> String2Vector3Array(std::string_view text) {
    return ReadEach(String2StringArray(text), ReadVector<Vec3>);
}

// Items are not escaped, so one that holds "|" reads back as several.
std::string ToSaveString(const std::vector<std::string>& items) {
    return fmt::to_string(fmt::join(items, "|"));
}

} // namespace game::ParseTool
