#include "app/GameFixture.h"
#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/NumberHelper.h"
#include "core/persistence/PathTool.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/ActivityWindow.h"
#include "economy/RewardManager.h"
#include "economy/RewardWindows.h"
#include "economy/TierRewards.h"
#include "economy/TimedGifts.h"
#include "engine/base/Console.h"
#include "engine/gui/Inspect.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Presence.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Money.h"
#include "lobby/FightPage.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneBtn.h"
#include "lobby/LevelSceneGuid.h"
#include "lobby/LevelScrollView.h"
#include "lobby/LobbyHooks.h"
#include "lobby/MainScene.h"
#include "lobby/SettingWindows.h"
#include "match/GameEndWindow.h"
#include "services/ADManager.h"
#include "services/AndroidManager.h"
#include "services/ServiceSettings.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The game from its first scene, on simulated time.
class LobbyFlow : public GameFixture {
protected:
    static int Stamina() { return UserData::Instance().GetCurLife(); }
    static bool LaunchesAndPaysTheAbsence(const char* host, double deviceAhead, double away);
};

TEST_F(LobbyFlow, TheFirstSceneLetsItsTargetInOnlyWithAFullBarAndATickedBox) {
    StartGame();
    MainScene& first = *MainScene::Instance();
    // However fast the load, the bar takes 91 steps, a frame without a step and 10 steps more, one step a frame from
    // the first frame on.
    int frames = 0;
    while (first.loadingLoadingProgress->FillAmount() < 1 && frames < 200) {
        World::RunFrame(kFrame);
        if (++frames == 1) {
            EXPECT_FLOAT_EQ(first.loadingLoadingProgress->FillAmount(), 0.01f);
        }
    }
    EXPECT_EQ(frames, 102);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::TutorialScene);
    EXPECT_EQ(UserData::Instance().maxLife, DataGameData::Get(GameDataType::MaxLife).Int());
    kit::Run(5);
    EXPECT_EQ(Scenes::ActiveName(), "MainScene");
    EXPECT_TRUE(first.showobj->IsActiveSelf());
    first.togobtn->SetOn(true);
    ASSERT_TRUE(kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::TutorialScene; }, 2));
    // Once the tutorial is done every start goes to the lobby.
    UserData::Instance().SetGuid1();
    EXPECT_EQ(MainScene::FirstTarget(), ApplicationManager::LevelScene);
}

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

TEST_F(LobbyFlow, AnIntStoredAsTextReadsAsItsDefaultAndTheFightStillStarts) {
    // An edited file: stamina, which the lobby reads every frame, holds a word.
    RecordManager::SaveRecord("UserData", "CurLife2", std::string("lots"));
    RecordManager::CleanCache();
    EnterLobby();
    kit::Run(1);
    EXPECT_EQ(Stamina(), 100);
    EXPECT_TRUE(Files::Exists(Folders::Data() + "/Record/UserData.json.damaged"));
    Main::Instance()->PlayGame();
    EXPECT_EQ(Stamina(), 95);
}

TEST_F(LobbyFlow, StoredCountsAtTheIntLimitStayThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    UserData& user = UserData::Instance();
    RecordManager::SaveRecord("SigninDdy", "Day", kMost);
    RecordManager::SaveRecord("Atline", "havetime", kMost);
    user.SetSoldierLevel(CharacterProfession::Warrior, kMost);
    EnterLobby();
    LevelScene::Instance()->ChangePage(1, true);
    kit::Run(2);
    Presence::Leave();
    Presence::Return();
    kit::Run(1);
    EXPECT_EQ(RecordManager::GetIntRecord("Atline", "havetime", 0), kMost);
    Open<AtlineWindow>("AtlineWindow");
    EXPECT_EQ(RecordManager::GetIntRecord("Atline", "havetime", 0), kMost);
    RewardManager::Get().ADSigninDay(1);
    EXPECT_EQ(RecordManager::GetIntRecord("SigninDdy", "Day", 0), kMost);
    user.AddSoldierLevel(CharacterProfession::Warrior, 1);
    EXPECT_EQ(user.GetSoldierLevel(CharacterProfession::Warrior), kMost);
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
    kit::Run(0.2f);
    EXPECT_EQ(Stamina(), 47);
}

