// The daily task window, the gift codes and the sign-in, in the showroom scene.

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/DaytastWindow.h"
#include "economy/RewardManager.h"
#include "economy/SigninWindow.h"
#include "economy/TimedGifts.h"
#include "engine/base/Console.h"
#include "engine/gui/Inspect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "lobby/LevelSceneFX.h"
#include "ui/UIManager.h"

#include "economy/ShowroomFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

class Daily : public ShowroomFixture {
public:
    static int Task(const std::string& key) { return RecordManager::GetIntRecord("daytast", key, 0); }
};

TEST_F(Daily, ATaskPaysOnceWhicheverWayItIsClaimed) {
    RecordManager::SaveRecord("daytast", "tast2", 1);
    RecordManager::SaveRecord("daytast", "tast3", 1);
    auto& window = Open<DaytastWindow>();
    window.FlipDouble(2);
    window.Claim(2);
    window.Claim(2);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 10);
    EXPECT_EQ(Task("nengliang"), 20);
    EXPECT_EQ(Task("tast2"), 2);
    // The advert option is the default; on a desktop the advert pays inside the request.
    window.Claim(3);
    window.Claim(3);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 40);
    EXPECT_EQ(Task("nengliang"), 80);
    EXPECT_EQ(Task("tast3"), 2);
    // An open task pays nothing.
    window.Claim(4);
    EXPECT_EQ(Task("nengliang"), 80);
    kit::Run(0.5f);
}

TEST_F(Daily, TheTriplingOptionStandsOnlyBesideATaskToClaim) {
    for (const auto& [task, state] : {std::pair{"tast2", 0}, {"tast3", 1}, {"tast4", 2}})
        RecordManager::SaveRecord("daytast", task, state);
    auto& window = Open<DaytastWindow>();
    kit::Run(1);
    std::set<std::string> handlers;
    for (const VisibleControl& control : Inspect::Controls()) handlers.insert(control.handler);
    ASSERT_TRUE(handlers.contains("lingqu3"));
    EXPECT_TRUE(handlers.contains("gou3"));
    // Beside a task not done or already claimed, a ticked box would read as done.
    EXPECT_FALSE(handlers.contains("gou2"));
    EXPECT_FALSE(handlers.contains("gou4"));
    // The claim plays an advert only while tripling is ticked, and only then shows the advert's mark.
    const Object* mark = window.lingqubtn[2]->FindDescendant("Icon");
    ASSERT_NE(mark, nullptr);
    for (const bool tripled : {true, false, true}) {
        EXPECT_EQ(window.isdouble[2], tripled);
        EXPECT_EQ(mark->IsActive(), tripled);
        window.gou3();
        kit::Run(0.1f);
    }
}

// The bar's chests open at 120, 210 and 300 points, each once a day; a point short opens nothing.
TEST_F(Daily, AnActivityChestNeedsItsPointsAndOpensOnceADay) {
    const struct {
        int chest, points;
        const char* flag;
    } chests[] = {{0, 120, "muxiang"}, {1, 210, "jinxiang"}, {2, 300, "zixiang"}};
    for (const auto& c : chests) {
        UIManager::CloseAllUI();
        kit::Run(0.5f);
        RecordManager::SaveRecord("daytast", "nengliang", c.points - 1);
        auto& window = Open<DaytastWindow>();
        const int opened = Task("kaixiangzi");
        window.TakeChest(c.chest);
        kit::Run(0.2f);
        EXPECT_FALSE(RecordManager::GetBoolRecord("daytast", c.flag, false)) << c.points;
        EXPECT_EQ(UIManager::GetUI("TreasureChestWindow"), nullptr) << c.points;

        RecordManager::SaveRecord("daytast", "nengliang", c.points);
        window.RefreshView();
        window.TakeChest(c.chest);
        window.TakeChest(c.chest);
        kit::Run(0.2f);
        EXPECT_TRUE(RecordManager::GetBoolRecord("daytast", c.flag, false)) << c.points;
        EXPECT_NE(UIManager::GetUI("TreasureChestWindow"), nullptr) << c.points;
        EXPECT_EQ(Task("kaixiangzi"), opened + 1) << c.points;
    }
}

/// The lobby with nothing open over it: the tips banner shows only there.
void EnterLobby() {
    Scenes::LoadNow(ApplicationManager::LevelScene);
    kit::Run(0.5f);
    UIManager::CloseAllUI();
}

