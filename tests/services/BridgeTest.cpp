/*
 * Exercises the Android bridge channel by channel: start-up, showing adverts, channel reports,
 * device services and the mediation's callbacks. A test picks a platform and sub-channel on the
 * bridge, calls it, and compares the flattened outside calls in exact order. The platform and
 * sub-channel are plain fields that later calls consult, so they must be set before the call under
 * test. Settings are replaced by a function that echoes the requested name, which makes the
 * expected lines show which setting each channel reads.
 */
#include "core/persistence/RecordManager.h"
#include "engine/scene/Object.h"
#include "services/NativeMessages.h"
#include "services/ServiceFixture.h"
#include "services/ServiceSettings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct AndroidBridge : ServiceFixture {
    AndroidBridge() {
        // A setting comes back as its own name in angle brackets, so "<mi.appId>" in an expected
        // line proves that exactly this key was read. The base constructor has run by now, so the
        // services were initialised before the echo was in place.
        ServiceSettings::source = [](const std::string& name) { return "<" + name + ">"; };
    }

    /// Each call as "target name arguments…".
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const OutsideCall& call : calls) {
            std::string line = call.target + ' ' + call.name;
            // Visits whichever type the argument holds and prints it in fmt's default form, so
            // booleans read true or false. The blank is added even for an empty string, which then
            // shows as a trailing space.
            for (const CallValue& argument : call.arguments)
                line += ' ' + std::visit([](const auto& value) { return fmt::format("{}", value); }, argument);
            lines.push_back(line);
        }
        return lines;
    }
};

// One start-up case: the platform and sub-channel chosen, then the channel name, ordered calls and
// rewarded-video placement that must result.
struct Channel {
    AndroidPlatform platform;
    CorvaneChannel sub;
    const char* channel;
    std::vector<std::string> startUp;
    const char* placement;
};

TEST_F(AndroidBridge, EachChannelStartsItsOwnSdks) {
    // The order inside startUp matters: PANGLE starts attribution last, TOUTIAODULI before the app
    // log. Rows that start the mediation request the location first and use a placement of their
    // own, while the rest keep the general one. HUAWEI's empty list means that no outside call is
    // allowed.
    const Channel channels[] = {
        {AndroidPlatform::PANGLE,
         CorvaneChannel::dujia,
         "taptap",
         {"bridge initAds <android.advertAppId> <pangle.codeId> Brindova",
          "bridge initAppLog <android.appLogId> false taptap", "bridge setPublicProperties Brindova 1.0.0",
          "attribution start <trackingAppKey> taptap false"},
         "<rewardVideoPlacement>"},
        {AndroidPlatform::TOUTIAODULI,
         CorvaneChannel::dujia,
         "taptap",
         {"bridge InitAd <android.advertAppId> <toutiaoduli.codeId>", "attribution start <trackingAppKey> taptap false",
          "bridge initAppLog <android.appLogId> false taptap"},
         "<rewardVideoPlacement>"},
        {AndroidPlatform::TOUTIAOJUHE,
         CorvaneChannel::dujia,
         "iqiyi",
         {"bridge initBattleSDK", "bridge initAppLog <toutiaojuhe.appLogId> false iqiyi",
          "attribution start <toutiaojuhe.trackingAppKey> iqiyi false", "mediation requestLocation",
          "mediation start <toutiaojuhe.appId> <mediation.appKey>"},
         "<toutiaojuhe.placement>"},
        {AndroidPlatform::MI,
         CorvaneChannel::dujia,
         "xiaomi",
         {"bridge initBattleSDK", "bridge initAppLog <mi.appLogId> false xiaomi", "mediation requestLocation",
          "mediation start <mi.appId> <mi.appKey>"},
         "<mi.placement>"},
        {AndroidPlatform::HUAWEI, CorvaneChannel::dujia, "douying", {}, "<rewardVideoPlacement>"},
        {AndroidPlatform::CORVANE,
         CorvaneChannel::dujia,
         "douying",
         {"bridge initChannelSDK", "bridge initAppLog <corvane.appLogId> false corvane_dujia"},
         "<rewardVideoPlacement>"},
        {AndroidPlatform::CORVANE,
         CorvaneChannel::zitou_topon,
         "douying",
         {"bridge initChannelSDK", "bridge initAppLog <corvane.appLogId> true corvane_zitou",
          "mediation requestLocation", "mediation start <mediation.appId> <mediation.appKey>"},
         "<corvane.placement.zitou_topon>"},
        {AndroidPlatform::CORVANE,
         CorvaneChannel::dujia_topon,
         "douying",
         {"bridge initChannelSDK", "bridge initAppLog <corvane.appLogId> true corvane_dujia_topon",
          "mediation requestLocation", "mediation start <corvane.dujia_topon.appId> <corvane.dujia_topon.appKey>"},
         "<corvane.placement.dujia_topon>"},
    };
    for (const Channel& expected : channels) {
        // Every row gets a fresh bridge object, so a channel name or placement left by the
        // previous row cannot satisfy the checks.
        AndroidManager& bridge = Object::Create("AndroidManager").Add<AndroidManager>();
        bridge.platform = expected.platform;
        bridge.corVaneChannel = expected.sub;
        // Clearing after the object is made and configured leaves only the calls of InitBattleSDK
        // to compare.
        calls.clear();
        bridge.InitBattleSDK();
        const std::string name = EnumName(expected.platform) + '/' + EnumName(expected.sub);
        EXPECT_THAT(Lines(), ElementsAreArray(expected.startUp)) << name;
        EXPECT_EQ(bridge.channel, expected.channel) << name;
        EXPECT_EQ(bridge.mPlacementId_rewardvideo_all, expected.placement) << name;
    }
}

