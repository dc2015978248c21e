/*
 * Keeps what the player has unlocked, collected and chosen: heroes with their shards and awakening
 * stages, and team skills with their positions. Each value has its own record entry, whose key is
 * a fixed prefix followed by a kind's name or a number, so a getter and its setter must build the
 * same key. Setters save first and then report to `ProfileEvents`. Stages, the chosen hero and the
 * skill positions are checked on reading, so the setters store what they are given.
 */
#include "data/SoldierMgr.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"

namespace game {

using namespace profile;
using namespace RecordManager;

namespace {

// The kind's name becomes part of the stored key, so renaming a kind would cut players off from
// their saved progress.
std::string Key(const char* prefix, CharacterProfession kind) {
    return prefix + EnumName(kind);
}

std::string Key(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

std::string ShardName(CharacterProfession hero) {
    return SoldierMgr::Instance().GetHeroName(hero, 1) + "碎片";
}

} // namespace

// This kind counts as unlocked whatever the record says. `GetSelectHero` falls back on it, so the
// fallback is a hero the player has.
int UserData::GetHeroUnlock(CharacterProfession hero) const {
    return hero == CharacterProfession::DW ? 1 : GetIntRecord(kHeroRecord, Key("Unlock", hero), 0);
}

void UserData::SetHeroUnlock(CharacterProfession hero, int num) {
    SaveRecord(kHeroRecord, Key("Unlock", hero), num);
    ProfileEvents::piecelog(EPiecestate::unlock, EnumName(hero), 1, GetHeroStage(hero), 1);
    ProfileEvents::actionflowEvent("1", EnumName(hero) + "_Unlock");
}

int UserData::GetHeroDebris(CharacterProfession hero) const {
    return GetIntRecord(kHeroRecord, Key("Debris", hero), 0);
}

void UserData::SetHeroDebris(CharacterProfession hero, int num) {
    SaveRecord(kHeroRecord, Key("Debris", hero), num);
    ProfileEvents::debrisChanged();
}

// `SetHeroDebris` already signals the new count. The two events get the gain, not the total: from
// 4 shards, a gain of 3 stores 7 and reports 3.
void UserData::AddHeroDebris(CharacterProfession hero, int num, OutputWay way) {
    SetHeroDebris(hero, Sum(GetHeroDebris(hero), num));
    ProfileEvents::piecelog(EPiecestate::get, EnumName(hero), num, GetHeroStage(hero), GetHeroUnlock(hero));
    ProfileEvents::obtainItems(ShardName(hero), num, way);
}

void UserData::DelHeroDebris(CharacterProfession hero, int num, ConsumeWay way) {
    SetHeroDebris(hero, Difference(GetHeroDebris(hero), num));
    ProfileEvents::costItems(ShardName(hero), num, way);
}

// A stored 5 reads as 3. Soldiers have a range of their own, because their first stage is 1 and
// not 0.
int UserData::GetHeroStage(CharacterProfession hero) const {
    return GetIntRecord(kHeroRecord, Key("HeroStage_", hero), 0, kHeroStages);
}

void UserData::SetHeroStage(CharacterProfession hero, int stage) {
    SaveRecord(kHeroRecord, Key("HeroStage_", hero), stage);
}

int UserData::GetSoldierStage(CharacterProfession kind) const {
    return GetIntRecord(kSoldierRecord, Key("Stage_", kind), 1, kSoldierStages);
}

void UserData::SetSoldierStage(CharacterProfession kind, int stage) {
    SaveRecord(kSoldierRecord, Key("Stage_", kind), stage);
}

CharacterProfession UserData::GetSelectHero() const {
    const CharacterProfession hero = GetTRecord(kUserRecord, "SelectHero", CharacterProfession::DW);
    if (std::ranges::find(kHeroKinds, hero) != kHeroKinds.end()) return hero;
    // Done before falling back, since the next `SetSelectHero` overwrites the odd value.
    KeepOutOfRange(kUserRecord, "SelectHero");
    return CharacterProfession::DW;
}

void UserData::SetSelectHero(CharacterProfession hero) {
    SaveRecord(kUserRecord, "SelectHero", hero);
}

int UserData::GetSkillUnlock(int index) const {
    return GetIntRecord(kSkillRecord, Key("Skill_is_Open", index), 0);
}

void UserData::SetSkillUnlock(int index, int num) {
    SaveRecord(kSkillRecord, Key("Skill_is_Open", index), num);
    ProfileEvents::skillLog(ESkillState::buyskill, Key("skill_", index));
    ProfileEvents::actionflowEvent("2", Key("Skill_Unlock_", index));
}

// With 12 rows in the table, -1 to 11 are accepted. The range follows the table, so a skill whose
// row was removed is not handed out.
int UserData::GetSkillByPos(int index) const {
    // A position holds a row of the skill table, or nothing.
    return GetIntRecord(kSkillRecord, Key("Skill_Pos_", index), kNoSkill,
                        {.least = kNoSkill, .most = DataConfigSkillInfo::RowCount() - 1});
}

void UserData::SetSkillByPos(int index, int skillID) {
    // One state for each position, so index 1 reports `useSkill2`. If `kSkillPositions` grows,
    // this array must grow too, or `at` throws for the new position.
    constexpr std::array kStates{ESkillState::useSkill1, ESkillState::useSkill2, ESkillState::useSkill3};
    SaveRecord(kSkillRecord, Key("Skill_Pos_", index), skillID);
    if (index >= 0 && index < kSkillPositions) ProfileEvents::skillLog(kStates.at(index), Key("skill_", skillID));
}

// The result is packed: positions holding 5, nothing and 9 give {5, 9}, so an index into it is not
// a position.
std::vector<int> UserData::GetUserSkills() const {
    std::vector<int> skills;
    for (int position = 0; position < kSkillPositions; ++position)
        if (const int skill = GetSkillByPos(position); skill != kNoSkill) skills.push_back(skill);
    return skills;
}

} // namespace game
