// The lobby's limits, each at its exact value and a step past it: the full online treasure's reminder, the maps'
// levels, the absence that opens the offline gold at the lobby's start and at a return to it, and the absence that
// loses a match.

#include "app/GameFixture.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "economy/RewardWindows.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Presence.h"
#include "engine/scene/Scenes.h"
#include "kit/Kit.h"
#include "lobby/FightPage.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/SelectMapWindow.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using LobbyLimits = GameFixture;

bool OfflineGoldShown() {
    return std::ranges::any_of(UIManager::OpenWindows(),
                               [](UIWindowBase* window) { return dynamic_cast<OfflineRewardWindow*>(window); });
}

TEST_F(LobbyLimits, TheTreasureReminderShowsFromEightHoursBankedAndOnline) {
    const struct {
        int banked, online;
        bool shown;
    } cases[] = {{28799, 0, false}, {28800, 0, true}, {28000, 799, false}, {28000, 800, true}, {0, 28800, true}};
    EnterLobby();
    for (const auto& c : cases) {
        RecordManager::SaveRecord("Atline", "havetime", c.banked);
        GameEntry::Instance()->SetOnlineTime(c.online);
        LevelScene::Instance()->UpdatePerSecond();
        EXPECT_EQ(LevelScene::Instance()->onlineRed->IsActiveSelf(), c.shown) << c.banked << " + " << c.online;
    }
}

TEST_F(LobbyLimits, EachMapOpensAtTheFirstLevelOfItsBand) {
    const struct {
        int level;
        std::vector<bool> locked;
    } cases[] = {{10, {false, true, true, true}},
                 {11, {false, false, true, true}},
                 {21, {false, false, false, true}},
                 {30, {false, false, false, true}},
                 {31, {false, false, false, false}}};
    EnterLobby();
    for (const auto& c : cases) {
        UserData::Instance().SetScore(LastStarOf(c.level - 1) + 1);
        UIManager::CloseAllUI();
        auto* window = UIManager::OpenUIWindow<SelectMapWindow>();
        ASSERT_NE(window, nullptr);
        std::vector<bool> locked;
        for (std::size_t card = 0; card < c.locked.size(); ++card)
            locked.push_back(window->mapList.at(card)->lockObj->IsActiveSelf());
        EXPECT_EQ(locked, c.locked) << "level " << c.level;
    }
}

TEST_F(LobbyLimits, TheLobbysStartOffersTheOfflineGoldAfterMoreThanTenMinutes) {
    EnterLobby();
    for (const auto& [away, shown] : {std::pair{600.0, false}, {601.0, true}}) {
        UIManager::CloseAllUI();
        GameData::Instance().OfflineTime = away;
        Scenes::LoadNow(ApplicationManager::LevelScene);
        kit::Run(0.5f);
        EXPECT_EQ(OfflineGoldShown(), shown) << away;
    }
}

/// Goes away from the lobby for that many whole seconds of the server's clock; returns whether the offline gold opened.
bool ReturnOffersTheOfflineGold(int away) {
    // Six tenths into a second: the times round to whole seconds, and the answer comes a few frames after the return.
    Clock::Advance(static_cast<double>((1600 - Clock::UtcMilliseconds() % 1000) % 1000) / 1000);
    UIManager::CloseAllUI();
    Presence::Leave();
    Clock::Advance(away);
    Presence::Return();
    EXPECT_TRUE(kit::RunUntil([] { return GameData::Instance().initGameTime; }, 6));
    kit::Run(0.5f);
    EXPECT_EQ(GameData::Instance().OfflineTime, away);
    return OfflineGoldShown();
}

TEST_F(LobbyLimits, AReturnToTheLobbyAfterFiveMinutesOffersNoOfflineGold) {
    EnterLobby();
    EXPECT_FALSE(ReturnOffersTheOfflineGold(300));
}

TEST_F(LobbyLimits, AReturnToTheLobbyAfterASecondMoreOffersTheOfflineGold) {
    EnterLobby();
    EXPECT_TRUE(ReturnOffersTheOfflineGold(301));
}

TEST_F(LobbyLimits, AReturnToAMatchLosesItAfterMoreThanTwentySeconds) {
    EnterLobby();
    Main::Instance()->PlayGame();
    ASSERT_TRUE(
        kit::RunUntil([] { return GameView::Instance && GameManager::Instance && GameManager::Instance->isInit; }, 30));
    kit::Run(1);
    for (const auto& [away, lost] : {std::pair{20, false}, {21, true}}) {
        Presence::Leave();
        Clock::Advance(away);
        Presence::Return();
        ASSERT_TRUE(kit::RunUntil([] { return GameData::Instance().initGameTime; }, 6));
        kit::Run(0.2f);
        EXPECT_EQ(GameView::Instance->isLose, lost) << away;
    }
}

} // namespace
} // namespace game