TEST_F(AndroidBridge, EachChannelShowsAdvertsItsOwnWay) {
    const std::tuple<AndroidPlatform, CorvaneChannel, std::vector<std::string>> cases[] = {
        {AndroidPlatform::PANGLE, CorvaneChannel::dujia, {"bridge showAD"}},
        {AndroidPlatform::HUAWEI, CorvaneChannel::dujia, {"bridge rewardAdShow"}},
        {AndroidPlatform::TOUTIAODULI, CorvaneChannel::dujia, {"bridge showAD", "attribution event event_1"}},
        {AndroidPlatform::CORVANE, CorvaneChannel::dujia, {"bridge showAD"}},
        // The mediation has nothing ready at first, so the request loads one for the next try; the first load also
        // tells the mediation where its reports go.
        {AndroidPlatform::MI,
         CorvaneChannel::dujia,
         {"mediation isReady P1", "mediation setRewardListener P1", "mediation load P1"}},
        {AndroidPlatform::TOUTIAOJUHE,
         CorvaneChannel::dujia,
         {"attribution event event_1", "mediation isReady P1", "mediation load P1"}},
    };
    JavaStandIn::SetAdvertAnswer(AdvertAnswer::none);
    Bridge().mPlacementId_rewardvideo_all = "P1";
    // These rows share one bridge, unlike the start-up test, and their order counts: MI makes the
    // first mediation load and so registers the listener, which is why TOUTIAOJUHE after it
    // expects no setRewardListener line.
    for (const auto& [platform, sub, expected] : cases) {
        Bridge().platform = platform;
        Bridge().corVaneChannel = sub;
        calls.clear();
        Bridge().ShowAd(ADType::ADLife);
        EXPECT_THAT(Lines(), ElementsAreArray(expected)) << EnumName(platform);
    }
    EXPECT_NE(AndroidManager::callbackListener, nullptr);
}