TEST_F(LobbyFlow, TheDaysActivitiesChallengersAndStaminaAdvertsWaitForTheTimeService) {
    EnterLobby();
    UserData::Instance().SetScore(440);
    const auto advertsToday = [] {
        return RecordManager::GetIntRecord("Life", "AddLifeNum_" + UserData::Instance().GetDay(), 0);
    };
    // Until the time service has answered, neither window opens, and the stamina window neither shows nor spends the
    // day's adverts.
    GameData::Instance().initGameTime = false;
    Main::Instance()->OnClickActivity();
    Main::Instance()->OnClickBattle();
    kit::Run(0.5f);
    EXPECT_EQ(UIManager::GetUI("ActivityWindow"), nullptr);
    EXPECT_EQ(UIManager::GetUI("BattleWindow"), nullptr);
    EXPECT_EQ(RecordManager::GetIntRecord("Activity", "NowActivity", -1), -1);
    auto& stamina = Open<AddLifeWindow>("AddLifeWindow");
    EXPECT_FALSE(stamina.numText->Owner().IsActiveSelf());
    stamina.UseVideoAddLife();
    kit::Run(0.5f);
    EXPECT_EQ(advertsToday(), 0);

    GameData::Instance().initGameTime = true;
    kit::Run(0.1f);
    EXPECT_TRUE(stamina.numText->Owner().IsActiveSelf());
    EXPECT_EQ(stamina.numText->GetText(), "剩余次数：10/10");
    stamina.UseVideoAddLife();
    kit::Run(0.5f);
    EXPECT_EQ(advertsToday(), 1);
    Main::Instance()->OnClickActivity();
    kit::Run(0.5f);
    ASSERT_NE(UIManager::GetUI("ActivityWindow"), nullptr);
    EXPECT_EQ(RecordManager::GetIntRecord("Activity", "NowActivity", -1), 0);
    // A window left open while the time is asked anew spends no try.
    GameData::Instance().initGameTime = false;
    UIManager::GetUI<ActivityWindow>()
        ->activityObjParent->Children()
        .front()
        ->Require<ActivityObj>()
        .OnClickPlayActivity();
    kit::Run(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), ApplicationManager::LevelScene);
    EXPECT_EQ(RecordManager::GetIntRecord("Activity" + UserData::Instance().GetDay(), "BattleNum_0", 0), 0);
}

TEST_F(LobbyFlow, TooLittleStaminaOrNoNetworkStartsNoMatch) {
    UserData::Instance().SetScore(LastStarOf(MatchLevel() - 1) + 1);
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
    kit::Run(0.2f);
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
    kit::Run(0.1f);
    Clock::Advance(700);
    kit::Run(0.1f);
    EXPECT_EQ(Stamina(), 100);
    EXPECT_FALSE(CountDownTimerManager::Instance().GetCountDownTimer(LevelScene::kLifeTimer));
    EXPECT_FALSE(LevelScene::Instance()->lifeTime->Owner().IsActiveSelf());
}

TEST_F(LobbyFlow, AFocusLossBeforeTheOfflinePayKeepsTheAbsenceForIt) {
    Preferences::SetString("OfflineTime", std::to_string(UserData::Instance().GetTimeStamp() - 3600));
    StartGame();
    kit::Run(0.5f);
    ASSERT_NEAR(GameData::Instance().OfflineTime, 3600, 2);
    // Away for a moment while still on the first scene.
    Presence::Leave();
    Clock::Advance(5);
    Presence::Return();
    kit::Run(1.5f);
    EXPECT_GT(GameData::Instance().OfflineTime, 3600);
    // Once the pay is taken, a later answer (a retry, the second of two recoveries) brings no kept absence back.
    Open<OfflineRewardWindow>("OfflineRewardWindow").OnClickGetOfflineReward();
    GameEntry::Instance()->StartRoutine(GameEntry::Instance()->GetTime(false));
    kit::Run(0.5f);
    EXPECT_LT(GameData::Instance().OfflineTime, 5);
}

/// A time host whose answers the test sets: the device clock minus `behind` seconds, or nothing while it is down.
struct TimeHostStandIn {
    static inline bool up = false;
    static inline double behind = 0;

    explicit TimeHostStandIn(const char* host) {
        up = false;
        behind = 0;
        LobbySettings::timeHost = host;
        HttpRequest::AddStandIn(std::string("https://") + host, [](const std::string&) {
            const double server = static_cast<double>(Clock::UtcMilliseconds()) - behind * 1000;
            return up ? fmt::format(R"({{"code":0,"data":{{"t":{}}}}})", server) : std::string();
        });
    }
    ~TimeHostStandIn() { LobbySettings::timeHost.clear(); }
};

bool IsOfflineRewardOpen() {
    const auto open = UIManager::OpenWindows();
    return std::ranges::any_of(open, [](UIWindowBase* each) { return dynamic_cast<OfflineRewardWindow*>(each); });
}

/// Launches with a time host that is down until the lobby has opened, after `away` seconds on the right clock while the
/// device's is `deviceAhead` seconds ahead; returns whether the offline reward opened once the time was known.
bool LobbyFlow::LaunchesAndPaysTheAbsence(const char* host, double deviceAhead, double away) {
    const TimeHostStandIn service(host);
    TimeHostStandIn::behind = deviceAhead;
    const auto serverSeconds = UserData::Instance().GetTimeStamp() - static_cast<std::int64_t>(deviceAhead);
    Preferences::SetString("OfflineTime", std::to_string(serverSeconds - static_cast<std::int64_t>(away)));
    EnterLobby();
    EXPECT_EQ(GameData::Instance().OfflineTime, 0);
    EXPECT_FALSE(IsOfflineRewardOpen());

    TimeHostStandIn::up = true;
    EXPECT_TRUE(kit::RunUntil([] { return GameData::Instance().initGameTime; }, 6));
    kit::Run(0.5f);
    // The failed request's retry, 5 s later, counts the seconds spent in the lobby as well.
    EXPECT_NEAR(GameData::Instance().OfflineTime, away, 6);
    return IsOfflineRewardOpen();
}

