/*
 * Builds a player's save by writing records through the same data singletons that the game reads.
 * A profile starts from wiped records, then takes a level's baseline from `PrepareLevel`, and only
 * then has its own stars, purse, heroes, skills and equipment laid over it. That order matters,
 * because the baseline sets the score and the level of every unit. `PrepareLevel` also works
 * alone, on top of whatever records exist.
 */
#include "Profiles.h"

#include "core/persistence/RecordManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace game {
namespace {

using RecordManager::SaveRecord;

/// What a player has gathered along the way.
struct Profile {
    int stars;
    double gold;
    int diamonds;
    /// The first this many heroes are unlocked.
    int heroes;
    int heroStage;
    int shards;
    int soldierStage;
    /// Every chain is owned up to this quality.
    int quality;
    /// Slots 1 to this one are filled.
    int wornSlots;
    std::vector<int> equippedSkills;
};

// The player's level is not stated here: `Prepare` derives it from the stars, and the unit levels
// follow from that level.
const Profile kMiddling{.stars = 148,
                        .gold = 250'000,
                        .diamonds = 800,
                        .heroes = 3,
                        .heroStage = 1,
                        .shards = 12,
                        .soldierStage = 2,
                        .quality = 1,
                        .wornSlots = 4,
                        .equippedSkills = {3, 2}};
const Profile kFinished{.stars = kMaxStars,
                        .gold = 90'000'000,
                        .diamonds = 20'000,
                        .heroes = 5,
                        .heroStage = 3,
                        .shards = 80,
                        .soldierStage = 4,
                        .quality = 3,
                        .wornSlots = EquipData::kSlots,
                        .equippedSkills = {4, 6, 8}};

// The rivals' top level in that row less the `AddLevel` setting: 10 and 3 would give 7. The floor
// of 1 covers early rows where the difference is zero or less.
int SuggestedUnitLevel(int level) {
    const int rivals = DataConfigLevel::Row(level)[ConfigLevelType::AIMaxLevel].Int();
    return std::max(1, rivals - DataGameData::Get(GameDataType::AddLevel).Int());
}

void FinishGuides() {
    UserData& user = UserData::Instance();
    user.SetGuid1();
    SaveRecord("Guid", "isGuidByLevelScen", true);
    SaveRecord("Guid", "isGuidByLevelScen_GuideEnd", true);
    // `SetTodySignin` knows the day only once the time service has answered.
    const CalendarTime now = user.GetDateTime();
    // The parts are not zero-padded, so a third month is written as "3". The same string is a key
    // for the sign-in and a value for the day's refresh.
    const std::string today = fmt::format("{}_{}_{}", now.year, now.month, now.day);
    SaveRecord("SigninDdy", today, true);
    // A returning player has had today's change of day and seen its login tip, so the first scene stays clear.
    SaveRecord("UserData", "RefreshDay", today);
    SaveRecord("daytast", "tast1", 1);
    SaveRecord("daytast", "isShow1", true);
}

void DismissNotices(int level) {
    using enum GameDataType;
    // False is written as well as true, so a feature that the level has not reached is explicitly
    // recorded as such.
    const auto reached = [level](GameDataType column) { return level >= DataGameData::Get(column).Int(); };
    for (const auto& [record, column] :
         {std::pair{"General", UnLockGeneral}, {"Shop", UnLockShop}, {"Skill", UnLockSkill}})
        SaveRecord(record, "UnLock", reached(column));
    constexpr int kFreeSkill = static_cast<int>(SkillType::Skill_TL);
    if (reached(UnLockSkill)) UserData::Instance().SetSkillUnlock(kFreeSkill, 1);
    // `kind` counts from 1 for `UnLockSoldier2` and advances even when a column is not reached,
    // which keeps number and column paired.
    for (int kind = 1; const GameDataType column : {UnLockSoldier2, UnLockSoldier3, UnLockSoldier4, UnLockSoldier5}) {
        if (reached(column)) SoldierData::Instance().SetOpenUnLockSoldier(kind);
        ++kind;
    }
    // The level itself is included: level 5 marks `Reward_1` to `Reward_5`.
    for (int claimed = 1; claimed <= level; ++claimed)
        SaveRecord("LevelReward", fmt::format("Reward_{}", claimed), true);
}

void GiveEquipment(const Profile& profile) {
    EquipData& equipment = EquipData::Instance();
    for (const auto item : DataConfigEquip::Rows()) {
        if (item[ConfigEquipType::Quality].Int() > profile.quality) continue;
        // Amounts cycle through 1, 2 and 3 by item number, so item 7 comes as 1 + 7 % 3 = 2
        // pieces.
        equipment.AddEquip(item.Number(), 1 + item.Number() % 3, OutputWay::Default);
        if (item[ConfigEquipType::Type].Int() <= profile.wornSlots) equipment.WearEquip(item.Number());
    }
}

void Prepare(const Profile& profile) {
    UserData& user = UserData::Instance();
    PrepareLevel(StandingOf(profile.stars).level);
    // `PrepareLevel` has left the score at the first star of the level; this puts back the exact
    // count, such as 148.
    user.SetScore(profile.stars);
    user.SetCoin(profile.gold);
    user.SetDiamond(profile.diamonds);
    // With 3 heroes, indexes 0 to 2 are unlocked and the rest of `kHeroKinds` take the other
    // branch, so the order of that list decides who is owned.
    for (int index = 0; const CharacterProfession hero : kHeroKinds) {
        user.SetHeroDebris(hero, profile.shards);
        if (index++ < profile.heroes) {
            user.SetHeroUnlock(hero, 1);
            user.SetHeroStage(hero, profile.heroStage);
        } else {
            // The baseline raised locked heroes too, so they go back to level 1.
            user.SetSoldierLevel(hero, 1);
        }
    }
    for (const CharacterProfession kind : kSoldierKinds) user.SetSoldierStage(kind, profile.soldierStage);
    // Positions count from 0 in list order: {3, 2} puts skill 3 at position 0 and skill 2 at
    // position 1.
    for (int position = 0; const int skill : profile.equippedSkills) {
        user.SetSkillUnlock(skill, 1);
        user.SetSkillByPos(position++, skill);
    }
    if (profile.stars == kMaxStars)
        for (int skill = 1; skill < DataConfigSkillInfo::RowCount(); ++skill) user.SetSkillUnlock(skill, 1);
    GiveEquipment(profile);
}

} // namespace

