/*
 * Drives rewarded adverts from the request, through the reports of the platform, to the payout,
 * and checks that a verified show pays once and an unverified one pays nothing. The manager's
 * adType holds the reward that is pending and isClickAdBtn the lock against further clicks; a
 * payout clears both. The default fixture takes its reports as text through NativeMessages, the
 * iOS cases use a listener or GDTAgent messages, and the desktop pays inside the request. The
 * fixture records outside calls in calls, and RunSeconds lets delayed answers and the lock run on.
 */
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "services/GDTAgent.h"
#include "services/NativeMessages.h"
#include "services/ServiceFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

using Adverts = ServiceFixture;

struct DesktopAdverts : ServiceFixture {
    DesktopAdverts() : ServiceFixture(Platform::Desktop) {}
};
struct IosAdverts : ServiceFixture {
    IosAdverts() : ServiceFixture(Platform::IOS) {}
};

// Sends a report as the native side would, its fields split by bars: the event, the network, the
// code id and the figure behind ecpm. Later fields may be left out.
void Report(const std::string& text) {
    NativeMessages::Send("AndroidManager", "OnShowAdCallback", text);
}

TEST_F(Adverts, ARequestIsFollowedThroughTheBridgeToExactlyOnePayout) {
    // The counter must be bound by reference, since it is raised by payouts that come after this
    // line. A copy would stay at 0.
    const int& paid = CountPayouts(ADType::ADChest3AddSpeed);
    EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::ADChest3AddSpeed));
    // The order matters here: the click is reported in full before the bridge is asked to show the
    // advert.
    EXPECT_THAT(Names(), ElementsAre("bridge eventV3", "bridge eventV3", "counter event", "attribution event",
                                     "analytics track", "bridge showAD"));
    EXPECT_EQ(calls[0].ToJson(), R"({"target":"bridge","name":"eventV3","arguments":["ClickAD","{}"]})");
    EXPECT_EQ(calls[1].arguments[1],
              CallValue(R"({"ad_position_type":"ADChest3AddSpeed","ad_position":"","ad_type":"激励视频"})"));
    EXPECT_EQ(calls[2].arguments[0], CallValue("ClickAD_ADChest3AddSpeed"));
    EXPECT_EQ(calls[3].arguments[0], CallValue("event_1"));
    EXPECT_EQ(Properties("ad_button_click"), R"({"ad_position_type":"商城奖励","ad_position":"缩短紫水晶两小时冷却"})");
    EXPECT_EQ(paid, 0);

    RunSeconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Manager().adType, ADType::None);
    EXPECT_FALSE(Manager().isClickAdBtn);
    EXPECT_EQ(UserData::Instance().GetShowADTotalCount(), 1);
    // The shown advert repeats the click's properties and adds the network's; its end adds the result.
    EXPECT_EQ(Properties("ad_show_end"), R"({"ad_position_type":"商城奖励","ad_position":"缩短紫水晶两小时冷却",)"
                                         R"("ad_platform":"StandIn","code_id":"900000001","ecpm":10.0,)"
                                         R"("earnings":0.01,"result":"success","ad_click":false})");

    // A second close, with no new show between, finds the verified report used up.
    Report("closed|StandIn|900000001|1000");
    EXPECT_EQ(paid, 1);
}

TEST_F(Adverts, SkippedFailedClosedOrSilentAdvertsPayNothingAndTheLockLapses) {
    for (const AdvertAnswer answer :
         {AdvertAnswer::skip, AdvertAnswer::fail, AdvertAnswer::close, AdvertAnswer::none}) {
        const int& paid = CountPayouts(ADType::ADLife);
        JavaStandIn::SetAdvertAnswer(answer);
        EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::ADLife));
        // The lock still holds at 4.5 seconds and is gone by 5.5. Each pass has to outlast it, or
        // the next request in the loop would be refused.
        RunSeconds(4.5f);
        EXPECT_EQ(paid, 0) << EnumName(answer);
        EXPECT_TRUE(Manager().isClickAdBtn);
        EXPECT_EQ(Manager().adType, ADType::ADLife);
        RunSeconds(1);
        EXPECT_FALSE(Manager().isClickAdBtn);
    }
    // The calls are not cleared between passes, so this counts all four answers: skip and close
    // each give a show, fail gives its failure, and none adds nothing.
    EXPECT_EQ(Tracked("ad_show").size(), 3) << "two shows and the failure";
}

