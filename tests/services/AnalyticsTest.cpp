/*
 * Drives the analytics, app-log and action-line services directly and compares the outgoing text
 * with literal strings. Input comes from the arguments and from saved records, the profile and the
 * simulated clock, so a test prepares those before it sends. Results come back through the
 * fixture's `calls` list, except for the action lines, which are read from `lastLine`. Because
 * `calls` keeps growing, tests clear it between a setup or earlier send and the send they judge.
 * JSON is compared as text, so property order and number format are part of what is checked.
 */
#include "core/persistence/RecordManager.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "engine/platform/Preferences.h"
#include "services/AliyunLog.h"
#include "services/DataPlayer.h"
#include "services/SensorsManager.h"
#include "services/ServiceFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Analytics = ServiceFixture;

SensorsManager& Sensors() {
    return SensorsManager::Get();
}

TEST_F(Analytics, EventsCarryTheirFixedProperties) {
    // The day string becomes part of the record keys, so the seeded counts belong to the simulated
    // today. The 4 stored under "BattleNum_2" is what the Activity2 row later reports as
    // battleTime.
    const std::string day = UserData::Instance().GetDay();
    RecordManager::SaveRecord("BattleInfo", "BattleNum_" + day, 3);
    RecordManager::SaveRecord("BattleInfo", "AddBattleNum_" + day, 2);
    RecordManager::SaveRecord("Activity" + day, "BattleNum_2", 4);
    // Each row holds a send, the event name to look for and its full property JSON. In the pvp row
    // the strengths lose their fraction instead of being rounded: 1234.9 becomes 1234 and 99.5
    // becomes 99.
    const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
        {[] { Sensors().ObtainMoney(OutputWay::ShopAdGem, 50, "钻石"); }, "get_coins",
         R"({"coin_type":"钻石","coin_num":50,"coin_left":0.0,"method":"免费钻石","method_type":"广告"})"},
        {[] { Sensors().ObtainMoney(OutputWay::ShopAdDebris, 7, "金币"); }, "get_coins",
         R"({"coin_type":"金币","coin_num":7,"coin_left":0.0,"method":"","method_type":""})"},
        {[] { Sensors().CostMoney(ConsumeWay::AddLife, 20, "钻石"); }, "cost_coins",
         R"({"coin_type":"钻石","coin_num":20,"coin_left":0.0,"method":"购买体力","method_type":"购买体力"})"},
        {[] { Sensors().ObtainItems("吕布碎片", 2, OutputWay::PvP); }, "get_items",
         R"({"item_name":"吕布碎片","item_type":"吕布碎片","item_num":2,"method":"大哥pk","method_type":"pvp对战"})"},
        {[] { Sensors().CostItems("吕布碎片", 10, ConsumeWay::GeneralUnLock); }, "cost_items",
         R"({"item_name":"吕布碎片","item_type":"吕布碎片","item_num":10,"method":"武将解锁","method_type":"武将解锁"})"},
        {[] { Sensors().PvPBattle(1234.9f, 99.5f, false, "典韦", "吕布"); }, "pvp",
         R"({"total_strength":1234,"enemy_strength":99,"result":"fail","battleTime":13,"my_hero_1":"典韦","he_hero_1":"吕布"})"},
        {[] { Sensors().ActivityLog(GameType::Activity2, 95, 1, true, 17); }, "activity",
         R"({"duration":95,"battleTime":4,"rank":1,"kill_num":17,"result":"success","activity_name":"神兽养殖"})"},
        {[] { Sensors().GetTaskLog(7, 20); }, "active", R"({"active_num":20,"total_active_num":0,"task_name":""})"},
        {[] { Sensors().Guide(12, "点击对战"); }, "guide", R"({"guide_id":12,"guide_name":"点击对战"})"},
        {[] { Sensors().TotalOnlineTime(60); }, "play_session", R"({"duration":60})"},
        {[] { Sensors().StartPlay("草原", 3); }, "start_play",
         R"({"ectype_name":"草原_3","ectype_id":3,"hero_name":"典小韦","hero_level":1})"},
        {[] { Sensors().ReYunActivation(); }, "reyun_activation", "{}"},
    };
    for (const auto& [send, event, expected] : cases) {
        // Several rows send the same event name. Without this clear, the second get_coins row
        // would find two events and Properties would return "2 events" instead of JSON.
        calls.clear();
        send();
        EXPECT_EQ(Properties(event), expected) << event;
    }
    // The Default ways and the advert types ADFail and None produce no event at all, not an event
    // with empty names.
    calls.clear();
    Sensors().ObtainMoney(OutputWay::Default, 5, "金币");
    Sensors().CostMoney(ConsumeWay::Default, 5, "金币");
    Sensors().ShowADButtonClick(ADType::ADFail);
    Sensors().ShowADButtonClick(ADType::None);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Analytics, TheAdvertFunnelScalesTheEcpmAndRemembersTheClick) {
    // A positive ecpm is divided by 100, and earnings are a further thousandth of that: 250 gives
    // 2.5 and 0.0025. A negative value passes through unscaled, so -5 stays -5.0, and its earnings
    // are held at zero.
    const std::tuple<double, const char*> cases[] = {{0, R"("ecpm":0.0,"earnings":0.0)"},
                                                     {-5, R"("ecpm":-5.0,"earnings":0.0)"},
                                                     {250, R"("ecpm":2.5,"earnings":0.0025)"}};
    for (const auto& [ecpm, expected] : cases) {
        calls.clear();
        Sensors().AdButtonShow("NetA", "901", ecpm);
        EXPECT_THAT(Properties("ad_show"), HasSubstr(expected)) << ecpm;
    }
    // The clicked round runs first on purpose: the second round then also proves that a remembered
    // click does not leak into the next advert.
    for (const bool clicked : {true, false}) {
        Sensors().ShowADButtonClick(ADType::ADLife);
        if (clicked) Sensors().AdShowClick();
        calls.clear();
        Sensors().AdShowEnd("success", "NetA");
        // The position of ad_click depends on the path. A click puts it before ad_platform, while
        // an advert without one gets the false value after result. Doubled braces are fmt's escape
        // for literal ones.
        EXPECT_EQ(Properties("ad_show_end"),
                  fmt::format(R"({{"ad_position_type":"免费体力","ad_position":"免费体力",{}"ad_platform":"NetA",)"
                              R"("result":"success"{}}})",
                              clicked ? R"("ad_click":true,)" : "", clicked ? "" : R"(,"ad_click":false)"));
    }
}

