/*
 * Turns player events into lines of "key:value|" parts. Each event method joins a logtype tag with
 * its own parts and passes the line to `AddAliEvent`, which outside the editor appends a block of
 * current player state and overwrites `lastLine`. Methods that use `Guard` build their line inside
 * the guarded call, while `LoginLog`, `HeroLog` and `SoldierLog` call `AddAliEvent` directly.
 * Profile values are read at the moment of logging, so a caller that wants the new level or count
 * in the line has to store it first.
 */
#include "services/AliyunLog.h"

#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "services/OutsideSdks.h"
#include "services/ServiceSettings.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

// The settings key of the registration time. Under another key the stored time would no longer be
// found, and a new one would be taken.
constexpr const char* kRegTime = "AliyunRegTime";

/// "key:value|".
template <class T>
std::string Part(std::string_view key, const T& value) {
    // An enum is written by its name, so `EADstate::click` under "adstate" becomes
    // "adstate:click|". Renaming an enumerator therefore changes the log text.
    if constexpr (std::is_enum_v<T>)
        return fmt::format("{}:{}|", key, EnumName(value));
    else
        return fmt::format("{}:{}|", key, value);
}

/// Builds the line and hands it on; a line that cannot be built is dropped.
template <class Build>
void Guard(AliyunLog& log, Build build) {
    // `build` runs inside the guarded call, so a failing lookup, such as the one in `Proplog`, is
    // covered as well as the formatting.
    Guarded("AliyunLog", [&] { log.AddAliEvent(build()); });
}

// Goes through professions 5 to 9, so the result lies between 0 and 5. Just the unlock value 1
// counts; other values are taken as locked.
int UnlockedHeroes() {
    int count = 0;
    for (int hero = 5; hero <= 9; ++hero)
        count += UserData::Instance().GetHeroUnlock(static_cast<CharacterProfession>(hero)) == 1;
    return count;
}

} // namespace

void AliyunLog::Adlog(EADstate adstate, const std::string& adlocaltion) {
    Guard(*this, [&] { return "logtype:adlog|" + Part("adstate", adstate) + Part("adlocaltion", adlocaltion); });
}

void AliyunLog::LifeLog(ELifeState state, ELifeType type, int num) {
    Guard(*this, [&] {
        return "logtype:strengthlog|" + Part("strstate", state) + Part("strtype", type) + Part("strnum", num);
    });
}

void AliyunLog::LoginLog(EMLoginState state) {
    AddAliEvent("logtype:userdatalog|" + Part("userdatatype", state));
}

// "dagenum" counts the unlocked heroes at this moment, so a hero just obtained is included once
// its unlock is stored.
void AliyunLog::HeroLog(EMHeroState state, CharacterProfession profession) {
    const UserData& user = UserData::Instance();
    AddAliEvent("logtype:dagelog|" + Part("type", state) + Part("dagenum", UnlockedHeroes()) +
                Part("dagetype", profession) + Part("dagelev", user.GetSoldierLevel(profession)) +
                Part("dageadv", user.GetHeroStage(profession)));
}

void AliyunLog::SoldierLog(EMSoldierState state, CharacterProfession profession) {
    AddAliEvent("logtype:soldierlog|" + Part("type", state) + Part("soldiertype", profession) +
                Part("soldierlevel", UserData::Instance().GetSoldierLevel(profession)) +
                Part("soldierclass", UserData::Instance().GetSoldierStage(profession)));
}

void AliyunLog::SkillLog(ESkillState skill, const std::string& skillName) {
    Guard(*this, [&] { return "logtype:skilllog|" + Part("skillstate", skill) + Part("skillid", skillName); });
}

void AliyunLog::Piecelog(EPiecestate piecestate, const std::string& piecetype, int piecenum, int piecestage,
                         int unlock) {
    Guard(*this, [&] {
        return "logtype:piecelog|" + Part("piecestate", piecestate) + Part("piecetype", piecetype) +
               Part("piecenum", piecenum) + Part("piecestage", piecestage) + Part("unlock", unlock);
    });
}

// `num` is passed on as the caller gives it, while "propnumcount" is what `EquipData` holds for
// the same id when the line is built.
void AliyunLog::Proplog(EPropstate propstate, int id, int num) {
    Guard(*this, [&] {
        return "logtype:proplog|" + Part("propstate", propstate) + Part("propid", id) + Part("propnum", num) +
               Part("propnumcount", EquipData::Instance().GetEquipInfo(id).num);
    });
}

void AliyunLog::Shoplog(EShopstate shopstate, const std::string& type) {
    Guard(*this, [&] { return "logtype:shoplog|" + Part("buystate", shopstate) + Part("buytype", type); });
}

void AliyunLog::Fightlog(EFightstate fightstate, int mapid, int matchnum, int allstar) {
    Guard(*this, [&] {
        return "logtype:fightlog|" + Part("fightstate", fightstate) + Part("mapid", mapid) +
               Part("matchnum", matchnum) + Part("allstar", allstar);
    });
}

void AliyunLog::FKlog(EFkstate fightstate, const std::string& enemyrank, const std::string& myrank) {
    Guard(*this, [&] {
        return "logtype:pklog|" + Part("fightstate", fightstate) + Part("enemyrank", enemyrank) +
               Part("myrank", myrank);
    });
}

void AliyunLog::AddAliEvent(const std::string& strLog) {
    // The line is built and then let go: nothing sends, stores or prints it.
    lastLine = Device::IsEditor() ? strLog : strLog + AlilogTimeFlagPre();
}

// Although const, this can write to the settings: the first call stores the registration time
// through `GetAliyunLogRegTime`. In the editor `AddAliEvent` skips this block, so logging there
// stores nothing.
std::string AliyunLog::AlilogTimeFlagPre() const {
    const UserData& user = UserData::Instance();
    return Part("userid", Sdks().counter->DeviceId()) + Part("regtime", GetAliyunLogRegTime()) +
           Part("basetime", GetNowTime()) + Part("versioncode", ServiceSettings::AppVersion()) +
           Part("ranknum", user.GetLevel()) + Part("star", user.GetScore()) + Part("coin", user.GetCoin()) +
           Part("gem", user.GetDiamond()) + Part("strength", user.GetCurLife());
}

void AliyunLog::PrintLog(const std::string& strLog) const {
    Console::Info("传递到阿里云的日志为:");
    for (const std::string& part : Split(strLog, '|')) Console::Info(part);
}

// An empty setting means that no time was taken yet, so the time is written once and later calls
// return the same one. Stored text that is no number gives 0 and is left as it is.
int AliyunLog::GetAliyunLogRegTime() {
    if (Preferences::GetString(kRegTime).empty()) Preferences::SetString(kRegTime, GetNowTime());
    return static_cast<int>(TryParse<long long>(Preferences::GetString(kRegTime)).value_or(0));
}

// For example, 2500 ms is 2.5 s and gives "2", while 3500 ms gives "4". The cast to an integer
// keeps a decimal point out of the text, which `GetAliyunLogRegTime` parses back as a whole
// number.
std::string AliyunLog::GetNowTime() {
    // Halves go to the even neighbour.
    return fmt::format("{}", static_cast<long long>(std::nearbyint(Clock::UtcMilliseconds() / 1000.0)));
}

} // namespace game
