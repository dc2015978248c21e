#pragma once

// The plain text of real numbers, as records store them and labels show them. Trailing zeros are dropped, the point is
// always ".", and very large or small values take the form "1.5E+15".

#include "core/Game.h"

#include <string>

namespace game {

/// Up to 7 significant digits.
std::string FloatText(float value);
/// Up to 15 significant digits.
std::string DoubleText(double value);

/// As above, with two more digits where it takes them to read back the very same value.
std::string RoundTripText(float value);
std::string RoundTripText(double value);

} // namespace game