TEST_F(Analytics, TheEndOfAMatchCountsItsStarsWithinTheTierRange) {
    // The total is capped while the reported gain is not: 439 stars and first place give exp 3,
    // yet total_exp stops at 440 instead of 442. Rank 12 earns 1 star from zero but costs 2 at
    // 301, and that loss may drop the total below 300, to 299.
    const std::tuple<int, int, const char*> cases[] = {{439, 1, R"("exp":3,"total_exp":440)"},
                                                       {0, 12, R"("exp":1,"total_exp":1)"},
                                                       {301, 12, R"("exp":-2,"total_exp":299)"}};
    for (const auto& [stars, rank, expected] : cases) {
        // EndPlay starts from the saved star count, so it is written anew for each row; otherwise
        // the total would build on the row before.
        RecordManager::SaveRecord("GameData", "GameStar", stars);
        calls.clear();
        Sensors().EndPlay("草原", 0, "fail", 180, rank, 3);
        EXPECT_THAT(Properties("end_play"), HasSubstr(expected)) << stars;
    }
}

TEST_F(Analytics, TheSignInDayCountsFromTheFirstSignIn) {
    // Overrides the true that the fixture sets. In this state the event still goes out with day 1,
    // but no first day is stored; the "(absent)" default tells a missing record from an empty one.
    GameData::Instance().initGameTime = false;
    Sensors().SignInLog();
    EXPECT_EQ(Properties("sign_in"), R"({"account":0,"signin_day":1})");
    EXPECT_EQ(RecordManager::GetStringRecord("SigninDdy", "FirstDay", "(absent)"), "(absent)");

    // With the flag on, the first sign-in stores its date, written without zero padding, and
    // counts as day 1.
    GameData::Instance().initGameTime = true;
    RecordManager::SaveRecord("SigninDdy", "Day", 1);
    calls.clear();
    Sensors().SignInLog();
    EXPECT_EQ(Properties("sign_in"), R"({"account":1,"signin_day":1})");
    EXPECT_EQ(RecordManager::GetStringRecord("SigninDdy", "FirstDay", ""), "2026_12_8");

    // Moves the clock 25 whole days. Counting is inclusive, so the stored first day plus 25 gives
    // signin_day 26, while account stays at 1 because the "Day" record is untouched.
    Clock::Advance(25 * 24 * 3600);
    calls.clear();
    Sensors().SignInLog();
    EXPECT_EQ(Properties("sign_in"), R"({"account":1,"signin_day":26})");
}

