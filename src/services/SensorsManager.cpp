/*
 * Collects the current state of the player, hero, equipment and stored records into property lists
 * and hands them to the analytics collector. Named events leave through `Track` and profile
 * changes through `SetProfile`, and both ask `Sends` first, so the callers build their properties
 * without knowing whether anything goes out. Values are read at the moment of the call, so a
 * caller that reports a change has to store it first if the event is to show the new value. The
 * advert methods share `adData` and build on each other in the order click, show, optional advert
 * click, end. `SignInLog` and `ReYunCallBackData` also write records, and do so even where nothing
 * is sent.
 */
#include "services/SensorsManager.h"

#include "core/PersistentObject.h"
#include "core/persistence/RecordManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "services/AndroidManager.h"
#include "services/OutsideSdks.h"
#include "services/SensorsLabels.h"
#include "services/ServiceSettings.h"

#include <fmt/format.h>

namespace game {
namespace {

/// Replaces the key's value where it is, or adds it at the end.
void Put(CallProperties& properties, const std::string& key, CallValue value) {
    // A linear search that keeps keys unique: a second `ad_platform` from `AdShowEnd` overwrites
    // the one from `AdButtonShow` instead of standing beside it.
    for (auto& [existing, held] : properties)
        if (existing == key) {
            held = std::move(value);
            return;
        }
    properties.emplace_back(key, std::move(value));
}

bool Has(const CallProperties& properties, const std::string& key) {
    return std::ranges::any_of(properties, [&](const auto& entry) { return entry.first == key; });
}

std::string PlatformType() {
    return Device::IsIOS() ? "iOS" : "安卓";
}

// The text is empty as long as no id has been stored.
std::string DeviceIdRecord() {
    return RecordManager::GetStringRecord("UserData", "deviceId", "");
}

CharacterProfession Hero() {
    return UserData::Instance().GetSelectHero();
}

std::string HeroName() {
    return SoldierMgr::Instance().GetName(Hero());
}

double HeroStrength() {
    return UserData::Instance().GetGeneralFighting(Hero(), true);
}

std::string Outcome(bool won) {
    return won ? "success" : "fail";
}

// Also part of the record keys that count the day's battles, so those counts start anew with each
// new day text.
std::string Day() {
    return UserData::Instance().GetDay();
}

/// Whole days since 1970 of a calendar date.
std::int64_t DayNumber(int year, int month, int day) {
    // The time of day is left out, so the division has no part of a day to drop: 2 January 1970 is
    // 86,400,000 ms and gives 1.
    return CalendarTime{year, month, day}.ToMilliseconds() / (24 * 3600 * 1000LL);
}

/// The date of a day text "2026_12_18"; nothing for any other text.
std::optional<std::int64_t> DayNumberOf(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '_');
    // An empty text fails here too, which is how `SignInLog` notices that no first day is known.
    if (parts.size() != 3) return std::nullopt;
    const auto year = TryParse<int>(parts[0]), month = TryParse<int>(parts[1]), day = TryParse<int>(parts[2]);
    if (!year || !month || !day) return std::nullopt;
    return DayNumber(*year, *month, *day);
}

/// A coin or diamond event's properties: the amount, what is left of it, and where it came from or went.
CallProperties CoinProperties(const std::string& coinType, int num, const Labels& labels) {
    // Only "金币" reads the coin balance; any other type reports the diamonds. The cast gives both
    // branches the type double. The balance is the one at the time of the call, so the caller's
    // order decides whether `num` is already counted in it.
    const UserData& user = UserData::Instance();
    return {{"coin_type", coinType},
            {"coin_num", num},
            {"coin_left", coinType == "金币" ? user.GetCoin() : static_cast<double>(user.GetDiamond())},
            {"method", labels.first},
            {"method_type", labels.second}};
}

} // namespace

SensorsManager& SensorsManager::Get() {
    if (!Instance) Init();
    return *Instance;
}

// Does not look for an existing instance; `Get` makes that test. `hasCollector` is settled here
// from the bridge's platform value, and nothing in this class changes it later, so the platform
// must be known by now.
void SensorsManager::Init() {
    const AndroidPlatform channel = AndroidManager::Get().platform;
    Instance = &CreatePersistentObject("SensorsManager").Add<SensorsManager>();
    Instance->hasCollector = (Device::IsAndroid() || Device::IsIOS()) && channel != AndroidPlatform::CORVANE;
}

std::string SensorsManager::SensorsUrl() {
    return ServiceSettings::Get("analyticsUrl");
}