TEST_F(LobbyFlow, WithATimeHostAClockSetAheadPaysNoAbsence) {
    EXPECT_FALSE(LaunchesAndPaysTheAbsence("ahead.example", 86400, 60));
}

TEST_F(LobbyFlow, WithATimeHostAnAbsenceIsPaidOnceTheTimeIsKnown) {
    EXPECT_TRUE(LaunchesAndPaysTheAbsence("right.example", 0, 7200));
}

TEST_F(LobbyFlow, ADayThatHasStartedDoesNotStartAgainWhenTheClockGoesBack) {
    EnterLobby();
    const auto turnClock = [](double hours) {
        Clock::Advance(hours * 3600);
        kit::Run(1.1f);
        const bool started = RecordManager::GetIntRecord("daytast", "duizhan", -1) == 0;
        RecordManager::SaveRecord("daytast", "duizhan", 3);
        return started;
    };
    ASSERT_EQ(RecordManager::GetStringRecord("UserData", "RefreshDay", ""), "2026_12_18");
    EXPECT_TRUE(turnClock(14)) << "the 19th";
    EXPECT_FALSE(turnClock(-14)) << "back to the 18th";
    EXPECT_FALSE(turnClock(14)) << "the 19th again";
    EXPECT_TRUE(turnClock(24 * 30)) << "a month ahead";
    EXPECT_FALSE(turnClock(-24 * 30)) << "corrected to the 19th";
    EXPECT_TRUE(turnClock(24)) << "the 20th";
}

/// The dialogs that the lobby has up, which should be one at a time.
std::vector<UIWindowBase*> OpenDialogs() {
    std::vector<UIWindowBase*> dialogs;
    for (UIWindowBase* window : UIManager::OpenWindows())
        if (window->modal) dialogs.push_back(window);
    return dialogs;
}

TEST_F(LobbyFlow, TheStartsPopupsComeOneAtATime) {
    // Back from the match that reached level 3, where the heroes open, after an hour away, with the tier rewards
    // from level 2 unclaimed, the guide done and today's sign-in not taken.
    UserData::Instance().SetScore(LastStarOf(2) + 1);
    ASSERT_EQ(UserData::Instance().GetLevel(), DataGameData::Get(GameDataType::UnLockGeneral).Int());
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    Preferences::SetString("OfflineTime", std::to_string(UserData::Instance().GetTimeStamp() - 3600));
    EnterLobby();
    std::vector<std::string> seen;
    for (int turn = 0; turn < 6; ++turn) {
        const std::vector<UIWindowBase*> dialogs = OpenDialogs();
        if (dialogs.empty()) break;
        ASSERT_EQ(dialogs.size(), 1u) << dialogs.front()->Owner().Name() << " and " << dialogs.back()->Owner().Name();
        seen.push_back(dialogs.front()->Owner().Name());
        dialogs.front()->OnClickClose();
        kit::Run(0.3f);
    }
    EXPECT_THAT(seen, testing::ElementsAre("UnlockFunctionWindow", "UpStageWindow", "OfflineRewardWindow"));
}

TEST_F(LobbyFlow, EachEntryAnnouncesOneFeatureAndTurnsToItsPageAsTheNoticeShows) {
    // A player past the skills' level who has been told of none of the three features.
    UserData::Instance().SetScore(LastStarOf(DataGameData::Get(GameDataType::UnLockSkill).Int()));
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    struct Entry {
        Ref<Object> UnlockFunctionWindow::*panel;
        int page;
    };
    bool first = true;
    for (const auto& [panel, page] : {Entry{&UnlockFunctionWindow::GeneralObj, 1},
                                      {&UnlockFunctionWindow::ShopObj, 0},
                                      {&UnlockFunctionWindow::SkillObj, 4}}) {
        if (!std::exchange(first, false)) {
            GameEntry::ChangeScene("LevelScene");
            ASSERT_TRUE(kit::RunUntil([] { return LevelScene::Instance() != nullptr; }, 10));
            kit::Run(0.5f);
        } else {
            EnterLobby();
        }
        const LevelScene& lobby = *LevelScene::Instance();
        std::optional<int> pageShown;
        for (int turn = 0; turn < 6 && !OpenDialogs().empty(); ++turn) {
            UIWindowBase& dialog = *OpenDialogs().front();
            if (auto* notice = dynamic_cast<UnlockFunctionWindow*>(&dialog)) {
                EXPECT_TRUE((notice->*panel)->IsActiveSelf()) << page;
                pageShown = lobby.selectBtnIndex;
            } else if (!pageShown) {
                // The skill's guide comes first and holds the notice back: the page waits for it too.
                EXPECT_NE(lobby.selectBtnIndex, page) << dialog.Owner().Name();
            }
            // Every popup closed by its X.
            dialog.OnClickClose();
            kit::Run(0.3f);
        }
        EXPECT_EQ(pageShown, page) << "the page when the notice showed";
        EXPECT_EQ(lobby.selectBtnIndex, page) << "the page once the notice was closed";
    }
    // A notice of no known feature shows no panel and leaves the page alone.
    auto& stray = Open<UnlockFunctionWindow>("UnlockFunctionWindow");
    stray.InitWindow(18);
    EXPECT_FALSE(stray.GeneralObj->IsActiveSelf() || stray.ShopObj->IsActiveSelf() || stray.SkillObj->IsActiveSelf());
    EXPECT_EQ(LevelScene::Instance()->selectBtnIndex, 4);
}