TEST_F(Analytics, TheAttributionAnswerIsReportedAndRemembered) {
    // Only three keys are supplied. The others must still appear as empty strings, and "organic"
    // is translated to the channel name 自然量.
    Sensors().ReYunCallBackData({{"result", "organic"}, {"spreadname", "s"}, {"planid", "7"}});
    EXPECT_EQ(Properties("reyun_callback"),
              R"({"result":"organic","ry_spreadname":"s","ry_channel":"自然量","ry_clicktime":"","ry_ua":"",)"
              R"("ry_uip":"","ry_planid":"7","ry_groupid":"","ry_creativeid":""})");
    // The profile update follows the tracked event, so it is the last call. It carries just the
    // channel, spread name and the three ids, without the result, click time, ua or uip.
    EXPECT_EQ(calls.back().ToJson(),
              R"({"target":"analytics","name":"profileSet","arguments":[],"properties":{"ry_channel":"自然量",)"
              R"("ry_spreadname":"s","ry_planid":"7","ry_groupid":"","ry_creativeid":""}})");
    EXPECT_TRUE(RecordManager::GetBoolRecord("UserData", "ReYunCallBack", false));
}

TEST_F(Analytics, TheProfileNamesTheWornItemsAndTheFilledSkillSlots) {
    UserData& user = UserData::Instance();
    // Positions count from zero but property names from one, so positions 0 and 2 become skill_1
    // and skill_3. The empty middle slot is left out entirely, whereas an unworn helmet is sent as
    // an empty string.
    user.SetSkillByPos(0, 1);
    user.SetSkillByPos(2, 1);
    EquipData::Instance().AddEquip(7, 1, OutputWay::Default);
    EquipData::Instance().WearEquip(7);
    RecordManager::SaveRecord("UserData", "deviceId", std::string("dev-1"));
    // Drops whatever the setup above may have sent, so the count of one below covers
    // SetUserProperties alone.
    calls.clear();
    Sensors().SetUserProperties();
    ASSERT_EQ(calls.size(), 1);
    const std::string profile = ToJson(calls[0].properties);
    EXPECT_THAT(profile, HasSubstr(R"("reyun_id":"dev-1","level":1,)"));
    EXPECT_THAT(profile, HasSubstr(R"("gold_left":0,"skill_1":"疾跑","skill_3":"疾跑","equip_weapoon":"旋风斧",)"
                                   R"("equip_helmet":"",)"));
    // The match stops right after the strength key, which leaves its computed value open.
    EXPECT_THAT(profile, HasSubstr(R"("hero_name":"典小韦","strength":)"));
    EXPECT_THAT(profile, HasSubstr(R"("platform_type":"安卓","package_name":"com.quarlin.battle"})"));

    calls.clear();
    Sensors().Login(2.5f);
    // The shared properties are registered before the login event is tracked, and the check on
    // calls[0] below relies on that order.
    EXPECT_THAT(Names(),
                ElementsAre("analytics registerSuperProperties", "analytics track", "bridge trackInstallationGAID"));
    EXPECT_EQ(ToJson(calls[0].properties),
              R"({"level":1,"reyun_id":"dev-1","platform_type":"安卓","app_name":"Kestrova"})");
}