bool SensorsManager::Sends() const {
    return hasCollector && (Device::IsAndroid() || Device::IsIOS());
}

// The gate for named events. Only the platform's install report goes round it, in
// `TrackAppInstall`.
void SensorsManager::Track(const std::string& eventName, const CallProperties& properties) {
    if (Sends()) Sdks().analytics->Track(eventName, properties);
}

void SensorsManager::SetProfile(const CallProperties& properties) {
    if (Sends()) Sdks().analytics->SetProfile(properties);
}

// The collector gets a snapshot, not a live view: after a change of level or of the stored device
// id, this has to run again before later events carry the new value.
void SensorsManager::SetPublicProperties() {
    if (!Sends()) return;
    Sdks().analytics->RegisterSuperProperties({{"level", UserData::Instance().GetLevel()},
                                               {"reyun_id", DeviceIdRecord()},
                                               {"platform_type", PlatformType()},
                                               {"app_name", std::string(Device::IsIOS() ? "Brindova" : "Kestrova")}});
}

// The public properties are registered first so that the launch event already carries them. The
// test here is for the platform alone and not `Sends`, because on Android the install report goes
// through the bridge even without a collector.
void SensorsManager::Login(float duration) {
    if (!Device::IsAndroid() && !Device::IsIOS()) return;
    SetPublicProperties();
    AppLanuch(duration);
    TrackAppInstall();
}

// The argument is not used: `reyun_id` comes from the stored record, so a new id must be saved
// before this call to be registered.
void SensorsManager::SetLoginId(const std::string&) {
    SetPublicProperties();
}

void SensorsManager::SetUserProperties() {
    // `SetProfile` would drop the result anyway; leaving here spares the record and table lookups.
    if (!Sends()) return;
    const UserData& user = UserData::Instance();
    CallProperties profile{{"reyun_id", DeviceIdRecord()},
                           {"level", user.GetLevel()},
                           {"user_name", user.GetUserName()},
                           {"register_time", user.GetRegisterTime()},
                           {"last_enter", user.GetLastLoginTime()},
                           {"first_ad", RecordManager::GetStringRecord("UserData", "firstShowADTime", "")},
                           {"last_ad", RecordManager::GetStringRecord("UserData", "lastShowADTime", "")},
                           {"total_ad", UserData::Instance().GetShowADTotalCount()},
                           {"stamina_left", user.GetCurLife()},
                           {"gem_left", user.GetDiamond()},
                           {"gold_left", static_cast<std::int64_t>(user.GetCoin())}};
    // Positions count from 0 but keys from 1, so position 0 becomes "skill_1". An empty position
    // adds no key at all, unlike an empty equipment slot below, which sends an empty text.
    for (int slot = 0; slot < UserData::kSkillPositions; ++slot)
        if (const int skill = user.GetSkillByPos(slot); skill != UserData::kNoSkill)
            profile.emplace_back(fmt::format("skill_{}", slot + 1),
                                 DataConfigSkillInfo::Row(skill)[ConfigSkillInfoType::Name].Text());
    // The order must match the equipment positions 1 to 6: position 3 is sent as `slots[2]`,
    // "equip_armor".
    const char* const slots[] = {"equip_weapoon", "equip_helmet", "equip_armor",
                                 "equip_bracer",  "equip_ring",   "equip_necklace"};
    for (int slot = 1; slot <= 6; ++slot) {
        // Zero or less means nothing is worn there, and the table row is looked up only for a real
        // item.
        const int item = EquipData::Instance().GetPosEquip(slot);
        profile.emplace_back(slots[slot - 1],
                             item > 0 ? DataConfigEquip::Row(item)[ConfigEquipType::Item].Text() : std::string());
    }
    profile.emplace_back("hero_name", HeroName());
    profile.emplace_back("strength", HeroStrength());
    profile.emplace_back("platform_type", PlatformType());
    profile.emplace_back("package_name", std::string(Device::IsIOS() ? "com.fennick.battle" : "com.quarlin.battle"));
    SetProfile(profile);
}

// Refreshes just the two hero keys, without rebuilding the whole profile as `SetUserProperties`
// does.
void SensorsManager::SetGeneralProperties() {
    SetProfile({{"hero_name", HeroName()}, {"strength", HeroStrength()}});
}

void SensorsManager::AppLanuch(float duration) {
    const UserData& user = UserData::Instance();
    Track("app_launch", {{"session_duration", static_cast<double>(duration)},
                         {"gold_left", user.GetCoin()},
                         {"gem_left", user.GetDiamond()},
                         {"stamina_left", user.GetCurLife()},
                         {"strength", HeroStrength()},
                         {"is_push", false}});
}

