// The names of the records and of their keys, as they stand in the files that a player's launches leave behind. The
// other tests read and write through the game's own texts, so a key spelt otherwise in one place stays consistent for
// them, while every saved file would then read as empty. Here the names come from one table, written out by hand.

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHero = "(DW|LB|DC|ZhaoYun|ZhouYu)";
constexpr const char* kSoldier = "(Warrior|Archer|Knight|Mage|Giant)";
constexpr const char* kDay = "2026_12_(18|19)";
/// The countdowns: the shop's items, the stamina, and the soldiers' and heroes' level gates.
constexpr const char* kCountDown = "(EarnDiamond_(Chest1|Chest2|Chest3|Diamond|Debris)|ShopGoldItemGold[123]|LifeTime|"
                                   "Soldier_(Warrior|Archer|Knight|Mage|Giant)_[1-5]0?|Hero_(DW|LB|DC|ZhaoYun|ZhouYu)_"
                                   "[1-5]0?)";

struct StoredKey {
    /// Patterns of the record's name and of the key; {hero}, {soldier}, {day} and {countdown} stand for those names.
    const char* record;
    const char* key;
    /// Whether the launches below must have written it.
    bool written = true;
};

// Every key that the game keeps, by record.
const StoredKey kStoredKeys[] = {
    {"UserData", "CurLife2"},
    {"UserData", "Diamond"},
    {"UserData", "Coin"},
    {"UserData", "{soldier}"},
    {"UserData", "{hero}"},
    {"UserData", "SelectHero"},
    {"UserData", "IsGuid1"},
    {"UserData", "RefreshDay"},
    {"UserData", "StartedDays"},
    {"UserData", "registerTime"},
    {"UserData", "lastLoginTime"},
    {"UserData", "currentLoginTime"},
    {"UserData", "todayLoginCount"},
    {"UserData", "firstShowADTime"},
    {"UserData", "lastShowADTime"},
    {"UserData", "currentShowADTime"},
    {"UserData", "showADTotalCount"},
    {"UserData", "deviceId"},
    {"UserData", "ReYunCallBack", false},
    {"UserData", "RankScore", false},
    // The gold of a match's result until it is claimed, saved with the result so that a kill cannot lose it.
    {"UserData", "MatchGoldOwed"},
    {"GameData", "GameStar"},
    {"GameData", "ZhenDong"},
    {"Hero", "Unlock{hero}"},
    {"Hero", "Debris{hero}"},
    {"Hero", "HeroStage_{hero}"},
    {"Hero", "UnLock_[1-4]"},
    {"Hero", "OpenUnLockSoldier_[1-4]"},
    {"UpSoldier", "Stage_{soldier}"},
    {"UserSkill", "Skill_is_Open[0-9]"},
    {"UserSkill", "Skill_Pos_[0-2]"},
    {"UserName", "Name"},
    {"UserName", "InitName"},
    {"UserName", "SelectColor", false},
    {"SigninDdy", "{day}"},
    {"SigninDdy", "Day"},
    {"SigninDdy", "FirstDay"},
    {"SoldierBox", "SoldierLowLevel", false},
    {"Equipment", "UserEquip"},
    {"Equipment", "UserEquip_[1-6]"},
    {"GameSettingData", "TotleVolume"},
    {"GameSettingData", "MusicVolume"},
    {"GameSettingData", "SFXVolume"},
    {"GameSettingData", "GameQuality"},
    {"CountDownTimer", "StartTime_{countdown}"},
    {"CountDownTimer", "CoolDownTime_{countdown}"},
    {"CountDownTimer", "StartTime_LifeTime"},
    {"CountDownTimer", "StartTime_EarnDiamond_Chest3"},
    {"CountDownTimer", "CoolDownTime_ShopGoldItemGold1"},
    {"daytast", "duizhan"},
    {"daytast", "diyiming"},
    {"daytast", "zhaomu"},
    {"daytast", "tupodengji"},
    {"daytast", "kaixiangzi"},
    {"daytast", "tast[1-6]"},
    {"daytast", "tast6"},
    {"daytast", "isShow[1-6]"},
    {"daytast", "isShow6"},
    {"daytast", "nengliang"},
    {"daytast", "muxiang"},
    {"daytast", "jinxiang"},
    {"daytast", "zixiang"},
    {"eat", "eat1"},
    {"eat", "eat2"},
    {"Atline", "havetime"},
    {"Activity", "NowActivity"},
    {"Activity", "UnLock_[0-3]"},
    {"Activity", "Reward_[123]_[0-3]"},
    {"Activity", "isReward_[123]_[0-3]"},
    {"Activity{day}", "GetActivity"},
    {"Activity{day}", "BattleNum_[0-3]"},
    {"Activity{day}", "Getreward_[0-3]"},
    {"BattleInfo", "BattleNum_{day}", false},
    {"BattleInfo", "AddBattleNum_{day}", false},
    {"BattleInfo", "GetResetHero_{day}"},
    {"BattleInfo", "TeamProfession_[0-2]"},
    {"BattleInfo", "TeamLevel_[0-2]"},
    {"BattleInfo", "TeamName_[0-2]"},
    {"BattleInfo", "TeamFighting_[0-2]"},
    {"BattleInfo", "TeamWin_[0-2]"},
    {"BattleInfo", "TeamStage_[0-2]"},
    {"Chest", "EarnDiamond_Chest1_{day}"},
    {"Chest", "EarnDiamond_Diamond_{day}"},
    {"Chest", "(EarnDiamond_(Chest2|Chest3|Debris)|ShopGoldItemGold1)_{day}", false},
    {"Chest", "GetFreeChest3", false},
    {"Life", "AddLifeNum_{day}"},
    {"Reward", "Reward_[0-9]+"},
    {"Reward", "LevelReward_[0-9]+", false},
    {"Reward", "NowRewardLevel", false},
    {"LevelReward", "Reward_[0-9]+"},
    {"DUIHAN", "DUIHAN1"},
    {"DUIHAN", "DUIHAN[23]", false},
    {"Map", "ClickMap"},
    {"Guid", "isGuidByLevelScen"},
    {"Guid", "isGuidByLevelScen_GuideEnd"},
    {"Guid", "isGuidByLevelScen_SkillEnd", false},
    {"Guid", "isGuidByTutoria_SkillEnd"},
    {"Guid", "guid_step"},
    {"General", "UnLock"},
    {"Shop", "UnLock"},
    {"Skill", "UnLock"},
    {"login", "showciTime"},
    {"Commnet", "isShow", false},
    {"FreeGold", "Num", false},
    // The two small settings kept beside the records.
    {"Preferences", "OfflineTime"},
    {"Preferences", "AliyunRegTime"},
};