TEST_F(Analytics, ThePublishersChannelHasNoCollector) {
    Bridge().platform = AndroidPlatform::CORVANE;
    // The fixture has already set up the services, so Init must run again after the platform
    // changes for the new channel to take effect.
    SensorsManager::Init();
    Sensors().TotalOnlineTime(60);
    Sensors().SetUserProperties();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Analytics, AppLogEventsSendTheirPairsAsJson) {
    DataPlayer& player = DataPlayer::Get();
    // Arguments after the event name are read as key and value pairs. A pair with an empty key is
    // dropped with its value, so "x" vanishes from gt_treasure. Pair values stay strings, while
    // the duration of gt_end_play is a JSON number.
    const std::tuple<std::function<void()>, const char*> cases[] = {
        {[&] { player.Event("gt_supply", "isdouble", "true", "isGet", "true", "time", "At noon"); },
         R"(gt_supply {"isdouble":"true","isGet":"true","time":"At noon"})"},
        {[&] { player.Event("ClickAD"); }, "ClickAD {}"},
        {[&] { player.Event("gt_treasure", "num", "3", "", "x", "time", "9"); },
         R"(gt_treasure {"num":"3","time":"9"})"},
        {[&] { player.EndPlayEventWithName("MainGame_3", "success", 95); },
         R"(gt_end_play {"ectype_name":"MainGame_3","result":"success","duration":95})"},
    };
    for (const auto& [send, expected] : cases) {
        calls.clear();
        send();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(fmt::format("{} {}", std::get<std::string>(calls[0].arguments[0]),
                              std::get<std::string>(calls[0].arguments[1])),
                  expected);
    }

    // The click stores the advert details that later show events send. Two shows in a row must
    // carry equal arguments, so sending one does not use the details up.
    player.AdClickEventWithADType("RewardVideo", "ADLife", "");
    calls.clear();
    player.ADShowEventWithADType();
    player.ADShowEventWithADType();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].arguments, calls[1].arguments);

    // MI stays selected for both events, so the second one shows that this channel is silent on
    // Android too, not just under the iOS identity.
    Bridge().platform = AndroidPlatform::MI;
    Device::SetIdentity(Platform::IOS);
    calls.clear();
    player.Event("ClickAD");
    Device::SetIdentity(Platform::Android);
    player.Event("ClickAD");
    EXPECT_TRUE(calls.empty());
}

TEST_F(Analytics, ActionLinesCarryTheHeaderAndKeepTheFirstRegistrationTime) {
    AliyunLog& log = AliyunLog::Instance();
    UserData::Instance().SetCoin(1234.5);
    log.Adlog(EADstate::click, "ADLife");
    // The action's own fields come first, then the common header with user, times, version and
    // profile figures. On the first line regtime and basetime are equal, and that regtime is saved
    // as text.
    EXPECT_EQ(log.lastLine, "logtype:adlog|adstate:click|adlocaltion:ADLife|userid:stand-in-device|"
                            "regtime:1796691907|basetime:1796691907|versioncode:1.0.0|ranknum:1|star:0|coin:1234.5|"
                            "gem:0|strength:100|");
    EXPECT_EQ(Preferences::GetString("AliyunRegTime"), "1796691907");

    // A minute later basetime has moved by 60, from 1796691907 to 1796691967, while regtime still
    // shows the saved value.
    Clock::Advance(60);
    log.Fightlog(EFightstate::overvideo, 3, 2, 15);
    EXPECT_THAT(log.lastLine, HasSubstr("logtype:fightlog|fightstate:overvideo|mapid:3|matchnum:2|allstar:15|"
                                        "userid:stand-in-device|regtime:1796691907|basetime:1796691967|"));

    log.Proplog(EPropstate::wear, 7, 1);
    EXPECT_THAT(log.lastLine, HasSubstr("logtype:proplog|propstate:wear|propid:7|propnum:1|propnumcount:0|userid:"));
    log.HeroLog(EMHeroState::levelup, CharacterProfession::LB);
    EXPECT_THAT(log.lastLine, HasSubstr("logtype:dagelog|type:levelup|dagenum:1|dagetype:LB|dagelev:1|dageadv:0|"));
    // Action lines do not pass through the recorded outside calls, which is why the checks above
    // read lastLine.
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace game