// On Android the bridge is called whatever `Sends` says; on iOS the collector itself reports the
// install, so there it must be present.
void SensorsManager::TrackAppInstall() {
    if (Device::IsAndroid())
        AndroidManager::Get().TrackInstallation();
    else if (Device::IsIOS() && Sends())
        Sdks().analytics->TrackInstall({{"DownloadChannel", std::string("AppStore")}});
}

void SensorsManager::ShowADButtonClick(ADType adType) {
    // A type without labels sends nothing and leaves `adData` as it was.
    if (const auto labels = AdClickLabels(adType)) AdButtonClick(labels->first, labels->second);
}

void SensorsManager::AdButtonClick(const std::string& positionType, const std::string& position) {
    // Assigning the whole list, rather than using `Put`, drops the keys of the previous advert. A
    // leftover `ad_click` would otherwise make `AdShowEnd` report a click that did not happen.
    adData = {{"ad_position_type", positionType}, {"ad_position", position}};
    Track("ad_button_click", adData);
}

void SensorsManager::AdButtonShow(const std::string& adName, const std::string& RitId, double ecpm) {
    Put(adData, "ad_platform", adName);
    Put(adData, "code_id", RitId);
    // A positive `ecpm` is sent divided by 100, and `earnings` is a thousandth of that, the share
    // of a single showing: 2500 gives 25 and 0.025. Zero or a negative value is passed on
    // unchanged with earnings of 0, so -1 stays visible as -1 without counting as a loss.
    Put(adData, "ecpm", ecpm > 0 ? ecpm / 100 : ecpm);
    Put(adData, "earnings", ecpm > 0 ? ecpm / 100000 : 0.0);
    Track("ad_show", adData);
}

// Sends no event; the mark waits in `adData` and goes out with `AdShowEnd`.
void SensorsManager::AdShowClick() {
    Put(adData, "ad_click", true);
}

// Uses the same event name as `AdButtonShow`; the key `ad_type` is set only here.
void SensorsManager::AdShowFail() {
    Put(adData, "ad_type", std::string("激励视频"));
    Track("ad_show", adData);
}

void SensorsManager::AdShowEnd(const std::string& result, const std::string& adName) {
    Put(adData, "ad_platform", adName);
    Put(adData, "result", result);
    // False is filled in only when no click was noted, since an unconditional `Put` would
    // overwrite the true from `AdShowClick`. The list is not cleared afterwards; the next click
    // replaces it.
    if (!Has(adData, "ad_click")) Put(adData, "ad_click", false);
    Track("ad_show_end", adData);
}

// `ectype_name` joins map and level, such as "city_3", in the same form as in `EndPlay`, so the
// start and end of a battle can be matched. The hero's level comes from the same lookup as a
// soldier's.
void SensorsManager::StartPlay(const std::string& mapName, int levId) {
    Track("start_play", {{"ectype_name", fmt::format("{}_{}", mapName, levId)},
                         {"ectype_id", levId},
                         {"hero_name", HeroName()},
                         {"hero_level", UserData::Instance().GetSoldierLevel(Hero())}});
}

void SensorsManager::EndPlay(const std::string& mapName, int levId, const std::string& result, int duration, int rank,
                             int kill_num) {
    const UserData& user = UserData::Instance();
    // The row of the player's current level lists the points for each rank, split by "|". With
    // "30|20|10", rank 2 reads index 1 and gives 20. This runs on every platform, because only
    // `Track` at the end checks whether to send.
    const std::vector<std::string> scores =
        Split(DataConfigLevel::Row(user.GetLevel())[ConfigLevelType::SortScores].Text(), '|');
    // Rank 0 becomes a huge index through the unsigned cast, so `at` throws for it just as for a
    // rank past the end of the list, and no event is sent.
    const int exp = Parse<int>(scores.at(static_cast<std::size_t>(rank - 1)));
    // The battle's points are added to this score for `total_exp`, so the call belongs before they
    // are credited, or they count twice. The sum is held at `kMaxStars` and never falls below 1: 5
    // stars and -20 points give 1.
    const int stars = user.GetScore();
    Track("end_play", {{"ectype_name", fmt::format("{}_{}", mapName, levId)},
                       {"ectype_id", levId},
                       {"result", result},
                       {"duration", duration},
                       {"rank", rank},
                       {"kill_num", kill_num},
                       {"exp", exp},
                       {"total_exp", std::max(1, std::min(kMaxStars, exp + stars))},
                       {"hero_name", HeroName()},
                       {"hero_level", user.GetSoldierLevel(Hero())},
                       {"strength", HeroStrength()}});
}