TEST_F(Daily, EachCheckShowsTheProgressThatChangedAndATaskReachedOnlyOnce) {
    DayTaskManager::Instance(); // it last saw the empty record
    EnterLobby();
    // The banner shows each queued tip for two and a half seconds, then closes.
    const auto shownTips = [] {
        std::vector<std::string> tips;
        for (int shown = 0; shown < 8; ++shown) {
            auto* window = UIManager::GetUI<DayTaskTipsWindow>();
            if (!window) break;
            tips.push_back(window->titleTxt->GetText() + " " + window->proTxt->GetText());
            kit::Run(2.5f);
        }
        return tips;
    };
    struct Check {
        int matches, firsts;
        std::vector<std::string> tips;
        std::array<int, 2> states; ///< of tasks 2 and 3
    };
    // A first day's win, then two more matches with another first place, then a fourth match.
    for (const Check& c : {Check{1, 1, {"完成对战 1/3", "获得1次第1名 1/1"}, {0, 1}},
                           Check{3, 2, {"完成对战 3/3"}, {1, 1}}, Check{4, 2, {}, {1, 1}}}) {
        RecordManager::SaveRecord("daytast", "duizhan", c.matches);
        RecordManager::SaveRecord("daytast", "diyiming", c.firsts);
        DayTaskManager::Instance().CheckTaskProgress();
        EXPECT_EQ(shownTips(), c.tips) << c.matches << " matches";
        EXPECT_EQ(Task("tast2"), c.states[0]) << c.matches << " matches";
        EXPECT_EQ(Task("tast3"), c.states[1]) << c.matches << " matches";
    }
    // A claimed task stays claimed, and claimed tasks wait for nobody.
    RecordManager::SaveRecord("daytast", "tast2", 2);
    RecordManager::SaveRecord("daytast", "tast3", 2);
    RecordManager::SaveRecord("daytast", "duizhan", 9);
    DayTaskManager::Instance().CheckTaskProgress();
    EXPECT_EQ(Task("tast2"), 2);
    EXPECT_FALSE(DayTaskManager::Instance().IsFinishTask());
}

TEST_F(Daily, TipsWaitForTheLobbyAndThereForEveryDialogToClose) {
    DayTaskManager& tasks = DayTaskManager::Instance();
    const auto shownTip = [] {
        const auto* window = UIManager::GetUI<DayTaskTipsWindow>();
        return window ? window->titleTxt->GetText() + " " + window->proTxt->GetText() : "";
    };
    // The day's login tip, found on the first scene or in a match, is kept for the lobby, and there it waits for the
    // day's sign-in that the lobby opens as it starts.
    tasks.Reset();
    kit::Run(0.5f);
    EXPECT_EQ(shownTip(), "");
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    Scenes::LoadNow(ApplicationManager::LevelScene);
    kit::Run(0.5f);
    ASSERT_NE(UIManager::GetUI<SigninWindow>(), nullptr);
    EXPECT_EQ(shownTip(), "");
    UIManager::CloseUIWindow<SigninWindow>();
    kit::Run(0.1f);
    EXPECT_EQ(shownTip(), "每日登录 1/1");
    kit::Run(3);

    // A dialog opened during a tip holds the tips after it.
    RecordManager::SaveRecord("daytast", "duizhan", 1);
    RecordManager::SaveRecord("daytast", "diyiming", 1);
    tasks.CheckTaskProgress();
    EXPECT_EQ(shownTip(), "完成对战 1/3");
    UIManager::OpenUIWindow<SigninWindow>();
    kit::Run(3);
    EXPECT_EQ(shownTip(), "");
    UIManager::CloseUIWindow<SigninWindow>();
    kit::Run(0.1f);
    EXPECT_EQ(shownTip(), "获得1次第1名 1/1");
    kit::Run(3);

    // The match's gold flies in as the lobby starts, and its task tip comes with it. The fly-in's touch mask goes
    // before the last coins land in the top bar, which the banner would cover: the tip waits for them.
    ASSERT_EQ(shownTip(), "");
    LevelSceneFX& coins = *LevelSceneFX::Instance();
    coins.ShowGold(5000, OutputWay::BattleFinish);
    RecordManager::SaveRecord("daytast", "duizhan", 2);
    tasks.CheckTaskProgress();
    kit::Run(1.7f);
    ASSERT_EQ(UIManager::GetUI("UIMaskWindow"), nullptr);
    ASSERT_GT(LevelSceneFX::Unshown(true), 0);
    EXPECT_EQ(shownTip(), "");
    for (float t = 0; t < 5 && LevelSceneFX::Unshown(true) > 0; t += 0.1f) kit::Run(0.1f);
    ASSERT_EQ(LevelSceneFX::Unshown(true), 0);
    EXPECT_EQ(shownTip(), "完成对战 2/3");
}

