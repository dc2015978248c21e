/*
 * Turns large numbers into a short figure and a suffix for their power of a thousand.
 * `FormatNumber` works by arithmetic on a float and cuts decimals off. `DoubleFormatNumber` works
 * on the number's text, handing over to `FormatNumber` when that text has no exponent and
 * otherwise rounding the mantissa itself. Both take their suffix from `Suffix`.
 */
#include "core/NumberHelper.h"

#include "core/NumberText.h"
#include "engine/base/Strings.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace game::NumberHelper {
namespace {

/// A run of 26 suffixes, one for each letter.
struct SuffixGroup {
    const char* prefix;
    char firstLetter;
    std::size_t repeats;
};

constexpr std::array kNamedSuffixes{"K", "M", "B", "T"};
// The order fixes which suffix belongs to which exponent, so moving or inserting a group changes
// the suffix of every number beyond it.
constexpr std::array<SuffixGroup, 14> kSuffixGroups{{
    {"", 'a', 2},
    {"", 'A', 2},
    {"", 'a', 3},
    {"", 'A', 3},
    {"$", 'a', 2},
    {"$", 'A', 2},
    {"$$", 'a', 1},
    {"$$", 'A', 1},
    {"@", 'a', 2},
    {"@", 'A', 2},
    {"@@", 'a', 1},
    {"@@", 'A', 1},
    {"#", 'a', 2},
    {"#", 'A', 2},
}};
constexpr std::size_t kLetters = 26;

constexpr int kCachedNumbers = 1000;
std::vector<std::string> s_smallNumbers;

/// At most one decimal. Halves go away from zero, judged on the digits that the value shows rather than on its bits.
std::string OneDecimal(float value) {
    // Going through text hides binary error. The float nearest to 1.15 lies just below it and
    // would give 11 tenths, but its text "1.15" gives 11.5, which rounds to 12 and shows "1.2".
    const long tenths = std::lround(Parse<double>(DoubleText(Parse<double>(FloatText(value)) * 10)));
    return DoubleText(static_cast<double>(tenths) / 10);
}

} // namespace

std::string Suffix(int exponent) {
    // Exponent 3 gives index 0, "K". Exponent 96 gives 31, less the four named ones 27, so group 1
    // and letter 1, "BB". Exponents outside the table, 0 included, make the checked access to the
    // groups throw.
    auto index = static_cast<std::size_t>(exponent / 3 - 1);
    if (index < kNamedSuffixes.size()) return kNamedSuffixes.at(index);
    index -= kNamedSuffixes.size();
    const SuffixGroup& group = kSuffixGroups.at(index / kLetters);
    return group.prefix + std::string(group.repeats, static_cast<char>(group.firstLetter + index % kLetters));
}

void InitializeToString() {
    if (!s_smallNumbers.empty()) return;
    s_smallNumbers.reserve(kCachedNumbers);
    for (int number = 0; number < kCachedNumbers; ++number) s_smallNumbers.push_back(std::to_string(number));
}

const std::string& GetNumberOptimized(int number) {
    static const std::string none;
    // Compared with the cache's real size, so before `InitializeToString` every number yields the
    // empty text.
    if (number < 0 || number >= static_cast<int>(s_smallNumbers.size())) return none;
    return s_smallNumbers[static_cast<std::size_t>(number)];
}

std::string ToStringScientific(float number) {
    InitializeToString();
    return FormatNumber(number);
}

std::string DoubleToStringScientific(double number) {
    InitializeToString();
    return DoubleFormatNumber(number);
}

std::string FormatNumber(float number) {
    if (!std::isfinite(number)) return FloatText(number);

    const char* sign = number < 0 ? "-" : "";
    const float whole = std::abs(std::floor(number));
    if (whole < kCachedNumbers) {
        const std::string& cached = GetNumberOptimized(static_cast<int>(whole));
        // An empty text means that the cache has not been made, and the number is converted
        // directly.
        return sign + (cached.empty() ? std::to_string(static_cast<int>(whole)) : cached);
    }

    // Dividing and multiplying by 3 as integers rounds the exponent down to a multiple of 3. For
    // 12345678 the logarithm is about 7.09, the exponent becomes 6, the scaled value 12.345678,
    // and the result "12.34 M".
    const int exponent = static_cast<int>(static_cast<float>(std::log10(double{whole}))) / 3 * 3;
    const float scaled = whole / static_cast<float>(std::pow(10.0, exponent));
    const int lead = static_cast<int>(scaled);
    if (lead >= 1000) return fmt::format("{}{} {}", sign, lead, Suffix(exponent));
    const int hundredths = static_cast<int>((scaled - static_cast<float>(lead)) * 100);
    return fmt::format("{}{}.{:02} {}", sign, lead, hundredths, Suffix(exponent));
}

std::string DoubleFormatNumber(double number) {
    std::string text = DoubleText(number);
    if (text.find('E') == std::string::npos) {
        // Narrowing to a float leaves seven digits, so the exponent form already starts at ten
        // million, although the double's own text would still be plain there.
        const auto narrowed = Parse<float>(text);
        text = FloatText(narrowed);
        if (text.find('E') == std::string::npos) return FormatNumber(narrowed);
    }

    const auto parts = Split(text, 'E');
    const int exponent = Parse<int>(parts.at(1));
    // Spending gold can leave a residue far below one coin.
    if (exponent < 0) return "0";
    // The remainder of the exponent moves the point. 12345678 reads "1.234568E+07", so the
    // mantissa is scaled by 10 to 12.34568, rounded to 12.3 and given the suffix of exponent 6,
    // "12.3M".
    const auto scale = static_cast<float>(std::pow(10.0, exponent % 3));
    return OneDecimal(Parse<float>(parts.at(0)) * scale) + Suffix(exponent / 3 * 3);
}

} // namespace game::NumberHelper