void PrepareProfile(std::string_view name) {
    // Checked before the wipe, so a mistyped name throws with the records still intact.
    if (name != "new" && name != "tutored" && name != "middling" && name != "finished")
        throw std::invalid_argument(fmt::format("There is no profile \"{}\"", name));
    RecordManager::CleanAllRecord();
    // A new player who has played the tutorial match and nothing else.
    if (name == "tutored") return UserData::Instance().SetGuid1();
    if (name != "new") Prepare(name == "middling" ? kMiddling : kFinished);
}

void PrepareLevel(int level, int unitsAbove) {
    if (level < 1 || level > kMaxLevel) throw std::invalid_argument(fmt::format("There is no level {}", level));
    UserData& user = UserData::Instance();
    // One past the last star of the level before: if level 4 ended at star 20, level 5 would start
    // at 21.
    user.SetScore(LastStarOf(level - 1) + 1);
    // The sum is clamped again because `unitsAbove` may be negative: a suggested 3 with -5 gives
    // 1, not -2.
    for (const auto& kinds : {kSoldierKinds, kHeroKinds})
        for (const CharacterProfession kind : kinds)
            user.SetSoldierLevel(kind, std::max(1, SuggestedUnitLevel(level) + unitsAbove));
    FinishGuides();
    DismissNotices(level);
}

} // namespace game