TEST_F(Daily, ASecondFirstPlaceFoundAtOnceQueuesNoTipButStillCounts) {
    DayTaskManager::Instance();
    RecordManager::SaveRecord("daytast", "diyiming", 2);
    DayTaskManager::Instance().CheckTaskProgress();
    EXPECT_EQ(UIManager::GetUI<DayTaskTipsWindow>(), nullptr);
    EXPECT_EQ(Task("tast3"), 1);
    EXPECT_TRUE(DayTaskManager::Instance().IsFinishTask());
}

TEST_F(Daily, TheSigninCardsShowTheWeekOfTheClaimsAndTodaysCard) {
    struct Case {
        int claimed;
        bool today;
        int firstRow;
        int todaysCard;         ///< 1 to 7
        std::vector<int> taken; ///< cards marked "已领取"
    };
    for (const Case& c : {Case{0, false, 1, 1, {}}, Case{7, true, 1, 7, {1, 2, 3, 4, 5, 6}}, Case{7, false, 8, 1, {}},
                          Case{30, false, 22, 3, {1, 2}}}) {
        const std::string at = fmt::format("{} claimed{}", c.claimed, c.today ? ", today too" : "");
        RecordManager::SaveRecord("SigninDdy", "Day", c.claimed);
        RecordManager::SaveRecord("SigninDdy", UserData::Instance().GetDay(), c.today);
        auto& window = Open<SigninWindow>();
        ASSERT_EQ(window.signinObjList.size(), 7u);
        for (int card = 1; card <= 7; ++card) {
            const SigninObj& shown = *window.signinObjList[static_cast<std::size_t>(card - 1)];
            const auto row = DataConfigSignin::Row(c.firstRow + card - 1);
            EXPECT_EQ(shown.m_num, row[ConfigSigninType::Num].Int()) << at << ", card " << card;
            const bool isToday = card == c.todaysCard;
            const bool taken = std::ranges::count(c.taken, card) > 0;
            EXPECT_EQ(shown.rewardFX->IsActiveSelf(), isToday && !c.today) << at << ", card " << card;
            EXPECT_EQ(shown.rewardObj->IsActiveSelf(), taken || (isToday && c.today)) << at << ", card " << card;
            if (taken) {
                EXPECT_EQ(shown.rewardText->GetText(), "已领取") << at << ", card " << card;
            }
            if (isToday) {
                if (c.today) {
                    EXPECT_EQ(shown.rewardText->GetText(), "今日已领取") << at;
                }
                EXPECT_EQ(GameData::Instance().m_SigninNum, shown.m_num) << at;
            }
        }
        EXPECT_EQ(window.rewardObj->IsActiveSelf(), !c.today) << at;
        EXPECT_EQ(window.videoRewardObj->IsActiveSelf(), !c.today) << at;
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    }
}

TEST_F(Daily, ACodeUsesUpOnlyThePackThatPays) {
    struct Case {
        const char* code;
        std::array<bool, 3> redeemed;
        int pack;
    };
    const std::array<std::vector<std::string>, 3> lists{
        std::vector<std::string>{"kez274"}, std::vector<std::string>{"both", "two"}, std::vector<std::string>{"both"}};
    for (const Case& c : {Case{"both", {false, false, false}, 3}, Case{"both", {false, false, true}, 2},
                          Case{"two", {false, true, false}, 0}, Case{"", {false, false, false}, 0},
                          Case{"KEZ274", {false, false, false}, 0}, Case{"kez274", {false, false, false}, 1}})
        EXPECT_EQ(RedeemingPack(c.code, lists, c.redeemed), c.pack) << c.code;
}

TEST_F(Daily, AGiftCodePaysItsPackOnce) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto& window = Open<DuihuanWindow>();
        window.iputid->SetText("qdrom");
        window.okget();
        kit::Run(0.5f);
    }
    EXPECT_EQ(UserData::Instance().GetCoin(), 10000);
    EXPECT_EQ(RecordManager::GetIntRecord("DUIHAN", "DUIHAN1", 0), 1);
    EXPECT_EQ(RecordManager::GetIntRecord("DUIHAN", "DUIHAN2", 0), 0);
}

} // namespace
} // namespace game