TEST_F(LobbyFlow, OnlineSecondsAndTheDayWaitForTheTimeServiceAndAPauseBanksThem) {
    Device::SetIdentity(Platform::Android);
    std::vector<int> sessions;
    OutsideCalls::Recorded().Add(this, [&](const OutsideCall& call) {
        if (call.name == "track" && call.arguments.front() == CallValue(std::string("play_session")))
            sessions.push_back(std::get<int>(call.properties.at(0).second));
    });
    RecordManager::SaveRecord("eat", "eat1", true);
    TimeStandIn::mode = TimeStandIn::Mode::Down;
    StartGame();
    kit::Run(12);
    GameEntry& entry = *GameEntry::Instance();
    EXPECT_EQ(entry.OnlineTime(), 0);
    EXPECT_EQ(RecordManager::GetStringRecord("UserData", "RefreshDay", ""), "");
    EXPECT_TRUE(RecordManager::GetBoolRecord("eat", "eat1", false));

    // The first counted second after an answer turns the day.
    TimeStandIn::mode = TimeStandIn::Mode::Answer;
    ASSERT_TRUE(kit::RunUntil([] { return GameData::Instance().initGameTime; }, 6));
    ASSERT_TRUE(kit::RunUntil([&] { return entry.OnlineTime() == 1; }, 1.1f));
    EXPECT_EQ(RecordManager::GetStringRecord("UserData", "RefreshDay", ""), "2026_12_18");
    EXPECT_FALSE(RecordManager::GetBoolRecord("eat", "eat1", true));

    // One report of 60 per 60 counted seconds; a pause reports what has been counted since and banks the seconds.
    ASSERT_TRUE(kit::RunUntil([&] { return entry.OnlineTime() == 119; }, 120));
    EXPECT_THAT(sessions, testing::ElementsAre(60));
    const int banked = RecordManager::GetIntRecord("Atline", "havetime", 0);
    Presence::Leave();
    EXPECT_THAT(sessions, testing::ElementsAre(60, 59));
    EXPECT_EQ(RecordManager::GetIntRecord("Atline", "havetime", 0), banked + 119);
    EXPECT_EQ(entry.OnlineTime(), 0);
    kit::Run(5);
    EXPECT_EQ(entry.OnlineTime(), 0);
    Presence::Return();
    EXPECT_THAT(sessions, testing::ElementsAre(60, 59, 0));
    OutsideCalls::Recorded().Remove(this);
}

TEST_F(LobbyFlow, LeavingDuringTheOfflineAdvertKeepsTheAbsenceThatItPaysFor) {
    EnterLobby();
    GameData::Instance().OfflineTime = 4000;
    const std::string stored = Preferences::GetString("OfflineTime", "");
    Clock::Advance(10);
    ADManager::Get().adType = ADType::ADOffline;
    Presence::Leave();
    EXPECT_EQ(GameData::Instance().OfflineTime, 4000);
    // The pause that comes with it still notes when the game was left.
    EXPECT_NE(Preferences::GetString("OfflineTime", ""), stored);
    EXPECT_FALSE(GameData::Instance().initGameTime);
}

TEST_F(LobbyFlow, TheResultPaysOnceWhateverWayThePlayerLeaves) {
    EnterLobby();
    auto& window = dynamic_cast<GameEndWindow&>(*UIManager::OpenUIWindow("GameEndWindow"));
    window.InitGameEnd(3);
    kit::Run(2);
    window.addGold = 100;
    ASSERT_TRUE(window.CloseBtn->IsActiveSelf());
    window.OnClickOkBtn();
    // A doubling reward that arrives after the plain gold was taken pays nothing more.
    window.VideoCallBack();
    EXPECT_EQ(DataManage::Instance().addGoldNum, 100);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "duizhan", 0), 1);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "diyiming", 0), 0);
}