std::string Expand(std::string pattern) {
    for (const auto& [name, text] :
         {std::pair{"{hero}", kHero}, {"{soldier}", kSoldier}, {"{day}", kDay}, {"{countdown}", kCountDown}})
        for (std::size_t at; (at = pattern.find(name)) != std::string::npos;)
            pattern.replace(at, std::string_view(name).size(), text);
    return pattern;
}

/// Each record's keys, as the file spells them, gathered from launches on data folders of their own.
using Keys = std::map<std::string, std::set<std::string>>;

/// Runs the game on the script in a fresh folder and adds what its records hold.
void Launch(Keys& keys, const std::string& script, const std::string& options) {
    const fs::path data = fs::temp_directory_path() / fmt::format("brindova-keys-{}", getpid());
    fs::remove_all(data);
    const std::string command = fmt::format("'{}' --data-dir '{}' {} '{}' > '{}.out' 2>&1", PLAYTEST_PATH,
                                            data.string(), options, script, data.string());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<fs::path> files{data / "Preferences.json"};
    for (const auto& entry : fs::directory_iterator(data / "Record"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    for (const fs::path& path : files) {
        std::ifstream file(path);
        const auto record = nlohmann::json::parse(file);
        for (const auto& [key, value] : record.items()) keys[path.stem().string()].insert(key);
    }
    fs::remove_all(data);
    fs::remove(data.string() + ".out");
}

const Keys& Written() {
    static const Keys keys = [] {
        Keys found;
        const fs::path tests = TESTS_SOURCE_DIR;
        // A new player: the tutorial match, the lobby guide and a first match. Then a player of some standing.
        Launch(found, (tests / "firstrun" / "first.steps").string(), "");
        Launch(found, (tests / "app" / "stored-keys.steps").string(),
               "--platform android --profile middling --clock 2026-12-18T12:30:00");
        return found;
    }();
    return keys;
}

TEST(StoredKeys, EveryRecordAndKeyIsSpeltAsTheGameHasAlwaysSavedIt) {
    const Keys& written = Written();
    ASSERT_FALSE(written.empty());
    const auto matches = [](const char* pattern, const std::string& text) {
        return std::regex_match(text, std::regex(Expand(pattern)));
    };
    for (const StoredKey& stored : kStoredKeys) {
        if (!stored.written) continue;
        bool found = false;
        for (const auto& [record, keys] : written)
            if (matches(stored.record, record))
                for (const std::string& key : keys) found = found || matches(stored.key, key);
        EXPECT_TRUE(found) << stored.record << " / " << stored.key << " was not written";
    }
    // A name spelt otherwise shows as a record or key of its own, beside the one that the preparation wrote.
    for (const auto& record : written)
        for (const std::string& key : record.second) {
            const bool known = std::ranges::any_of(kStoredKeys, [&](const StoredKey& stored) {
                return matches(stored.record, record.first) && matches(stored.key, key);
            });
            EXPECT_TRUE(known) << record.first << " / " << key << " is no key the game keeps";
        }
}

} // namespace
} // namespace game
