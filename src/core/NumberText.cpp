/*
 * Formats real numbers in general notation at a fixed number of significant digits, and for stored
 * values checks by parsing whether that was enough.
 */
#include "core/NumberText.h"

#include "engine/base/Strings.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string GeneralText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

template <class Real>
std::string ExactText(Real value, int digits) {
    const std::string text = GeneralText(value, digits);
    // The float 16777216 shortens to "1.677722E+07", which reads back as 16777220, so nine digits
    // are used: "16777216".
    return TryParse<Real>(text) == value ? text : GeneralText(value, digits + 2);
}

} // namespace

std::string FloatText(float value) {
    return GeneralText(value, kFloatDigits);
}
std::string DoubleText(double value) {
    return GeneralText(value, kDoubleDigits);
}
std::string RoundTripText(float value) {
    return ExactText(value, kFloatDigits);
}
std::string RoundTripText(double value) {
    return ExactText(value, kDoubleDigits);
}

} // namespace game
