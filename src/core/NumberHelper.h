#pragma once

// Short display texts for large numbers. Each power of a thousand has a suffix: K, M, B, T, then "aa", "bb" and so on.

#include "core/Game.h"

#include <string>

namespace game::NumberHelper {

/// For damage, life and fighting power: "999", "1.23 K", "12.34 M". Decimals are cut off, not rounded.
std::string ToStringScientific(float number);
/// For gold: the same below ten million, then one rounded decimal and no blank, as in "12.3M".
std::string DoubleToStringScientific(double number);

/// The two forms above without the cached small numbers being made first.
std::string FormatNumber(float num);
std::string DoubleFormatNumber(double num);

/// Makes the texts of 0 to 999 once.
void InitializeToString();
/// The text of 0 to 999 from that cache; empty for any other number.
const std::string& GetNumberOptimized(int number);

/// The suffix of a decimal exponent that is a multiple of 3, from 3 to 1104.
std::string Suffix(int exponent);

} // namespace game::NumberHelper
