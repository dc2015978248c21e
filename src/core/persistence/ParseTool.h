#pragma once

// Reads typed values from the text forms that records and data tables share: "|" between the items of a list and ","
// between the components of a vector or colour. A text that does not parse throws; nothing falls back on a default.

#include "core/Game.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <stdexcept>

namespace game::ParseTool {

int String2Int(std::string_view text);
/// Allows "," between groups of digits.
float String2Float(std::string_view text);
/// "True" or "False" in any letter case.
bool String2Bool(std::string_view text);

/// An enumerator's exact name, or a number.
template <class E>
E String2Enum(std::string_view text) {
    if (const auto named = ParseEnum<E>(Trim(text))) return *named;
    if (const auto number = TryParse<std::underlying_type_t<E>>(text)) return static_cast<E>(*number);
    throw std::invalid_argument("Not a member of the enumeration: " + std::string(text));
}

Vec2 String2Vector2(std::string_view text);
Vec3 String2Vector3(std::string_view text);
/// Alpha is 1 unless a fourth component gives it.
Color String2Color(std::string_view text);

/// "", "null", "Null", "NULL" and "None" are empty lists; for ints only "" is.
std::vector<std::string> String2StringArray(std::string_view text);
std::vector<int> String2IntArray(std::string_view text);
std::vector<float> String2FloatArray(std::string_view text);
std::vector<bool> String2BoolArray(std::string_view text);
std::vector<Vec2> String2Vector2Array(std::string_view text);
std::vector<Vec3> String2Vector3Array(std::string_view text);

/// Joins the items with "|".
std::string ToSaveString(const std::vector<std::string>& items);

} // namespace game::ParseTool