TEST_F(LobbyFlow, TheLobbyAfterAResultIsWholeInItsFirstFrame) {
    EnterLobby();
    UserData& user = UserData::Instance();
    user.SetDiamond(4321);
    user.SetCoin(9.5e6);
    user.SetCurLife(user.maxLife - 2);
    auto& window = Open<GameEndWindow>("GameEndWindow");
    window.InitGameEnd(3);
    kit::Run(2);
    window.addGold = 100;
    window.OnClickOkBtn();
    ASSERT_TRUE(kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::LoadingScene; }, 1));
    ASSERT_TRUE(kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::LevelScene; }, 15));

    // The lobby's own texts where they stand, windows that arise over it left out; the gold counts up as it lands and
    // the stamina countdown ticks.
    const auto root = [](const Object* object) {
        while (object->Parent()) object = object->Parent();
        return object;
    };
    const auto shown = [&] {
        const LevelScene& lobby = *LevelScene::Instance();
        std::set<std::pair<std::string, std::array<float, 4>>> texts;
        for (const VisibleLabel& label : Inspect::Labels())
            if (root(label.object) == root(&lobby.Owner()) && label.object != &lobby.gold1Num->Owner() &&
                label.object != &lobby.lifeTime->Owner())
                texts.insert({label.text, {label.rect.x, label.rect.y, label.rect.width, label.rect.height}});
        return texts;
    };
    // The frame that loaded the lobby is the one drawn next.
    const LevelScene& lobby = *LevelScene::Instance();
    const auto first = shown();
    EXPECT_EQ(lobby.diamondNum->GetText(), "4321");
    EXPECT_EQ(lobby.gold1Num->GetText(), NumberHelper::DoubleToStringScientific(9.5e6));
    EXPECT_EQ(lobby.lifeNum->GetText(), fmt::format("{}/{}", user.maxLife - 2, user.maxLife));
    kit::Run(1);
    EXPECT_EQ(first, shown());
    EXPECT_EQ(lobby.gold1Num->GetText(), NumberHelper::DoubleToStringScientific(9.5e6 + 100));
}

TEST_F(LobbyFlow, TheResultsPlainClaimIsItsLargestButtonAndInTheTutorialTheOtherIsSmallAndPlain) {
    EnterLobby();
    const auto buttons = [](bool tutorial) {
        UIManager::CloseAllUI();
        ApplicationManager::SceneName = tutorial ? ApplicationManager::TutorialScene : ApplicationManager::LevelScene;
        Open<GameEndWindow>("GameEndWindow").InitGameEnd(3);
        kit::Run(3);
        std::vector<std::pair<std::string, float>> areas;
        for (const VisibleControl& control : Inspect::Controls())
            if (control.object->GetInParents<GameEndWindow>())
                areas.emplace_back(control.handler, control.rect.width * control.rect.height);
        std::ranges::sort(areas, std::greater{}, &std::pair<std::string, float>::second);
        return areas;
    };
    const auto shown = buttons(false);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "OnClickOkBtn");
    EXPECT_EQ(std::ranges::count(shown, "OnClickOkBtn", &std::pair<std::string, float>::first), 1);
    // The tutorial keeps its plain 确定 beside the claim, as the window's own buttons have it, well below the claim.
    const auto tutorial = buttons(true);
    ASSERT_EQ(tutorial.size(), 2u);
    EXPECT_EQ(tutorial[0].first, "OnClickOkBtn");
    EXPECT_EQ(tutorial[1].first, "OnClickOkBtn");
    EXPECT_GT(tutorial[0].second, 2 * tutorial[1].second);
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

TEST_F(LobbyFlow, TheTierPreviewShowsTheNextUnclaimedShardOrEquipmentAndTheLevelsSinceTheLastOne) {
    EnterLobby();
    const auto reachLevel = [](int level) {
        for (int stars = 0; UserData::Instance().GetLevel() != level; ++stars) {
            ASSERT_LE(stars, 440);
            UserData::Instance().SetScore(stars);
        }
    };
    const auto type = [](int level) { return DataConfigLevelG::Row(level)[ConfigLevelGType::Type].Int(); };
    // Between a shard tier and an equipment tier two levels apart, each with a shard tier after it.
    int base = 2;
    while (!(type(base) == 2 && type(base + 1) != 2 && type(base + 1) != 3 && type(base + 2) == 3))
        ASSERT_LT(++base, 70);
    int after = base + 3;
    while (type(after) != 2 && type(after) != 3) ++after;
    const int target = base + 2;
    reachLevel(base + 1);
    // Whether the base is claimed does not matter.
    RecordManager::SaveRecord("LevelReward", fmt::format("Reward_{}", base), true);
    kit::Run(0.1f);
    LevelSceneBtn& buttons = *LevelSceneBtn::Instance();
    const auto row = [](int level) { return DataConfigLevelG::Row(level); };
    ASSERT_TRUE(buttons.dangradingBtn->IsActiveSelf());
    EXPECT_EQ(buttons.rewardProgressText->GetText(), "1/2");
    EXPECT_FLOAT_EQ(buttons.rewardProgress->FillAmount(), 0.5f);
    EXPECT_TRUE(buttons.equipObj->IsActiveSelf());
    EXPECT_FALSE(buttons.heroDebris->IsActiveSelf());
    const auto equip = DataConfigEquip::Row(row(target)[ConfigLevelGType::ItemID].Int());
    EXPECT_EQ(buttons.infoText->GetText(),
              fmt::format("{}x{}", equip[ConfigEquipType::Item].Text(), row(target)[ConfigLevelGType::Num].Int()));
    EXPECT_EQ(buttons.rankInfoText->GetText(), row(target)[ConfigLevelGType::Rank].Text() +
                                                   row(target)[ConfigLevelGType::RealLevel].Text() + "段位奖励");

    // Claimed, it gives way to the next shard tier on the next frame, and the item is rebuilt.
    RecordManager::SaveRecord("LevelReward", fmt::format("Reward_{}", target), true);
    kit::Run(0.1f);
    EXPECT_EQ(buttons.rewardProgressText->GetText(), fmt::format("1/{}", after - base));
    EXPECT_FALSE(buttons.equipObj->IsActiveSelf());
    EXPECT_TRUE(buttons.heroDebris->IsActiveSelf());
    EXPECT_EQ(buttons.infoText->GetText(),
              fmt::format("{}碎片x{}", SoldierMgr::Instance().GetName(row(after)[ConfigLevelGType::ItemID].Int()),
                          row(after)[ConfigLevelGType::Num].Int()));

    // Nothing left above the player: the preview goes.
    reachLevel(80);
    kit::Run(0.1f);
    EXPECT_FALSE(buttons.dangradingBtn->IsActiveSelf());
}