TEST_F(Adverts, AClickDuringTheLockIsRefusedAndALaterOneReplacesTheType) {
    JavaStandIn::SetAdvertAnswer(AdvertAnswer::none);
    const int& chests = CountPayouts(ADType::ADChest1);
    const int& gold = CountPayouts(ADType::ADBuyGold);
    EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::ADChest1));
    RunSeconds(1);
    // Emptied so that the refused click is seen alone: it must not even send the click events.
    calls.clear();
    EXPECT_FALSE(Manager().ShowRewardVideoAD(ADType::ADBuyGold));
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("广告加载中..."));

    RunSeconds(5);
    EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::ADBuyGold));
    // The reports name no advert type, so the payout goes to the pending one, which the second
    // request has replaced with gold.
    for (const char* report : {"shown|N|1|2", "verify", "closed"}) Report(report);
    EXPECT_EQ(chests, 0);
    EXPECT_EQ(gold, 1);
}

TEST_F(Adverts, ShortReportsNeitherThrowNorLoseAVerifiedPayout) {
    JavaStandIn::SetAdvertAnswer(AdvertAnswer::none);
    const int& paid = CountPayouts(ADType::ADOffline);
    Manager().ShowRewardVideoAD(ADType::ADOffline);
    // Each report here is the bare event. The missing fields are read as empty text and zero, and
    // the payout does not depend on them.
    for (const char* report : {"shown", "clicked", "verify", "closed"}) Report(report);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Properties("ad_show"), R"({"ad_position_type":"双倍奖励","ad_position":"离线回归双倍奖励",)"
                                     R"("ad_platform":"","code_id":"","ecpm":0.0,"earnings":0.0})");

    RunSeconds(6);
    calls.clear();
    Manager().ShowRewardVideoAD(ADType::ADOffline);
    // A figure that is not a number, such as "lots", counts as 0.0 and does not stop the payout.
    for (const char* report : {"shown|NetA|901|lots", "verify|", "closed|NetA"}) Report(report);
    EXPECT_EQ(paid, 2);
    EXPECT_THAT(Properties("ad_show_end"), testing::HasSubstr(R"("ecpm":0.0,"earnings":0.0,"result":"success",)"
                                                              R"("ad_click":false)"));
}

TEST_F(Adverts, APayoutThatFailsStillFreesTheService) {
    AdvertPayouts::Connect(ADType::ADDiamond, [] { throw std::runtime_error("the lobby is gone"); });
    // With adverts off the payout runs inside the request, so its exception reaches the caller and
    // can be caught below.
    DebugSwitches::ADShow = false;
    EXPECT_THROW(Manager().ShowRewardVideoAD(ADType::ADDiamond), std::runtime_error);
    // The pending type, the lock and the verified mark must be cleared even when the payout
    // throws; a lock left set would refuse the next request.
    EXPECT_EQ(Manager().adType, ADType::None);
    EXPECT_FALSE(Manager().isClickAdBtn);
    EXPECT_FALSE(Bridge().isVerifyAd);
}

TEST_F(Adverts, WithTheAdvertSwitchOffTheRewardIsPaidAtOnceAndNothingIsSent) {
    DebugSwitches::ADShow = false;
    const int& paid = CountPayouts(ADType::ADUnlockHero);
    EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::ADUnlockHero));
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Manager().isClickAdBtn);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DesktopAdverts, PayInsideTheRequestAndMakeNoOutsideCall) {
    const int& paid = CountPayouts(ADType::ADWin);
    EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::ADWin));
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Manager().isClickAdBtn);
    // The meal payout sends gt_supply on the default platform, so with the two direct bridge calls
    // it shows that the desktop drops payout events as well as advert ones.
    EXPECT_TRUE(Manager().ShowRewardVideoAD(ADType::Addeat));
    Bridge().InitBattleSDK();
    Bridge().CopyQQ();
    RunSeconds(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Adverts, TheMealDoublePaysAndMarksTheMealOfItsHour) {
    DebugSwitches::ADShow = false;
    // 19:59 still counts as dusk while 20:00 does not, and 14:00 belongs to neither meal.
    const std::tuple<int, int, std::string_view, std::string_view> cases[] = {
        {12, 30, "eat1", "At noon"}, {19, 59, "eat2", "At dusk"}, {14, 0, "", ""}, {20, 0, "", ""}};
    UserData& user = UserData::Instance();
    for (const auto& [hour, minute, flag, time] : cases) {
        Clock::Simulate({2026, 12, 8, hour, minute, 0});
        // Wiping the records clears the meal flags and diamonds of the pass before, so each hour
        // is judged from the same start.
        RecordManager::CleanAllRecord();
        user.SetCurLife(90);
        calls.clear();
        Manager().ShowRewardVideoAD(ADType::Addeat);
        // Diamonds and life are paid at any of these hours; only the meal flag and the supply
        // event depend on the time.
        EXPECT_EQ(user.GetDiamond(), 50) << hour;
        EXPECT_EQ(user.GetCurLife(), 100);
        EXPECT_EQ(RecordManager::GetBoolRecord("eat", "eat1", false), flag == "eat1") << hour;
        EXPECT_EQ(RecordManager::GetBoolRecord("eat", "eat2", false), flag == "eat2") << hour;
        const auto supply = std::ranges::find(calls, CallValue("gt_supply"),
                                              [](const OutsideCall& call) { return call.arguments.at(0); });
        if (!time.empty())
            EXPECT_EQ(supply->arguments[1],
                      CallValue(fmt::format(R"({{"isdouble":"true","isGet":"true","time":"{}"}})", time)));
        else
            EXPECT_EQ(supply, calls.end());
    }
}

