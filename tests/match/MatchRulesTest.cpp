/*
 * Calls the match's rule functions directly on small hand-made inputs, without a world or a scene.
 * Chance is kept under control: the weighted pick is handed its draw, and the shuffle runs on a
 * seeded generator. StepBox keeps its state in the caller's variables, so its tests carry next,
 * target and width from frame to frame.
 */
#include "match/MatchRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MatchRules, BattlefieldFollowsLevelBands) {
    // Both sides of each band's edge are tried, and 80 shows that the last band has no upper end
    // there.
    const std::vector<std::pair<int, int>> cases{{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}, {31, 3}, {80, 3}};
    for (const auto& [level, index] : cases) EXPECT_EQ(BattlefieldOf(level).index, index) << level;
    EXPECT_STREQ(BattlefieldOf(10).title, "蛮荒草原");
    EXPECT_STREQ(BattlefieldOf(31).title, "剧毒沼泽");
}

TEST(MatchRules, WeightedIndexTakesFirstRunningSumAboveTheDraw) {
    // The running sums are 10, 10 and 15. A draw of 9 is below the first; a draw of 10 is below
    // neither 10, so it falls to index 2, and the entry of weight 0 is passed over.
    EXPECT_EQ(WeightedIndex({10, 0, 5}, 0, 0), 0);
    EXPECT_EQ(WeightedIndex({10, 0, 5}, 9, 0), 0);
    EXPECT_EQ(WeightedIndex({10, 0, 5}, 10, 0), 2);
    // All weights 0: no entry qualifies.
    EXPECT_EQ(WeightedIndex({0, 0, 0}, 0, 0), 0);
    // The last argument is the index returned when nothing qualifies.
    EXPECT_EQ(WeightedIndex({0, 0, 0}, 0, 2), 2);
}

TEST(MatchRules, RandomSortAlwaysPutsTheFirstItemLast) {
    Random::Seed(5);
    const std::vector<int> points{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::set<int> firsts;
    for (int round = 0; round < 30; ++round) {
        std::vector<int> sorted = RandomSort(points);
        EXPECT_EQ(sorted.back(), 0);
        firsts.insert(sorted.front());
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, points);
    }
    EXPECT_GT(firsts.size(), 3u);
}

// The rank is the number of other teams whose capacity is at least the player's: in {5, 5, 5} that
// is two.
TEST(MatchRules, RankCountsTiesAgainstThePlayer) {
    struct Case {
        std::vector<float> capacities;
        int player;
        int rank;
    };
    const std::vector<Case> cases{
        {{50, 10, 20}, 0, 0},                             // strictly highest wins
        {{50, 50, 20}, 0, 1},                             // a tie for the top places second
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 11}, // lowest of twelve
        {{5, 5, 5}, 0, 2},                                // all equal: last
        {{30, 10, 40}, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RankOf(c.capacities, c.player), c.rank);
    // Returns indices, not values; the two 3s keep their order, 0 before 2.
    EXPECT_EQ(AscendingOrder({3, 1, 3, 2}), (std::vector<int>{1, 3, 0, 2}));
}

TEST(MatchRules, TwelfthPlaceIsReportedAsEleventh) {
    EXPECT_EQ(LossPlace(12), 11);
    EXPECT_EQ(LossPlace(11), 11);
    EXPECT_EQ(LossPlace(5), 5);
}

TEST(MatchRules, DesignResolutionOnlyForScreensWiderThanIt) {
    // 1080 wide scales by 2/3 to 720, which takes 1920 to 1280.
    EXPECT_EQ(DesignResolution({1080, 1920}), glm::ivec2(720, 1280));
    EXPECT_EQ(DesignResolution({720, 1280}), std::nullopt);
    // Wider than 9:16 keeps the height.
    EXPECT_EQ(DesignResolution({1200, 1600}), glm::ivec2(960, 1280));
    // Taller keeps the width.
    EXPECT_EQ(DesignResolution({1080, 2340}), glm::ivec2(720, 1560));
    EXPECT_EQ(DesignResolution({700, 1600}), std::nullopt);
}

TEST(MatchRules, SkillButtonsSpreadByCount) {
    EXPECT_TRUE(SkillButtonPositions(0).size() == 3);
    EXPECT_EQ(SkillButtonPositions(1), (std::vector<Vec2>{{0, 0}}));
    EXPECT_EQ(SkillButtonPositions(2), (std::vector<Vec2>{{-150, 0}, {150, 0}}));
    EXPECT_EQ(SkillButtonPositions(3), (std::vector<Vec2>{{-220, 0}, {0, 0}, {220, 0}}));
}

TEST(MatchRules, ComputerLevelsNeverFallBelowOne) {
    // The plain sums are -2, 0 and 2; the first two are raised to 1.
    EXPECT_EQ(OffsetLevels({1, 3, 5}, -3), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(OffsetLevels({1, 3}, 2), (std::vector<int>{3, 5}));
}

TEST(MatchRules, BoxShrinksInStepsAndNeverAtTheEnd) {
    const BoxRule rule{30, 15, 0.04f, 180};
    float next = 30, target = 100, width = 100;
    std::vector<float> targets;
    int closingFrames = 0;
    // 30 frames a second for 200 s.
    for (int frame = 1; frame <= 6000; ++frame) {
        const float before = target;
        const bool moved = StepBox(rule, frame / 30.f, next, target, width);
        if (target != before) targets.push_back(target);
        if (moved && frame / 30.f < 60) ++closingFrames;
    }
    // Drops come at 30, 60, 90, 120 and 150 seconds; the one due at 180, the rule's end, no longer
    // happens.
    EXPECT_EQ(targets, (std::vector<float>{85, 70, 55, 40, 25}));
    // A drop of 15 at 0.04 a frame takes 375 frames, 12.5 seconds, so the first is done before the
    // second begins at 60.
    EXPECT_NEAR(closingFrames, 375, 1);
    EXPECT_LE(width, 25);
    // The last step may overshoot the target, but by less than one step.
    EXPECT_GT(width, 25 - 0.04f - 1e-3f);
}

TEST(MatchRules, ADropStillClosingGoesOnTowardTheLowerTarget) {
    // Drops of 15 every 5 s at 0.04 a frame cannot close in time; the side keeps moving without pause.
    const BoxRule rule{5, 15, 0.04f, 180};
    float next = 5, target = 100, width = 100;
    // Closing one drop needs 375 frames, but a new one comes every 150. Movement is required from
    // frame 151 on, just after the first drop at 5 seconds; the second at 10 brings the target to
    // 70.
    for (int frame = 1; frame <= 30 * 12; ++frame)
        EXPECT_TRUE(StepBox(rule, frame / 30.f, next, target, width) || frame < 151);
    EXPECT_EQ(target, 100 - 2 * 15);
}

} // namespace
} // namespace game
