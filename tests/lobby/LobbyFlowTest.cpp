#include "app/GameFixture.h"
#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Presence.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "lobby/FightPage.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneBtn.h"
#include "lobby/LevelSceneGuid.h"
#include "lobby/LobbyHooks.h"
#include "lobby/MainScene.h"
#include "match/GameEndWindow.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The game from its first scene, on simulated time.
class LobbyFlow : public GameFixture {
protected:
    static int Stamina() { return UserData::Instance().GetCurLife(); }
};

TEST_F(LobbyFlow, AStoredGuideStepStillLetsTheFightButtonThrough) {
    RecordManager::SaveRecord("UserData", "IsGuid1", true);
    RecordManager::SaveRecord("Guid", "guid_step", 3);
    EnterLobby();
    LevelSceneGuid& guide = *LevelSceneGuid::Instance();
    EXPECT_EQ(guide.guidIndex, 3);
    EXPECT_FALSE(guide.dialogueObj->IsActiveSelf());
    ASSERT_TRUE(guide.eventPermeate->target);
    EXPECT_EQ(guide.eventPermeate->target->Name(), "FightButton");
}

TEST_F(LobbyFlow, AMatchStartedWhileTheClockIsUntrustedKeepsTheStaminaPeriodsDue) {
    EnterLobby();
    UserData::Instance().SetCurLife(50);
    CountDownTimerManager::Instance().AddCountDownTimer(LevelScene::kLifeTimer, LevelScene::kLifePeriod);
    Clock::Advance(700);
    GameData::Instance().initGameTime = false;
    Main::Instance()->PlayGame();
    EXPECT_EQ(Stamina(), 45);
    // Back in the lobby with the clock trusted, the two periods that ran out are credited.
    Scenes::LoadNow(ApplicationManager::LevelScene);
    GameData::Instance().initGameTime = true;
    Run(0.2f);
    EXPECT_EQ(Stamina(), 47);
}

TEST_F(LobbyFlow, TooLittleStaminaOrNoNetworkStartsNoMatch) {
    EnterLobby();
    UserData::Instance().SetCurLife(4);
    Main::Instance()->PlayGame();
    EXPECT_EQ(Stamina(), 4);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
    EXPECT_TRUE(UIManager::GetUI("AddLifeWindow"));
    UIManager::CloseAllUI();
    // The network is asked before the stamina.
    UserData::Instance().SetCurLife(50);
    Device::SimulateNetwork(false);
    Main::Instance()->PlayMatchGame();
    Run(0.2f);
    EXPECT_EQ(Stamina(), 50);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
    Device::SimulateNetwork(true);
    Main::Instance()->PlayMatchGame();
    EXPECT_EQ(Stamina(), 45);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::GameScene);
    EXPECT_EQ(GameData::Instance().gameType, GameType::Match);
}

TEST_F(LobbyFlow, StaminaComesBackPeriodByPeriodAndStopsAtTheCap) {
    EnterLobby();
    UserData::Instance().SetCurLife(98);
    LevelScene::Instance()->RefreshUserLife();
    Run(0.1f);
    Clock::Advance(700);
    Run(0.1f);
    EXPECT_EQ(Stamina(), 100);
    EXPECT_FALSE(CountDownTimerManager::Instance().GetCountDownTimer(LevelScene::kLifeTimer));
    EXPECT_FALSE(LevelScene::Instance()->lifeTime->Owner().IsActiveSelf());
}

TEST_F(LobbyFlow, AFocusLossBeforeTheOfflinePayKeepsTheAbsenceForIt) {
    Preferences::SetString("OfflineTime", std::to_string(UserData::Instance().GetTimeStamp() - 3600));
    StartGame();
    Run(0.5f);
    ASSERT_NEAR(GameData::Instance().OfflineTime, 3600, 2);
    // Away for a moment while still on the first scene.
    Presence::Leave();
    Clock::Advance(5);
    Presence::Return();
    Run(1.5f);
    EXPECT_GT(GameData::Instance().OfflineTime, 3600);
}

TEST_F(LobbyFlow, TheResultPaysOnceWhateverWayThePlayerLeaves) {
    EnterLobby();
    auto& window = dynamic_cast<GameEndWindow&>(*UIManager::OpenUIWindow("GameEndWindow"));
    window.InitGameEnd(3);
    Run(2);
    window.addGold = 100;
    ASSERT_TRUE(window.CloseBtn->IsActiveSelf());
    window.OnClickOkBtn();
    // A doubling reward that arrives after the plain gold was taken pays nothing more.
    window.VideoCallBack();
    EXPECT_EQ(DataManage::Instance().addGoldNum, 100);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "duizhan", 0), 1);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "diyiming", 0), 0);
}

/// Shows a matched game's result for a star total and place, and lets its animation run out.
const TierEmblem& ShowResult(int total, int place) {
    UserData::Instance().SetScore(total);
    GameData::Instance().gameType = GameType::Match;
    auto& window = dynamic_cast<GameEndWindow&>(*UIManager::OpenUIWindow("GameEndWindow"));
    window.InitGameEnd(place);
    for (int frame = 0; frame < 8 * 60; ++frame) World::RunFrame(1.f / 60);
    return *window.skeletonGraphic;
}

