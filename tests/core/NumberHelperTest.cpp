/*
 * Pins the exact texts of numbers as players see them and as they are stored. Single-precision
 * texts cut their decimals while double-precision ones round, and small whole numbers come from a
 * cache that has to be filled first. The last test compares a text of limited digits with one that
 * reads back exactly.
 */
#include "core/NumberHelper.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(NumberHelper, SinglePrecisionCutsOffItsDecimals) {
    // 1300 gives 1.29 because 1.3 in single precision lies just under 1.3 and is cut. Negative
    // numbers go down, so -0.5 becomes -1.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {999.99f, "999"},     {1000, "1.00 K"}, {1005, "1.00 K"},      {1300, "1.29 K"},
        {1500, "1.50 K"},   {999999, "999.99 K"}, {1e6f, "1.00 M"}, {12345678, "12.34 M"}, {2.5e9f, "2.50 B"},
        {-1500, "-1.50 K"}, {-5, "-5"},           {-0.5f, "-1"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberHelper::ToStringScientific(number), text);
}

TEST(NumberHelper, GoldRoundsToOneDecimalFromTenMillion) {
    // Below ten million there are two decimals and a space; from there one rounded decimal,
    // dropped when zero. 1e93 lies 26 steps of a thousand above 1e15, which takes the suffix from
    // aa to AA.
    const std::pair<double, const char*> cases[] = {
        {1234567, "1.23 M"},      {12345678, "12.3M"}, {12250000, "12.3M"},  {1.15e9, "1.2B"},
        {123456789012, "123.5B"}, {1e15, "1aa"},       {-2e7, "-20M"},       {1e93, "1AA"},
        {1e306, "1TTT"},          {1e-5, "0"},         {7.2759576e-12, "0"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberHelper::DoubleToStringScientific(number), text);
    EXPECT_EQ(NumberHelper::Suffix(483), "$$a");
    EXPECT_EQ(NumberHelper::Suffix(1104), "#ZZ");
}

TEST(NumberHelper, CachesTheTextsOfSmallNumbersOnly) {
    // -999.5 goes down to -1000 and so reaches the K range.
    EXPECT_EQ(NumberHelper::FormatNumber(-999.5f), "-1.00 K");
    NumberHelper::InitializeToString();
    // The cache covers 0 to 999; outside it the answer is an empty text.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, ""}, {-1, ""}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberHelper::GetNumberOptimized(number), text);
    EXPECT_EQ(NumberHelper::FormatNumber(999.9f), NumberHelper::ToStringScientific(999.9f));
    EXPECT_EQ(NumberHelper::DoubleFormatNumber(12345678), "12.3M");
}

TEST(NumberText, UsesNoMoreDigitsThanItNeeds) {
    EXPECT_EQ(FloatText(0.8f), "0.8");
    EXPECT_EQ(FloatText(1000), "1000");
    EXPECT_EQ(FloatText(0.0001f), "0.0001");
    // Seven significant digits remain, the last one rounded.
    EXPECT_EQ(FloatText(12345678), "1.234568E+07");
    EXPECT_EQ(RoundTripText(12345678.f), "12345678");
    EXPECT_EQ(RoundTripText(0.1), "0.1");
    EXPECT_EQ(RoundTripText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(RoundTripText(1e15), "1E+15");
    EXPECT_EQ(RoundTripText(2.5e-6), "2.5E-06");
}

} // namespace
} // namespace game
