// Activities, tier rewards and milestones, in the showroom scene.

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/ActivityWindow.h"
#include "economy/RewardManager.h"
#include "economy/TierRewards.h"
#include "engine/base/Console.h"
#include "engine/gui/Image.h"
#include "engine/gui/Inspect.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "lobby/LobbyHooks.h"
#include "services/ADManager.h"
#include "ui/UIManager.h"

#include "economy/ShowroomFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace game {
namespace {

// The tests compare this balance with absolute amounts, so they rely on each of them starting with
// no diamonds.
class Tiers : public ShowroomFixture {
public:
    static int Diamonds() { return UserData::Instance().GetDiamond(); }
};

TEST(ActivityRules, RotationChancesAndShards) {
    const int unlockOne = GameData::Instance().GetUnlockLevel(1);
    // With -1, no activity so far, the rotation starts at 0, and after 3 it wraps to 0. Activity 1
    // follows 0 only from its unlock level; one level lower the rotation stays at 0.
    EXPECT_EQ(NextActivity(-1, 1), 0);
    EXPECT_EQ(NextActivity(3, 80), 0);
    EXPECT_EQ(NextActivity(0, unlockOne), 1);
    EXPECT_EQ(NextActivity(0, unlockOne - 1), 0);
    // A draw wins when it is no higher than the percentage, so 50 wins at 50 and loses at 51. Zero
    // percent is the exception: it loses even at draw 0, where one percent wins.
    for (const auto& [percent, draw, won] :
         {std::tuple{"100", 99, true}, {"0", 0, false}, {"50", 50, true}, {"50", 51, false}, {"1", 0, true}})
        EXPECT_EQ(PrizeWon(percent, draw), won) << percent << " at " << draw;
    // The weights add up to the bounds 10, 20, 30, 40 and 50, each included in its own share: 1
    // and 10 give the first hero, number 5, while 11 gives 6 and 49 gives 9.
    for (const auto& [r, hero] : {std::pair{1, 5}, {10, 5}, {11, 6}, {49, 9}})
        EXPECT_EQ(ActivityHero("10|10|10|10|10", r), hero) << r;
}

TEST_F(Tiers, ALevelIsClaimedOnceInTheListOrThePopup) {
    UserData::Instance().SetScore(40);
    // Finds the first level from 2 up whose reward has type 1, since the payout is checked through
    // the diamond balance. The search has no upper bound and relies on the table holding such a
    // level.
    int level = 2;
    while (DataConfigLevelG::Row(level)[ConfigLevelGType::Type].Int() != 1) ++level;
    const int amount = DataConfigLevelG::Row(level)[ConfigLevelGType::Num].Int();
    auto& popup = Open<UpStageWindow>();
    popup.InitStageWindow(level);
    // Claimed only after the popup was set up, so the popup has to look at the record again when
    // it pays, not at what it knew on opening.
    SetTierRewardClaimed(level);
    // The popup stayed up while the list claimed the level: neither its button nor a late advert pays again.
    popup.OnClickReward();
    popup.VideoCallBack();
    kit::Run(0.5f);
    EXPECT_EQ(Diamonds(), 0);

    // Takes the claim back by writing the record directly, so the same level can be paid in the
    // second half.
    RecordManager::SaveRecord("LevelReward", fmt::format("Reward_{}", level), false);
    auto& again = Open<UpStageWindow>();
    again.InitStageWindow(level);
    // Calls the payout registered for this advert, twice in a row. One call pays double and marks
    // the level claimed, so the second adds nothing: the total is 2 times the amount, not 4.
    AdvertPayouts::handlers[static_cast<int>(ADType::UnLockStage)]();
    AdvertPayouts::handlers[static_cast<int>(ADType::UnLockStage)]();
    kit::Run(0.5f);
    EXPECT_EQ(Diamonds(), 2 * amount);
    EXPECT_TRUE(TierRewardClaimed(level));
}

TEST_F(Tiers, TheListShowsEveryLevelAsReachedClaimedOrAheadWithProgressOnTheNext) {
    struct Case {
        int score;
        int claimed; ///< a level whose reward was taken, or 0
    };
    // Claims stay recorded from one case to the next, so the set grows with them: in the last case
    // both 5 and 80 are claimed. The 0 of the first case matches no level.
    std::set<int> claimedLevels;
    // By the star formula below, 148 stars are level 30, which begins at 146, and 440 are level
    // 80, which begins at 434.
    for (const Case& c : {Case{0, 0}, Case{148, 5}, Case{440, 80}}) {
        UserData::Instance().SetScore(c.score);
        if (c.claimed > 0) SetTierRewardClaimed(c.claimed);
        claimedLevels.insert(c.claimed);
        const int player = UserData::Instance().GetLevel();
        auto& window = Open<LevelRewardWindow>();
        kit::Run(0.1f); // the last opening's rows go at the end of the frame
        int titles = 0, rows = 0, progressShown = 0;
        int expectedLevel = 1;
        for (Object* child : window.levelRewardParent->Children()) {
            const LevelRewardObj& row = child->Require<LevelRewardObj>();
            const int level = row.m_level;
            const std::string at = fmt::format("level {} at {} stars", level, c.score);
            // From the top: a title before each tier's first level, then its levels in order.
            const bool titleDue = expectedLevel % 10 == 1 && titles * 10 < expectedLevel;
            EXPECT_EQ(level, expectedLevel) << at;
            EXPECT_EQ(row.titleObj->IsActiveSelf(), titleDue) << at;
            // A title carries the number of the level it precedes, so the expected level moves on
            // only after a reward row. At level 11 with one title seen, 10 < 11 makes a title due;
            // with two seen, 20 < 11 fails and the row of level 11 follows.
            if (!titleDue) ++expectedLevel;
            if (row.titleObj->IsActiveSelf()) {
                ++titles;
                EXPECT_EQ(level % 10, 1) << at;
                EXPECT_FLOAT_EQ(row.levelProgreesImg->Owner().LocalPosition().y, level == 1 ? 119.5f : 0) << at;
                continue;
            }
            ++rows;
            // Levels are numbered 1 to 10 within a tier, so level 20 shows 10 and level 21 shows
            // 1.
            EXPECT_EQ(row.levelText->GetText(), std::to_string(level % 10 == 0 ? 10 : level % 10)) << at;
            // The star total at which the level begins.
            EXPECT_EQ(row.scoreText->GetText(), std::to_string(level <= 61 ? 5 * level - 4 : 301 + 7 * (level - 61)))
                << at;
            const bool reached = level <= player, claimed = claimedLevels.contains(level);
            // A level still ahead shows neither the button nor the claimed mark, even if it is in
            // the claimed set.
            EXPECT_EQ(row.rewardBtn->IsActiveSelf(), reached && !claimed) << at;
            EXPECT_EQ(row.rewardEndImg->IsActiveSelf(), reached && claimed) << at;
            if (!row.nowScoreText->Owner().IsActiveSelf()) continue;
            ++progressShown;
            EXPECT_EQ(level, player + 1) << at;
            EXPECT_EQ(row.nowScoreText->GetText(), std::to_string(c.score)) << at;
            EXPECT_FLOAT_EQ(row.levelProgreesImg->FillAmount(),
                            static_cast<float>(UserData::Instance().GetNowStar()) /
                                static_cast<float>(UserData::Instance().GetStartNum()))
                << at;
        }
        EXPECT_EQ(titles, 8);
        EXPECT_EQ(rows, 80);
        // At level 80 there is no next level, so no row may show progress.
        EXPECT_EQ(progressShown, player < 80 ? 1 : 0) << c.score << " stars";
        // Where the list opens: at its top for a beginner, the player's row near the top of the view in the middle,
        // the end of the list at the top level.
        const ScrollView& scroll = *window.contentTrs->Owner().Get<ScrollView>();
        const float offset = window.levelRewardParent->Require<Box>().AnchoredPosition().y;
        if (player < 4) {
            EXPECT_EQ(offset, 0);
        } else if (player < 70) {
            // For level 30 this gives 30 + 3 - 2 = 31 rows, an offset of 7440. Above its row stand
            // 29 levels and 3 titles, 32 in all, so one row remains in view over the player's.
            const int rowsAbove = player + player / 10 - 2; // the title rows count too
            EXPECT_EQ(offset, 240.f * static_cast<float>(rowsAbove)) << player;
        } else {
            EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 0) << player;
        }
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    }
}