void SensorsManager::Guide(int Id, const std::string& guideName) {
    Track("guide", {{"guide_id", Id}, {"guide_name", guideName}});
}

// `general_id` is the letter A followed by the hero's enum number, so renumbering
// `CharacterProfession` would change the ids in the collected data.
void SensorsManager::GeneralLevelUp() {
    const CharacterProfession hero = Hero();
    Track("general_levelup", {{"general_id", fmt::format("A{}", static_cast<int>(hero))},
                              {"general_name", HeroName()},
                              {"general_level", UserData::Instance().GetSoldierLevel(hero)}});
}

// The hero's name travels under `soldier_name`, as in `SoldierLevelAwake`, but the stage comes
// from the hero lookup.
void SensorsManager::GeneralAwake() {
    Track("general_awake", {{"soldier_name", HeroName()}, {"quality_af", UserData::Instance().GetHeroStage(Hero())}});
}

void SensorsManager::SoldierLevelUp(CharacterProfession profession) {
    Track("soldier_levelup", {{"soldier_name", SoldierMgr::Instance().GetName(profession)},
                              {"lev_af", UserData::Instance().GetSoldierLevel(profession)}});
}

void SensorsManager::SoldierLevelAwake(CharacterProfession profession) {
    Track("soldier_awake", {{"soldier_name", SoldierMgr::Instance().GetName(profession)},
                            {"quality_af", UserData::Instance().GetSoldierStage(profession)}});
}

void SensorsManager::PvPBattle(float myfighting, float enemyfighting, bool result, const std::string& name1,
                               const std::string& name2) {
    // Taken once so that both counts belong to the same day. With 3 counted fights and 2 bought
    // attempts the event reports 3 + 5 * 2 = 13. The factor 5.0 makes the sum a double, so large
    // counts cannot overflow an int before `Saturate` handles them.
    const std::string day = Day();
    // Each bought attempt stands for a round of five fights.
    const int battles = profile::Saturate(RecordManager::GetCount("BattleInfo", "BattleNum_" + day) +
                                          5.0 * RecordManager::GetCount("BattleInfo", "AddBattleNum_" + day));
    // The casts cut off the fraction of both strengths: 1234.9 is sent as 1234.
    Track("pvp", {{"total_strength", static_cast<int>(myfighting)},
                  {"enemy_strength", static_cast<int>(enemyfighting)},
                  {"result", Outcome(result)},
                  {"battleTime", battles},
                  {"my_hero_1", name1},
                  {"he_hero_1", name2}});
}

void SensorsManager::ActivityLog(GameType type, int duration, int rank, bool result, int killnum) {
    // The distance from `Activity0` serves both as the number in the record key and as the index
    // of the name. It relies on the four activities having consecutive enum values: `Activity2`
    // gives "BattleNum_2" and `kNames[2]`.
    const int activity = static_cast<int>(type) - static_cast<int>(GameType::Activity0);
    CallProperties properties{
        {"duration", duration},
        {"battleTime", RecordManager::GetCount("Activity" + Day(), fmt::format("BattleNum_{}", activity))},
        {"rank", rank},
        {"kill_num", killnum},
        {"result", Outcome(result)}};
    static const char* const kNames[] = {"魔法世界", "暴走行动", "神兽养殖", "老当益壮"};
    // Any other game type still sends the event, just without a name; the range test keeps the
    // index inside the array.
    if (activity >= 0 && activity < 4) properties.emplace_back("activity_name", std::string(kNames[activity]));
    Track("activity", properties);
}

void SensorsManager::SignInLog() {
    // Before the time service has answered there is no day text: then nothing is stored, and it counts as the first
    // day.
    const std::string today = Day();
    std::string first = RecordManager::GetStringRecord("SigninDdy", "FirstDay", "");
    // The first day is written once and then kept, as every later `signin_day` is counted from it.
    if (first.empty() && !today.empty()) {
        RecordManager::SaveRecord("SigninDdy", "FirstDay", today);
        first = today;
    }
    const CalendarTime now = UserData::Instance().GetDateTime();
    const auto firstDay = DayNumberOf(first);
    // Subtracting day numbers works across months and years: from 2026_12_31 to 1 January 2027 is
    // 1. A stored text that is not a date gives 0, like the first day itself.
    const std::int64_t days = firstDay ? DayNumber(now.year, now.month, now.day) - *firstDay : 0;
    // `signin_day` counts calendar days from 1, including those without a sign-in: a first day of
    // 2026_12_18 and a call on 20 December give 3. `account` comes from its own record and is not
    // derived from the dates.
    Track("sign_in", {{"account", RecordManager::GetIntRecord("SigninDdy", "Day", 0)},
                      {"signin_day", static_cast<int>(days + 1)}});
}