TEST_F(AndroidBridge, ChannelReportsAndForwardingActOnlyWhereTheyBelong) {
    // Fires all the channel-specific reports in a fixed order, so each run below shows which of
    // them the current platform lets through.
    const auto everyReport = [] {
        AndroidManager& bridge = Bridge();
        bridge.CorvaneEvent("a", "b", "c");
        bridge.Corvaneliucun();
        bridge.GuideEvent("Guid1");
        bridge.LevelEvent("12", "11");
        bridge.MoneyFlowEvent("1", "100", "5", "1");
        bridge.ActionflowEvent("1", "WarriorUp");
        bridge.ShowBanner(true);
        bridge.ExitGame();
        bridge.EventV3("gt_supply", "{}");
    };
    // On the platform the fixture leaves in place, only the app-log forwarding gets through.
    everyReport();
    EXPECT_THAT(Lines(), ElementsAre("bridge eventV3 gt_supply {}"));

    // The saved star count is added by the bridge itself: 37 appears as the first argument of
    // moneyFlowEvent and actionflowEvent, although the callers never pass it.
    RecordManager::SaveRecord("GameData", "GameStar", 37);
    Bridge().platform = AndroidPlatform::CORVANE;
    Bridge().corVaneChannel = CorvaneChannel::zitou_topon;
    calls.clear();
    everyReport();
    EXPECT_TRUE(calls.empty());

    // Changing just the sub-channel opens seven of the nine reports; exitGame and eventV3 remain
    // blocked here.
    Bridge().corVaneChannel = CorvaneChannel::dujia;
    everyReport();
    EXPECT_THAT(Lines(), ElementsAre("bridge corVaneEvent a b c", "bridge showciliu", "bridge guideEvent Guid1",
                                     "bridge levelEvent 12 11", "bridge moneyFlowEvent 37 1 100 5 1",
                                     "bridge actionflowEvent 37 1 WarriorUp", "bridge showBanner true"));

    Bridge().platform = AndroidPlatform::HUAWEI;
    calls.clear();
    everyReport();
    // The trailing space is significant: exitGame is called with one empty string argument.
    EXPECT_THAT(Lines(), ElementsAre("bridge exitGame "));
}

TEST_F(AndroidBridge, DeviceServicesGoThroughTheJavaLayer) {
    // Replaces the echoing source, so that only the contact number has a value and the copied text
    // can be told apart from any other setting.
    ServiceSettings::source = [](const std::string& name) { return name == "contactNumber" ? "123456" : ""; };
    Bridge().CopyQQ();
    EXPECT_EQ(Device::Clipboard(), "123456");
    EXPECT_EQ(Bridge().GetSdkInt(), 33);
    Bridge().TrackInstallation();
    EXPECT_THAT(Lines(), ElementsAre("bridge copyTextToClipboard 123456", "bridge getTextFromClipboard",
                                     "bridge getSDKInt", "bridge trackInstallationGAID"));

    Device::SetIdentity(Platform::Desktop);
    calls.clear();
    // Emptied first, because the text copied on Android would otherwise still be there and let the
    // next check pass without a copy.
    Device::SetClipboard("");
    Bridge().CopyQQ();
    EXPECT_EQ(Device::Clipboard(), "123456");
    // Without Android there is no SDK level to ask for, so the answer is 0 and the Java layer is
    // not called.
    EXPECT_EQ(Bridge().GetSdkInt(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AndroidBridge, TheMediationsRewardedCloseReachesThePayoutAfterAMoment) {
    // This is a reference to the live counter, so later reads see payouts made after this line. A
    // plain int would stay at 0.
    const int& paid = CountPayouts(ADType::ADChest2);
    Manager().adType = ADType::ADChest2;
    ATCallbackListener listener;
    listener.OnRewardedVideoAdPlayStart("unit", "");
    // Closing without a reward must not pay, even after half a second, which is longer than the
    // delay a rewarded close needs.
    listener.OnRewardedVideoAdPlayClosed("unit", false, "");
    RunSeconds(0.5f);
    EXPECT_EQ(paid, 0);
    listener.OnReward("unit", "");
    listener.OnRewardedVideoAdPlayClosed("unit", true, "");
    // The payout is deferred: still 0 directly after the rewarded close, then 1 once an eighth of
    // a second of frames has run.
    EXPECT_EQ(paid, 0);
    RunSeconds(0.125f);
    EXPECT_EQ(paid, 1);
    // Counts exactly two loads over the two closes, wherever they stand among the other calls.
    EXPECT_THAT(Names(), testing::Contains("mediation load").Times(2));
}

} // namespace
} // namespace game