TEST_F(Tiers, TheStarCountStandsWhereTheFillOfTheNextLevelEnds) {
    // The line fills from the top of the row, so the count of the player's stars marks the lower end of the fill.
    for (const int score : {0, 56, 58, 60, 305, 307}) {
        UserData::Instance().SetScore(score);
        const int next = UserData::Instance().GetLevel() + 1;
        auto& window = Open<LevelRewardWindow>();
        kit::Run(0.1f); // the last opening's rows go at the end of the frame
        const std::string at = fmt::format("{} stars", score);
        const LevelRewardObj* progress = nullptr;
        // A title row carries the same level number as the reward row after it, so the active
        // reward part tells the two apart.
        for (Object* child : window.levelRewardParent->Children())
            if (const auto& row = child->Require<LevelRewardObj>();
                row.m_level == next && row.rewardObj->IsActiveSelf())
                progress = &row;
        ASSERT_NE(progress, nullptr) << at;
        const Image& line = *progress->levelProgreesImg;
        const Box& lineBox = line.Owner().Require<Box>();
        const Rect own = lineBox.LocalRect(), screen = lineBox.ScreenRect();
        // Starts at the top edge, so a line that draws nothing counts as ending there, which is
        // right for an empty fill.
        float lowest = own.Max().y;
        for (const Vertex2D& vertex : line.BuildMesh()) lowest = std::min(lowest, vertex.position.y);
        const float fillEnd = screen.y + (lowest - own.y) * screen.height / own.height;
        EXPECT_NEAR(fillEnd, screen.Max().y - line.FillAmount() * screen.height, 1) << at;
        // Taken from the labels actually visible and not cut off, so a count that is set but
        // hidden or clipped leaves this empty and fails.
        std::optional<Rect> marker;
        for (const VisibleLabel& label : Inspect::Labels())
            if (label.object->IsWithin(progress->nowScoreText->Owner()) && !label.cut) marker = label.rect;
        ASSERT_TRUE(marker.has_value()) << at;
        EXPECT_EQ(progress->nowScoreText->GetText(), std::to_string(score)) << at;
        EXPECT_NEAR(marker->Center().y, fillEnd, 2) << at;
        EXPECT_NEAR(marker->Center().x, screen.Center().x, 4) << at;
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    }
}