// `Default` marks a gain that is not to be reported. Other ways are sent even if they have no
// labels, with empty method texts.
void SensorsManager::ObtainMoney(OutputWay way, int num, const std::string& coinType) {
    if (way == OutputWay::Default) return;
    Track("get_coins", CoinProperties(coinType, num, CoinGainLabels(way)));
}

void SensorsManager::CostMoney(ConsumeWay way, int num, const std::string& coinType) {
    if (way == ConsumeWay::Default) return;
    Track("cost_coins", CoinProperties(coinType, num, CoinCostLabels(way)));
}

void SensorsManager::ObtainItems(const std::string& name, int num, OutputWay way) {
    if (way == OutputWay::Default) return;
    const Labels labels = ItemGainLabels(way);
    Track("get_items", {{"item_name", name},
                        {"item_type", name},
                        {"item_num", num},
                        {"method", labels.first},
                        {"method_type", labels.second}});
}

// Only two ways have a text here; the others send an empty one, used for both method keys. "武将升级"
// equals the label `CoinCostLabels` gives for `GeneralUp`, so the coins and items of a hero
// upgrade carry the same method.
void SensorsManager::CostItems(const std::string& name, int num, ConsumeWay way) {
    if (way == ConsumeWay::Default) return;
    const std::string method = way == ConsumeWay::GeneralUnLock ? "武将解锁"
                               : way == ConsumeWay::GeneralUp   ? "武将升级"
                                                                : "";
    Track("cost_items",
          {{"item_name", name}, {"item_type", name}, {"item_num", num}, {"method", method}, {"method_type", method}});
}

void SensorsManager::TotalOnlineTime(int time) {
    Track("play_session", {{"duration", time}});
}

void SensorsManager::GetTaskLog(int index, int nengliang) {
    static const char* const kTasks[] = {"每日登录", "完成对战",     "获得1次第1名",
                                         "招募小弟", "完成等级突破", "开启任意宝箱"};
    // Tasks count from 1, so index 1 is `kTasks[0]`; an index outside 1 to 6 sends an empty name.
    // The total is read from its record now, so it includes this task's points only if they were
    // saved before the call.
    Track("active", {{"active_num", nengliang},
                     {"total_active_num", RecordManager::GetCount("daytast", "nengliang")},
                     {"task_name", std::string(index >= 1 && index <= 6 ? kTasks[index - 1] : "")}});
}

void SensorsManager::ReYunActivation() {
    Track("reyun_activation", {});
}

void SensorsManager::ReYunCallBackData(const std::map<std::string, std::string>& dict) {
    // Keys missing from the answer become empty texts, so the event has the same set of keys
    // whatever the service sent.
    const auto value = [&](const char* key) {
        const auto found = dict.find(key);
        return found == dict.end() ? std::string() : found->second;
    };
    const std::string result = value("result");
    // An organic install is given the fixed channel "自然量", whatever channel the answer names, and
    // the event and the profile both use it.
    const std::string channel = result == "organic" ? "自然量" : value("channel");
    Track("reyun_callback", {{"result", result},
                             {"ry_spreadname", value("spreadname")},
                             {"ry_channel", channel},
                             {"ry_clicktime", value("clicktime")},
                             {"ry_ua", value("ua")},
                             {"ry_uip", value("uip")},
                             {"ry_planid", value("planid")},
                             {"ry_groupid", value("groupid")},
                             {"ry_creativeid", value("creativeid")}});
    // The profile keeps only where the player came from; the result, click time, `ua` and `uip`
    // stay with the event.
    SetProfile({{"ry_channel", channel},
                {"ry_spreadname", value("spreadname")},
                {"ry_planid", value("planid")},
                {"ry_groupid", value("groupid")},
                {"ry_creativeid", value("creativeid")}});
    // Stored whether or not anything was sent, so the record says that an answer was handled, not
    // that the collector received it.
    RecordManager::SaveRecord("UserData", "ReYunCallBack", true);
}

} // namespace game
