// The fight page's limits, each at its exact value and a step to either side: the meal hours, the stamina that a
// match takes, the stamina's period, the hero challenge's level, and the reminders of the activities and the hero
// challenge.

#include "app/GameFixture.h"
#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scenes.h"
#include "kit/Kit.h"
#include "lobby/FightPage.h"
#include "lobby/LevelScene.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class FightPageLimits : public GameFixture {
protected:
    // Main exists only while the lobby stands, so a test enters the lobby before it asks for the
    // page.
    static Main& Page() { return *Main::Instance(); }
    // One star past the last of the level below, which is the lowest score that counts as this
    // level.
    static void ReachLevel(int level) { UserData::Instance().SetScore(LastStarOf(level - 1) + 1); }
    /// One frame at this time of the 18th.
    static void At(int hour, int minute, int second) {
        // The time is set first, so that the frames run after it let the page see the new hour.
        Clock::Simulate({2026, 12, 18, hour, minute, second});
        kit::Run(0.02f);
    }
};

TEST_F(FightPageLimits, TheMealButtonShowsFromNoonToTwoAndFromSixToEightUntilThatMealIsTaken) {
    // The opening second of each meal belongs to it and the closing one does not: 12:00:00 shows
    // the button, 14:00:00 hides it. A taken meal hides it only in its own hours, so at 12:30 a
    // dinner already taken changes nothing.
    const struct {
        int hour, minute, second;
        bool lunchTaken, dinnerTaken, shown;
    } cases[] = {
        {11, 59, 59, false, false, false}, {12, 0, 0, false, false, true},    {13, 59, 59, false, false, true},
        {14, 0, 0, false, false, false},   {17, 59, 59, false, false, false}, {18, 0, 0, false, false, true},
        {19, 59, 59, false, false, true},  {20, 0, 0, false, false, false},   {12, 30, 0, true, false, false},
        {12, 30, 0, false, true, true},    {18, 30, 0, false, true, false},   {18, 30, 0, true, false, true},
    };
    EnterLobby();
    for (const auto& c : cases) {
        RecordManager::SaveRecord("eat", "eat1", c.lunchTaken);
        RecordManager::SaveRecord("eat", "eat2", c.dinnerTaken);
        At(c.hour, c.minute, c.second);
        EXPECT_EQ(Page().eatobj->IsActiveSelf(), c.shown)
            << c.hour << ":" << c.minute << ":" << c.second << " lunch " << c.lunchTaken << " dinner " << c.dinnerTaken;
    }
}

TEST_F(FightPageLimits, AMatchTakesFiveStaminaAndFourAreTooFew) {
    const struct {
        int stamina;
        bool starts;
        int left;
    } cases[] = {{4, false, 4}, {5, true, 0}, {6, true, 1}};
    EnterLobby();
    for (const auto& c : cases) {
        // Set anew for each case, so what the case before left over does not matter.
        UserData::Instance().SetCurLife(c.stamina);
        Page().PlayGame();
        EXPECT_EQ(UserData::Instance().GetCurLife(), c.left) << c.stamina;
        // Read before any frame has run: the name changes with the call itself, while the scene
        // arrives later. A refusal keeps the lobby's name and the stamina, and opens the window
        // for more.
        EXPECT_EQ(ApplicationManager::SceneName,
                  c.starts ? ApplicationManager::GameScene : ApplicationManager::LevelScene)
            << c.stamina;
        EXPECT_EQ(UIManager::GetUI("AddLifeWindow") != nullptr, !c.starts) << c.stamina;
        // A started match first finishes its way through the loading scene, which would otherwise land later.
        if (c.starts) {
            ASSERT_TRUE(kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::GameScene; }, 30));
        }
        UIManager::CloseAllUI();
        // Brings back a fresh lobby after a refusal as well as after a match. The wait is needed
        // because the next case uses Page(), which follows the pointer without a check.
        Scenes::LoadNow(ApplicationManager::LevelScene);
        ASSERT_TRUE(kit::RunUntil([] { return Main::Instance() != nullptr; }, 5));
        kit::Run(0.5f);
    }
}