TEST_F(Adverts, TheInlinePayoutsWriteTheirRecordsAndTellTheOpenWindows) {
    DebugSwitches::ADShow = false;
    int refreshed = 0;
    AdvertPayouts::dayTasksChanged.Add([&] { ++refreshed; });
    RecordManager::SaveRecord("daytast", "nengliang", 15);
    // Task state 1 can still be claimed and the payout moves it to 2. That state is what stops the
    // second advert, so the energy is 15 + 60 = 75 and not 135.
    RecordManager::SaveRecord("daytast", "tast4", 1);
    Manager().ShowRewardVideoAD(ADType::TaskDouble4);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tast4", 0), 2);
    // A late second advert for the claimed task pays nothing.
    Manager().isClickAdBtn = false;
    Manager().ShowRewardVideoAD(ADType::TaskDouble4);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "nengliang", 0), 75);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 30);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Properties("active"), R"({"active_num":60,"total_active_num":75,"task_name":"招募小弟"})");

    const std::string day = UserData::Instance().GetDay();
    RecordManager::SaveRecord("BattleInfo", "BattleNum_" + day, 5);
    Manager().ShowRewardVideoAD(ADType::AddBattleNum);
    Manager().ShowRewardVideoAD(ADType::AddBattleNum);
    Manager().ShowRewardVideoAD(ADType::RandomTeam);
    // Each advert sets the day's battle count back to 0 and raises the number of added rounds. The
    // default of -1 tells a stored 0 from a record that was never written.
    EXPECT_EQ(RecordManager::GetIntRecord("BattleInfo", "BattleNum_" + day, -1), 0);
    EXPECT_EQ(RecordManager::GetIntRecord("BattleInfo", "AddBattleNum_" + day, -1), 2);
    EXPECT_TRUE(RecordManager::GetBoolRecord("BattleInfo", "GetResetHero_" + day, false));

    // A payout of no type pays nothing, and still frees the service.
    Manager().adType = ADType::None;
    Manager().isClickAdBtn = true;
    Manager().RewardVideoFinishCallBack();
    EXPECT_FALSE(Manager().isClickAdBtn);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 30);
}

TEST_F(IosAdverts, OnlyAVerifiedRewardPaysAndOnlyOnce) {
    const int& paid = CountPayouts(ADType::ADDebris);
    ADManager& manager = Manager();
    // Set by hand because a request on this platform shows nothing. The unpaid close must leave it
    // in place, as the verified round below relies on it without setting it again.
    manager.adType = ADType::ADDebris;
    RewardAdInteractionListener listener(manager);
    listener.OnAdShow();
    listener.OnRewardVerify(false, 1, "reward");
    listener.OnAdClose();
    EXPECT_EQ(paid, 0);

    listener.OnAdShow();
    listener.OnRewardVerify(true, 1, "reward");
    listener.OnAdClose();
    EXPECT_EQ(paid, 1);
    manager.RewardVideoAdCallBack("closed");
    EXPECT_EQ(paid, 1);
    // With the advert SDK unused, as built, a request shows nothing and pays nothing.
    EXPECT_TRUE(manager.ShowRewardVideoAD(ADType::ADDebris));
    EXPECT_EQ(paid, 1);
}

TEST_F(IosAdverts, TheSecondNetworkPaysAfterItsRewardConditionOnce) {
    const int& paid = CountPayouts(ADType::ADDiamond);
    Manager().adType = ADType::ADDiamond;
    // For this network the message name is the event and the text is the advert unit's id.
    const auto send = [](const char* report) { NativeMessages::Send("GDTAgent", report, "unit7"); };
    send("gdt_rewardVideoAdDidClose");
    EXPECT_EQ(paid, 0);
    send("gdt_rewardVideoAdDidRewardEffective");
    // The first close uses up the reward condition, so the second finds nothing to pay.
    send("gdt_rewardVideoAdDidClose");
    send("gdt_rewardVideoAdDidClose");
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(Names(), testing::Contains("counter event").Times(2));

    send("gdt_rewardVideoAdVideoDidLoad");
    EXPECT_TRUE(GDTAgent::Get().dicIsRewardReady.at("unit7"));
    // Readiness is kept per unit id and ends as soon as the advert is about to appear, so a unit
    // must load again before it counts as ready.
    send("gdt_rewardVideoAdWillVisible");
    EXPECT_FALSE(GDTAgent::Get().dicIsRewardReady.at("unit7"));
}

} // namespace
} // namespace game
