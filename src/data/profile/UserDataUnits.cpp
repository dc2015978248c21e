/*
 * Finds a unit's level and derives its stats, breakthrough gates and fighting power from it. The
 * level is what is stored; the stats come from `UnitAtLevel` at each call, so a change in the
 * rules reaches existing players at once. Extra levels for a match or tutorial are added on
 * reading and stay out of the record. The power methods pass stats and add-ons to `FightingPower`
 * and differ in where the add-ons come from.
 */
#include "data/GameData.h"
#include "data/profile/EquipData.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"

namespace game {
namespace {

constexpr int kLevelsPerGate = 10;
/// The share of its life that a hero regains each second.
constexpr float kHeroRecovery = 0.02f;

} // namespace

int UserData::GetSoldierLevel(CharacterProfession profession, bool isGetAdd) const {
    // Outside the lobby the tutorial level replaces the stored one instead of adding to it, so a
    // tutorial plays alike for every profile.
    if (isGetAdd && !scenes.inLobby() && (GameData::Instance().isGameGuid || scenes.inTutorial()))
        return DataGameData::Get(GameDataType::GuidAddLevel).Int();
    // Levels start at 1 and only ever rise.
    const int stored =
        RecordManager::GetIntRecord(profile::kUserRecord, EnumName(profession), 1, {.least = 1, .nearest = true});
    // A stored 12 with an `AddLevel` of 3 fights at 15 in a match and reads 12 without `isGetAdd`.
    return isGetAdd && scenes.inMatch() ? profile::Sum(stored, DataGameData::Get(GameDataType::AddLevel).Int())
                                        : stored;
}

// The key is the bare kind name, in the same record as the currencies, so no kind may share a name
// with another key there.
void UserData::SetSoldierLevel(CharacterProfession profession, int level) {
    SetUserValue(EnumName(profession), level);
}

void UserData::AddSoldierLevel(CharacterProfession profession, int num) {
    // Reads without `isGetAdd`; otherwise a match's extra levels would be saved for good.
    SetSoldierLevel(profession, profile::Sum(GetSoldierLevel(profession), num));
    ProfileEvents::actionflowEvent("1", EnumName(profession) + "Up");
}

UnitInfo UserData::GetSoldierInfoByID(int index, int soldierLevel) const {
    return UnitAtLevel(static_cast<CharacterProfession>(index), soldierLevel);
}

// Like the getters below, it works out the whole unit for one value. For several values at one
// level, call `GetSoldierInfoByID` once.
float UserData::GetAttackByProfession(CharacterProfession profession, int level) const {
    return UnitAtLevel(profession, level).Damage;
}

float UserData::GetLifeByProfession(CharacterProfession profession, int level) const {
    return UnitAtLevel(profession, level).Life;
}

float UserData::GetAttackSpeedByProfession(CharacterProfession profession, int level) const {
    return UnitAtLevel(profession, level).AttackSpeed;
}

float UserData::GetAttackRangByProfession(CharacterProfession profession, int level) const {
    return UnitAtLevel(profession, level).AttackRang;
}

// Also sets the offline income through `GetOfflineMinutesCoin`.
double UserData::GetUpCoinByProfession(CharacterProfession profession, int level) const {
    return UnitAtLevel(profession, level).Gold;
}

float UserData::GetRecoveryByProfession(CharacterProfession profession, int /*level*/) const {
    return IsHeroKind(profession) && profession <= kHeroKinds.back() ? kHeroRecovery : 0;
}

bool UserData::GetUnlockByProfession(CharacterProfession /*profession*/, int level) const {
    return level % kLevelsPerGate == 0;
}

int UserData::GetUnlockTimeByProfession(CharacterProfession /*profession*/, int level) const {
    using enum GameDataType;
    constexpr std::array kGates{SoldierLevelTime_10, SoldierLevelTime_20, SoldierLevelTime_30, SoldierLevelTime_40,
                                SoldierLevelTime_50};
    // A gate's own level still belongs to it: 10 gives 9 / 10 = 0, 11 gives 1, and 60 gives 5,
    // which is held at the last entry, 4. Without the `max`, a level of -9 would give -1, wrap to
    // a huge index and take the last gate.
    const std::size_t gate = (std::max(level, 1) - 1) / kLevelsPerGate;
    return DataGameData::Get(kGates[std::min(gate, kGates.size() - 1)]).Int();
}

float UserData::GetFightingNum(float attack, float attackSpeed, float life, float recovery, bool isHero) const {
    if (!isHero) return FightingPower(attack, attackSpeed, life, recovery);
    const EquipData& worn = EquipData::Instance();
    // The add-ons go in as life, attack, recovery, while the stats start with attack. They belong
    // to the player's own equipment, so `isHero` does not suit another player's hero.
    return FightingPower(attack, attackSpeed, life, recovery,
                         {worn.GetHeroEquipAddLife(), worn.GetHeroEquipAddAttack(), worn.GetHeroEquipAddRecovery()});
}

float UserData::GetHeroFightingNum(float attack, float attackSpeed, float life, float recovery, float addLife,
                                   float addAttack, float /*addAttackSpeed*/, float addRecovery) const {
    // The factor becomes an amount here: a recovery of 0.02 with a factor of 0.5 adds 0.01.
    return FightingPower(attack, attackSpeed, life, recovery, {addLife, addAttack, recovery * addRecovery});
}

float UserData::GetGeneralFighting(CharacterProfession hero, bool isLord) const {
    const UnitInfo info = UnitAtLevel(hero, GetSoldierLevel(hero));
    return GetFightingNum(info.Damage, info.AttackSpeed, info.Life, GetRecoveryByProfession(hero), isLord);
}

} // namespace game