TEST_F(FightPageLimits, StaminaComesBackOneAtTheEndOfEachPeriodAndNotASecondBefore) {
    EnterLobby();
    UserData::Instance().SetCurLife(50);
    // Starts a full period from now, so that the steps below can be counted from a known moment.
    CountDownTimerManager::Instance().AddCountDownTimer(LevelScene::kLifeTimer, LevelScene::kLifePeriod);
    LevelScene::Instance()->RefreshUserLife();
    const struct {
        int after, stamina;
    } steps[] = {{LevelScene::kLifePeriod - 1, 50},
                 {1, 51},
                 {LevelScene::kLifePeriod - 1, 51},
                 {1, 52},
                 {2 * LevelScene::kLifePeriod, 54}};
    // Each step adds to the time of those before it. The first two end one second before and
    // exactly at the end of the first period, giving 50 and 51; the last jumps over two periods at
    // once and must credit both, from 52 to 54.
    for (const auto& step : steps) {
        Clock::Advance(step.after);
        kit::Run(0.02f);
        EXPECT_EQ(UserData::Instance().GetCurLife(), step.stamina) << step.after;
    }
}

TEST_F(FightPageLimits, TheActivityReminderLastsForThreePlaysFromItsLevel) {
    const int unlock = GameData::Instance().GetUnlockLevel(1);
    const struct {
        int level, plays;
        bool shown;
    } cases[] = {{unlock - 1, 0, false}, {unlock, 0, true}, {unlock, 2, true}, {unlock, 3, false}};
    EnterLobby();
    // Makes activity 1 the current one, matching the unlock level read above and the "BattleNum_1"
    // count below.
    RecordManager::SaveRecord("Activity", "NowActivity", 1);
    for (const auto& c : cases) {
        ReachLevel(c.level);
        // The day is part of the record's name here. Counts of 0 and 2 still show the reminder and
        // 3 ends it, so it stands for the first three plays.
        RecordManager::SaveRecord("Activity" + UserData::Instance().GetDay(), "BattleNum_1", c.plays);
        kit::Run(0.02f);
        EXPECT_EQ(Page().matchRedObj->IsActiveSelf(), c.shown) << "level " << c.level << ", plays " << c.plays;
    }
}

TEST_F(FightPageLimits, TheHeroChallengeOpensFromItsLevel) {
    const int unlock = DataGameData::Get(GameDataType::PKLevel).Int();
    EnterLobby();
    for (const auto& [level, opens] : {std::pair{unlock - 1, false}, {unlock, true}}) {
        // Without this a window left from an earlier round could pass for one opened by this
        // click.
        UIManager::CloseAllUI();
        ReachLevel(level);
        Page().OnClickBattle();
        // Half a second of frames goes by before the look, for the level that must be refused too,
        // so a window that opened late would be noticed.
        kit::Run(0.5f);
        EXPECT_EQ(UIManager::GetUI("BattleWindow") != nullptr, opens) << "level " << level;
    }
}

TEST_F(FightPageLimits, TheChallengeReminderLastsForFiveFightsFromItsLevel) {
    const int unlock = DataGameData::Get(GameDataType::PKLevel).Int();
    const struct {
        int level, fights;
        // The level just below has no fights and still shows nothing, so the level alone decides
        // there. At the unlock level the count decides: 4 fights show the reminder, 5 do not.
        bool shown;
    } cases[] = {{unlock - 1, 0, false}, {unlock, 0, true}, {unlock, 4, true}, {unlock, 5, false}};
    EnterLobby();
    RecordManager::SaveRecord("BattleInfo", "TeamFighting_1", false);
    for (const auto& c : cases) {
        ReachLevel(c.level);
        // Here the day is part of the key, not of the record's name as with the activities.
        RecordManager::SaveRecord("BattleInfo", "BattleNum_" + UserData::Instance().GetDay(), c.fights);
        kit::Run(0.02f);
        EXPECT_EQ(Page().fightingRedObj->IsActiveSelf(), c.shown) << "level " << c.level << ", fights " << c.fights;
    }
}

} // namespace
} // namespace game