TEST_F(LobbyFlow, TheMysteryChestButtonsFollowTheShopLockTheCountdownAndTodaysOpenings) {
    EnterLobby();
    LevelSceneBtn& buttons = *LevelSceneBtn::Instance();
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    const auto shown = [&] {
        kit::Run(0.05f);
        return std::pair(buttons.boxBtn1->IsActiveSelf(), buttons.boxBtn2->IsActiveSelf());
    };
    const std::string today = fmt::format("{}_{}", buttons.chestName, UserData::Instance().GetDay());
    // The shop's mystery chest may hold a countdown of that name from before.
    timers.ClearAllCountDown();
    timers.AddCountDownTimer(buttons.chestName, 5400);
    RecordManager::SaveRecord("Shop", "UnLock", false);
    EXPECT_EQ(shown(), std::pair(false, false));
    RecordManager::SaveRecord("Shop", "UnLock", true);
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_THAT(buttons.boxBtn1Text->GetText(), testing::MatchesRegex("01:(30:00|29:5[0-9])"));
    // Two hours off a countdown of an hour and a half: the chest can be opened on the next frame.
    buttons.ADChest3SpeedCallback();
    EXPECT_EQ(shown(), std::pair(false, true));
    RecordManager::SaveRecord("Chest", today, 3);
    EXPECT_EQ(shown(), std::pair(false, true));
    RecordManager::SaveRecord("Chest", today, 4);
    EXPECT_EQ(shown(), std::pair(false, false));
    RecordManager::SaveRecord("Chest", today, 0);
    timers.ClearCountDownTimer(buttons.chestName);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(LobbyFlow, TheSettingsWindowFitsItsVersionAndButtonsToThePlatformAndChannel) {
    EnterLobby();
    ServiceSettings::source = [](const std::string& name) { return name == "contactNumber" ? "123456" : ""; };
    struct Case {
        Platform platform;
        AndroidPlatform channel;
        const char* channelId;
        const char* version;
        bool group, buttons;
    };
    // The iOS case hides its buttons for good, so it comes last.
    for (const Case& c : {
             Case{Platform::Desktop, AndroidPlatform::TOUTIAOJUHE, "XQ", "当前版本号：v1.0.0", true, true},
             Case{Platform::Android, AndroidPlatform::TOUTIAOJUHE, "XQ", "当前版本号：v1.0.0_2", false, true},
             Case{Platform::Android, AndroidPlatform::TOUTIAOJUHE, "chuanshanjia", "当前版本号：v1.0.0_5", false, true},
             Case{Platform::Android, AndroidPlatform::HUAWEI, "douying", "当前版本号：v1.0.0", false, true},
             Case{Platform::Android, AndroidPlatform::PANGLE, "douying", "当前版本号：v1.0.0", true, true},
             Case{Platform::IOS, AndroidPlatform::PANGLE, "douying", "当前版本号：v1.0.0", true, false},
         }) {
        Device::SetIdentity(c.platform);
        AndroidManager::Get().platform = c.channel;
        AndroidManager::Get().channel = c.channelId;
        auto& window = Open<SettingWindow>("SettingWindow");
        EXPECT_EQ(window.versionText->GetText(), c.version) << c.channelId;
        EXPECT_EQ(window.qqinfoObj->IsActiveSelf(), c.group) << c.channelId;
        EXPECT_EQ(window.yinsi->IsActiveSelf(), c.buttons);
        EXPECT_EQ(window.duihuan->IsActiveSelf(), c.buttons);
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    }
}

TEST_F(LobbyFlow, ARenameIsSavedTrimmedAndARefusedOneChangesNothing) {
    EnterLobby();
    auto& window = Open<PlayerNameWindow>("PlayerNameWindow");
    EXPECT_EQ(window.renamText->GetText(), "我");
    for (const char* refused : {"  ", "www.abc.cn", "你是傻逼"}) {
        window.renamText->SetText(refused);
        window.OnClikRename();
        EXPECT_EQ(RecordManager::GetStringRecord("UserName", "Name", ""), "我") << refused;
        EXPECT_THAT(UIManager::OpenWindows(), testing::Contains(&window));
    }
    window.renamText->SetText("  赵子龙 ");
    window.OnClikRename();
    EXPECT_EQ(RecordManager::GetStringRecord("UserName", "Name", ""), "赵子龙");
    EXPECT_EQ(LevelScene::Instance()->nameText->GetText(), "赵子龙");
    EXPECT_THAT(UIManager::OpenWindows(), Not(testing::Contains(&window)));
}

TEST_F(LobbyFlow, ThePagerStaysWithinItsPagesAndADragStopsItsSnap) {
    // Past the lobby's guide, which holds the fight page.
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    EnterLobby();
    LevelScrollView& pager = *LevelScene::Instance()->levelScrollView;
    ScrollView& strip = *pager.scrollRect;
    ASSERT_TRUE(pager.childScrollView);
    int soldierHeaders = 0;
    LevelScene::s_refreshSoldierHeader.Add(this, [&] { ++soldierHeaders; });

    pager.ChangePage(7, true, false);
    kit::Run(1);
    EXPECT_EQ(pager.GetPageNum(), 4);
    EXPECT_FLOAT_EQ(strip.HorizontalPosition(), 1);
    // A long drag toward a later page asks for page 5, which is page 4.
    pager.OnEndDrag({});
    EXPECT_EQ(pager.GetPageNum(), 4);

    pager.ChangePage(3, true, false);
    EXPECT_EQ(soldierHeaders, 1);
    kit::Run(1);
    EXPECT_FLOAT_EQ(strip.HorizontalPosition(), 0.75f);

    // A finger on the strip stops a running snap where it is.
    pager.ChangePage(1, true, false);
    kit::Run(0.05f);
    const float caught = strip.HorizontalPosition();
    EXPECT_GT(caught, 0.25f);
    pager.OnBeginDrag({});
    kit::Run(0.5f);
    EXPECT_FLOAT_EQ(strip.HorizontalPosition(), caught);

    // Reaching the shop lets its own list scroll.
    pager.childScrollView->SetEnabled(false);
    strip.SetHorizontalPosition(0.1f);
    pager.OnEndDrag({});
    EXPECT_EQ(pager.GetPageNum(), 0);
    EXPECT_TRUE(pager.childScrollView->IsEnabled());
    LevelScene::s_refreshSoldierHeader.Remove(this);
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
    kit::Run(0.2f);
    GameEntry::Instance()->StartRoutine(GameEntry::Instance()->RequestTrackingData("id&x=1"));
    kit::Run(0.2f);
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

TEST_F(LobbyFlow, MatchedGamesStayLockedBelowTheirTierAndSaySo) {
    EnterLobby();
    UserData::Instance().SetCurLife(50);
    const auto shows = [](const Object& object) { return object.IsActiveSelf(); };
    const Main* page = Main::Instance();
    EXPECT_EQ(page->matchBtnText->GetText(), "白银5解锁");
    EXPECT_TRUE(shows(page->matchBtnText->Owner()));
    EXPECT_TRUE(shows(*page->matchLockBtn));
    EXPECT_FALSE(shows(*page->matchBtn));
    Main::Instance()->PlayMatchGame();
    kit::Run(0.2f);
    EXPECT_EQ(Stamina(), 50);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
    EXPECT_EQ(std::ranges::count(Inspect::Texts(), "白银5解锁", &VisibleText::text), 2) << "the label and the tip";

    // From the tier that unlocks it the label goes and the button plays.
    UserData::Instance().SetScore(LastStarOf(MatchLevel() - 1) + 1);
    Scenes::LoadNow(ApplicationManager::LevelScene);
    kit::Run(0.5f);
    page = Main::Instance();
    EXPECT_FALSE(shows(page->matchBtnText->Owner()));
    EXPECT_FALSE(shows(*page->matchLockBtn));
    EXPECT_TRUE(shows(*page->matchBtn));
    Main::Instance()->PlayMatchGame();
    EXPECT_EQ(Stamina(), 45);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::GameScene);
}

TEST_F(LobbyFlow, TheDeveloperShortcutsShowOnlyBesideTheDebugButton) {
    const auto reachable = [](const char* handler) {
        return std::ranges::count(Inspect::Controls(), handler, &VisibleControl::handler) > 0;
    };
    constexpr std::array kDeveloperButtons{"OnClickBuff", "OnClickAddDiamond", "OnClickAddStar", "OcClickClear"};
    EnterLobby();
    for (const char* handler : kDeveloperButtons) EXPECT_FALSE(reachable(handler)) << handler;
    // The developers' page gives the right answer.
    LobbySettings::developerHost = "devbox";
    LobbySettings::debugLockWord = "zuqa";
    HttpRequest::AddStandIn("http://devbox", [](const std::string&) { return std::string("zuqa"); });
    Scenes::LoadNow(ApplicationManager::LevelScene);
    kit::Run(0.5f);
    for (const char* handler : kDeveloperButtons) EXPECT_TRUE(reachable(handler)) << handler;
    EXPECT_FALSE(reachable("ChangeSoldier")) << "this build has no soldiers' scene to switch to";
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

// The review prompt is asked for once, by the first lobby at level 5 (stars 21 to 25), and remembered in its record.
TEST_F(LobbyFlow, TheReviewPromptIsMarkedAtLevelFiveOnly) {
    UserData::Instance().SetScore(20);
    EnterLobby();
    EXPECT_FALSE(RecordManager::GetBoolRecord("Commnet", "isShow", false)) << "level 4";
    UserData::Instance().SetScore(21);
    GameEntry::ChangeScene("LevelScene");
    ASSERT_TRUE(kit::RunUntil([] { return LevelScene::Instance() != nullptr; }, 10));
    kit::Run(0.5f);
    EXPECT_TRUE(RecordManager::GetBoolRecord("Commnet", "isShow", false)) << "level 5";

    // Marked once, the prompt is not asked again: a later lobby start leaves its record as it lies on disk.
    kit::Run(0.1f);
    const std::string file = PathTool::GetAbsolutePath(ResLoadLocation::Persistent, "Record/Commnet.json");
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0) << file;
    GameEntry::ChangeScene("LevelScene");
    ASSERT_TRUE(kit::RunUntil([] { return LevelScene::Instance() != nullptr; }, 10));
    kit::Run(0.5f);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the marked prompt was asked and marked again";
}

// The offline gold is offered by a lobby that starts after more than ten minutes away, and on a return to the lobby
// after more than five.
TEST_F(LobbyFlow, TheOfflineWindowWaitsForItsAbsence) {
    EnterLobby();
    const auto offered = [] { return UIManager::GetUI("OfflineRewardWindow") != nullptr; };
    for (const auto& [away, shown] : {std::pair{595.0, false}, {605.0, true}}) {
        UIManager::CloseAllUI();
        GameData::Instance().OfflineTime = away;
        GameEntry::ChangeScene("LevelScene");
        ASSERT_TRUE(kit::RunUntil([] { return LevelScene::Instance() != nullptr; }, 10));
        kit::Run(1);
        EXPECT_EQ(offered(), shown) << "a lobby start after " << away << " s";
    }
    auto* window = dynamic_cast<OfflineRewardWindow*>(UIManager::GetUI("OfflineRewardWindow"));
    ASSERT_NE(window, nullptr);
    // The plain claim pays the ten whole minutes of income once; the advert's double is another test's.
    UserData& user = UserData::Instance();
    const double tenMinutes = 10 * user.GetOfflineMinutesCoin();
    const double gold = user.GetCoin();
    const kit::MoneyLog money;
    window->OnClickGetOfflineReward();
    kit::Run(2);
    EXPECT_NEAR(static_cast<double>(money.Paid(OutputWay::Offline, kit::Money::Gold)), tenMinutes, 1);
    EXPECT_NEAR(user.GetCoin() - gold, tenMinutes, 1e-6 * tenMinutes);
    for (const auto& [away, shown] : {std::pair{295, false}, {305, true}}) {
        UIManager::CloseAllUI();
        kit::Run(0.5f);
        Presence::Leave();
        Clock::Advance(away);
        Presence::Return();
        kit::Run(2);
        EXPECT_EQ(offered(), shown) << "a return after " << away << " s";
    }
}

// Without a time host the clock is the device's, which the player may set at will. Set back and forward again, it
// measures only the time really away: the moment kept is the latest stored or seen while playing.
TEST_F(LobbyFlow, AClockSetBackAndForthMeasuresOnlyTheTimeReallyAway) {
    EnterLobby();
    const GameData& data = GameData::Instance();
    const auto returnAfter = [](double seconds) {
        Presence::Leave();
        Clock::Advance(seconds);
        Presence::Return();
        kit::Run(2);
    };
    // Left, back three hours, played, left again, and forward to two minutes after the first leave.
    returnAfter(-10800);
    returnAfter(10800 + 120 - 2);
    EXPECT_NEAR(data.OfflineTime, 120, 3);
    // An hour forward while playing, then back, then left for two minutes past the latest moment seen.
    Clock::Advance(3600);
    kit::Run(1.5f);
    Clock::Advance(-3600);
    returnAfter(3600 + 120);
    EXPECT_NEAR(data.OfflineTime, 120, 3);
    EXPECT_EQ(UIManager::GetUI("OfflineRewardWindow"), nullptr);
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