TEST_F(Tiers, MilestonesComeInOrderAndEachPaysTwoShards) {
    UserData::Instance().SetScore(5 * 44 + 1); // level 45
    const auto shards = [] { return UserData::Instance().GetHeroDebris(CharacterProfession::ZhaoYun); };
    // These are running totals: the first milestone pays 50 and the second 100. The window is
    // opened anew for each, so it has to move on by itself.
    for (const int diamonds : {50, 150}) {
        auto& window = Open<DangradingWindow>();
        EXPECT_TRUE(window.rewardBtn->IsActiveSelf());
        window.OnClickReward();
        kit::Run(0.5f);
        EXPECT_EQ(Diamonds(), diamonds);
    }
    EXPECT_EQ(shards(), 4);
    auto& window = Open<DangradingWindow>();
    // At level 45 the third milestone is the current one but not yet reached, so its reward is
    // shown with the lock in place of the button.
    EXPECT_EQ(DangradingWindow::CurrentMilestone(), 3);
    EXPECT_TRUE(window.reward3->IsActiveSelf());
    EXPECT_FALSE(window.rewardBtn->IsActiveSelf());
    EXPECT_TRUE(window.lcokBtn->IsActiveSelf());
}

TEST_F(Tiers, ActivityPrizesAreRolledOnceADayAndPaidAtEveryWin) {
    UserData::Instance().SetScore(440);
    Open<ActivityWindow>();
    // Opening the window rolls the prize and records it; the second opening must find the same
    // amount. The default of -1 stands for no record.
    const int rolled = RecordManager::GetIntRecord("Activity", "Reward_1_0", -1);
    kit::Run(0.2f);
    UIManager::CloseAllUI();
    Open<ActivityWindow>();
    EXPECT_EQ(RecordManager::GetIntRecord("Activity", "Reward_1_0", -1), rolled);
    EXPECT_EQ(RecordManager::GetIntRecord("Activity", "NowActivity", -1), 0);

    // Overrides the random outcome so that only the first prize is won, which makes the payout
    // depend on one known amount.
    RecordManager::SaveRecord("Activity", "isReward_1_0", true);
    RecordManager::SaveRecord("Activity", "isReward_2_0", false);
    RecordManager::SaveRecord("Activity", "isReward_3_0", false);
    // The won mark is set once before the loop, so paying the first win must not use it up.
    for (int win = 0; win < 2; ++win) {
        Open<ActivityWinWindow>().InitWindow(0);
        kit::Run(1);
        UIManager::CloseAllUI();
    }
    EXPECT_EQ(Diamonds(), 2 * rolled);
}

TEST_F(Tiers, TheUnlockNoticeShowsOnlyAKnownFeature) {
    auto& window = Open<UnlockFunctionWindow>();
    // The lobby calls it by name with the column's number as text.
    ASSERT_TRUE(CallHandler(window.Owner(), "InitWindow", "16"));
    EXPECT_TRUE(window.ShopObj->IsActiveSelf());
    EXPECT_FALSE(window.GeneralObj->IsActiveSelf());
    EXPECT_TRUE(window.unLockShopText->GetText().starts_with("段位达到"));
    EXPECT_TRUE(window.unLockShopText->GetText().ends_with("解锁新功能"));
    // Reuses the window that has just shown the shop, so an unknown number must also hide what the
    // last call left visible.
    window.InitWindow(18);
    EXPECT_FALSE(window.ShopObj->IsActiveSelf());
    EXPECT_FALSE(window.SkillObj->IsActiveSelf());
}

} // namespace
} // namespace game