TEST_F(LobbyFlow, ALossThatEmptiesTheRowShowsTheFullRowBelow) {
    EnterLobby();
    // The first level of five-star rows whose last place loses stars.
    int level = 2;
    while (DataConfigLevel::Row(level)[ConfigLevelType::SortScores].Piece(11).Int() >= 0) ASSERT_LT(++level, 60);
    const int loss = -DataConfigLevel::Row(level)[ConfigLevelType::SortScores].Piece(11).Int();
    ASSERT_LE(loss, 5);
    const int total = 5 * (level - 1) + loss; // as many stars lit as the loss takes
    const TierEmblem& emblem = ShowResult(total, 11);
    EXPECT_EQ(UserData::Instance().GetScore(), total - loss);
    EXPECT_EQ(emblem.Animation(2), "5-5");
}

TEST_F(LobbyFlow, AGainPastTheRowStartsTheNextLevel) {
    EnterLobby();
    const int change = DataConfigLevel::Row(2)[ConfigLevelType::SortScores].Piece(0).Int();
    ASSERT_GE(change, 2);
    const int total = 5 + 4; // level 2 with four stars lit
    const TierEmblem& emblem = ShowResult(total, 0);
    EXPECT_EQ(UserData::Instance().GetScore(), total + change);
    EXPECT_EQ(emblem.Animation(2), fmt::format("5-{}", change - 1));
    EXPECT_EQ(emblem.Skin(), "01");
}

TEST_F(LobbyFlow, TheChestSpeedUpFetchesItsCountdownByName) {
    EnterLobby();
    LevelSceneBtn& buttons = *LevelSceneBtn::Instance();
    // The shop's mystery chest has cached its own countdown of that name.
    CountDownTimerManager::Instance().ClearAllCountDown();
    CountDownTimerManager::Instance().AddCountDownTimer(buttons.chestName, 3 * 3600);
    buttons.countdowntimer = nullptr;
    buttons.ADChest3SpeedCallback();
    const auto countdown = CountDownTimerManager::Instance().GetCountDownTimer(buttons.chestName);
    ASSERT_TRUE(countdown);
    EXPECT_NEAR(countdown->GetCurrentTime(), 3600, 2);
}

TEST_F(LobbyFlow, TheAttributionQueryEscapesItsValuesAndLogsNoQuery) {
    Device::SetIdentity(Platform::Android);
    LobbySettings::trackingHost = "track.example";
    std::string asked;
    HttpRequest::AddStandIn("http://track.example", [&](const std::string& address) {
        asked = address;
        return std::string(R"({"info":{"result":"organic"}})");
    });
    StartGame();
    Run(0.2f);
    GameEntry::Instance()->StartRoutine(GameEntry::Instance()->RequestTrackingData("id&x=1"));
    Run(0.2f);
    EXPECT_THAT(asked, HasSubstr("id%26x%3D1"));
    for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr("appkey"))) << line;
}

TEST_F(LobbyFlow, OnlyTheIosBuildTellsItsAnalyticsThePlayersLevelAtEachEntry) {
    std::vector<std::string> levels;
    OutsideCalls::Recorded().Add(this, [&](const OutsideCall& call) {
        if (call.name == "setUserLevel") levels.push_back(call.ToJson());
    });
    EnterLobby();
    EXPECT_THAT(levels, testing::IsEmpty());
    World::Clear();
    Device::SetIdentity(Platform::IOS);
    EnterLobby();
    OutsideCalls::Recorded().Remove(this);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_THAT(levels[0], HasSubstr(fmt::format("[{}]", UserData::Instance().GetLevel())));
}

TEST_F(LobbyFlow, TheDeveloperPageIsNotAskedWithoutALockWord) {
    LobbySettings::developerHost = "devbox";
    int asked = 0;
    HttpRequest::AddStandIn("http://devbox", [&](const std::string&) {
        ++asked;
        return std::string();
    });
    RecordManager::SaveRecord("UserData", "IsGuid1", true);
    EnterLobby();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(Main::Instance()->addBuff->IsActiveSelf());
}

TEST_F(LobbyFlow, TheTimeClientReadsTheOffsetFromALoopbackServer) {
    httplib::Server server;
    const double serverMilliseconds = static_cast<double>(Clock::UtcMilliseconds() - 90'000);
    server.Get("/getCurrentTime", [&](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(fmt::format(R"({{"data":{{"t":"{}"}}}})", serverMilliseconds), "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    LobbySettings::timeHost = fmt::format("http://127.0.0.1:{}", port);
    StartGame();
    // The request runs in real time while the frames poll it.
    for (int frame = 0; frame < 500 && !GameData::Instance().initGameTime; ++frame) {
        World::RunFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    server.stop();
    serving.join();
    ASSERT_TRUE(GameData::Instance().initGameTime);
    EXPECT_NEAR(GameData::Instance().networkTimeDifference, 90, 1);
}

} // namespace
} // namespace game
