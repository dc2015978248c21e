/*
 * Checks the drawing, chest, idle-pay, sign-in and gift-code rules as plain function calls, with
 * no scene. Draws are passed in as arguments, so each test can hit the edges of a range exactly.
 */
#include "economy/EconomyRules.h"
#include "economy/TreasureChestWindow.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(EconomyRules, WeightedHeroDrawTakesTheFirstEntryPastTheDraw) {
    struct Case {
        const char* list;
        int draw, hero;
    };
    // Weights 10 and 30 split the draws: 0 to 9 give hero 5, 10 to 39 give hero 6. With both
    // weights zero no entry lies past draw 0, and the result is hero 5, which is not in that list.
    for (const Case& c : {Case{"5#10|6#30", 0, 5}, Case{"5#10|6#30", 9, 5}, Case{"5#10|6#30", 10, 6},
                          Case{"5#10|6#30", 39, 6}, Case{"5#1|6#1", 1, 6}, Case{"7#0|8#0", 0, 5}})
        EXPECT_EQ(PickWeightedHero(c.list, c.draw), c.hero) << c.list << " at " << c.draw;
}

TEST(EconomyRules, ChestDrawsStartAtOne) {
    // Qualities 60|30|10 are drawn from 1 to 99.
    for (const auto& [q, quality] : {std::pair{1, 0}, {60, 0}, {61, 1}, {90, 1}, {91, 2}, {99, 2}})
        EXPECT_EQ(QualityOfDraw("60|30|10", q), quality) << q;
    // Two rows of weight 1 draw r = 1 only, which always passes the first row.
    EXPECT_EQ(PickWeightedRow({1, 1}, 1), 1);
    EXPECT_EQ(PickWeightedRow({3, 5}, 2), 0);
    EXPECT_EQ(PickWeightedRow({3, 5}, 99), 1);
}

TEST(EconomyRules, ChestCardsFollowTheKind) {
    EXPECT_EQ(ChestCards(ChestTyep::Chest1), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(ChestCards(ChestTyep::Chest3), (std::vector<int>{2, 1, 2, 3}));
    EXPECT_TRUE(ChestCards(ChestTyep::Diamond).empty());
}

TEST(EconomyRules, OnlineTreasureKeepsFractionsOfGoldAndStopsAtEightHours) {
    struct Case {
        int seconds, level;
        double gold;
        int diamonds;
    };
    // Gold comes to 500 an hour per level: 1000 s at level 3 give 1000 / 3600 * 1500 = 416.67. The
    // 25 hours of 90000 s count as 8, so level 80 gets 8 * 40000 = 320000.
    for (const Case& c : {Case{1800, 1, 250, 1}, Case{1000, 3, 416.6666, 0}, Case{28800, 4, 16000, 16},
                          Case{90000, 80, 320000, 272}, Case{0, 10, 0, 0}}) {
        const OnlineTreasure pay = OnlineTreasureFor(c.seconds, c.level);
        EXPECT_NEAR(pay.gold, c.gold, 0.01) << c.seconds << " s at level " << c.level;
        EXPECT_EQ(pay.diamonds, c.diamonds) << c.seconds << " s at level " << c.level;
    }
}

TEST(EconomyRules, SigninWeekKeepsTheFinishedWeekForItsLastDay) {
    struct Case {
        int claimed;
        bool today;
        int week, firstRow;
    };
    // With today claimed, the week is counted from one claim fewer: 7 gives 6 / 7 = 0, but 7 / 7 =
    // 1 without it. Weeks 4 and 9 both start at row 22.
    for (const Case& c : {Case{0, false, 0, 1}, Case{6, true, 0, 1}, Case{7, true, 0, 1}, Case{7, false, 1, 8},
                          Case{30, false, 4, 22}, Case{70, true, 9, 22}}) {
        const SigninWeek week = SigninWeekOf(c.claimed, c.today);
        EXPECT_EQ(week.week, c.week) << c.claimed;
        EXPECT_EQ(week.firstRow, c.firstRow) << c.claimed;
    }
}

TEST(EconomyRules, CodeListsDropCarriageReturnsAndEmptyLines) {
    EXPECT_THAT(SplitCodes("abc\r\nDEF\n\n ghi \n"), testing::ElementsAre("abc", "DEF", " ghi "));
    EXPECT_TRUE(SplitCodes("\n").empty());
}

} // namespace
} // namespace game
