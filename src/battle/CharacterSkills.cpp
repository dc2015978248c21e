/*
 * Decides which skills a unit has, starts them and steps them until they end. InitSkill goes
 * through the hero table, keeps cooldown records for some skills and uses others at once, while
 * soldier skills are rolled anew when the unit attacks or is hit. A started skill becomes an
 * instance in m_CurSkills, and all instances of a unit share its one m_SkillData. UpSkill steps
 * them and drops a finished one; EndSkills aborts whatever is left.
 */
#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "match/FlageImage.h"

#include <fmt/format.h>

namespace game {

int Character::HeroGrade() const {
    const TeamManager* team = Team();
    // For teams other than the player's, the grade follows from the level in steps of 40 and stops
    // at 3: level 39 gives 0, 95 gives 2 and 160 or more gives 3. A unit without a team takes the
    // stage from the user's profile.
    if (team && !team->IsPlayer()) return level < 160 ? level / 40 : 3;
    return UserData::Instance().GetHeroStage(profession);
}

void Character::InitSkill() {
    InitHeroSkill(profession);
    // Must follow InitHeroSkill, which creates the record fetched here. A hero skill the team
    // already has is kept.
    if (TeamManager* team = Team(); team && !team->heroSkill) team->heroSkill = GetHeroSkill();
}

void Character::InitHeroSkill(CharacterProfession kind) {
    if (!IsHeroKind(kind)) return;
    const int grade = HeroGrade();
    for (const auto& row : DataHeroSkill::Rows()) {
        if (row[HeroSkillType::CharacterID].Int() != static_cast<int>(kind)) continue;
        const int type = row[HeroSkillType::TypeIndex].Int();
        const int id = row[HeroSkillType::SkillID].Int();
        // An unlocked skill of type 0 is used at once and gets no cooldown record. The others go
        // to AddSkill, which checks the grade again, so a locked skill may set skillID and still
        // have no record; GetHeroSkill then returns null.
        if (type != 0 || grade < row[HeroSkillType::UnlockLevel].Int()) {
            if (type == 1) skillID = id;
            if (type == 2) passiveSkillID = id;
            AddSkill(id);
        } else {
            UseSkill(id);
        }
    }
}

CharacterSkill* Character::AddSkill(int id) {
    const auto row = DataHeroSkill::Row("A" + std::to_string(id));
    if (HeroGrade() < row[HeroSkillType::UnlockLevel].Int()) return nullptr;
    auto& slot = skills[id];
    // Replaces and destroys an earlier record with the same id, so a pointer obtained for it
    // before must not be used any more.
    slot = std::make_unique<CharacterSkill>(id, row[HeroSkillType::CDTime].Int());
    return slot.get();
}

CharacterSkill* Character::GetHeroSkill() {
    const auto found = skills.find(skillID);
    return found == skills.end() ? nullptr : found->second.get();
}

CharacterSkill* Character::GetPassiveSkill() {
    const auto found = skills.find(passiveSkillID);
    return found == skills.end() ? nullptr : found->second.get();
}

void Character::UseSkill(int id) {
    // A skill is refused while any other is still running on this unit.
    if (!m_CurSkills.empty()) return;
    // Starts the cooldown. A skill without a record, such as one of type 0, has none to start.
    if (const auto slot = skills.find(id); slot != skills.end()) slot->second->startTime = Time::Now();
    m_SkillData.m_Character = this;
    std::shared_ptr<SkillInstance> instance = SkillSystemHooks::newSkillInstance(id);
    if (!instance) return;
    if (TeamManager* team = Team(); team && team->canvasFlage) team->canvasFlage->ShowSkillZiti(id);
    instance->Begin(Time::Now());
    m_CurSkills.push_back(std::move(instance));
}

void Character::SkillBuffData(int m_Type, float m_Num) {
    if (TeamManager* team = Team()) {
        // Bonuses add up over calls, so 0.1 twice gives 0.2. GetDamage reads this sum for units of
        // the team without a star.
        if (m_Type == 2) team->skillAddDamageP += m_Num;
        if (m_Type == 1) team->skillAddLifeP += m_Num;
    }
    Console::Info(fmt::format("技能类型 {0},,技能增加生命 {1}", m_Type, m_Num));
}

void Character::UpSkill() {
    // A test key that works in the editor alone and only for the hero of the player's team.
    if (Device::IsEditor() && Input::WasPressed(Key::P) && m_CurSkills.empty()) {
        const TeamManager* team = Team();
        if (team && team->IsPlayer() && team->GetHero() == this) UseSkill(90003);
    }
    // One finished instance ends the walk of this frame. An instance is held while it runs, since its step may
    // switch this unit off and end the others.
    const std::size_t count = m_CurSkills.size();
    // The count is taken before the walk, so instances added by a step wait for the next frame.
    // The second condition covers a step that shortens the list.
    for (std::size_t i = 0; i < count && i < m_CurSkills.size(); ++i) {
        const std::shared_ptr<SkillInstance> instance = m_CurSkills[i];
        if (instance->UpdateTriggers(Time::Now(), m_SkillData)) {
            // Erased by value, because the step may have moved the instance away from index i.
            std::erase(m_CurSkills, instance);
            break;
        }
    }
}

void Character::EndSkills() {
    // The list is emptied before the first Abort, so anything an abort sets off finds no running
    // skills and cannot disturb this loop.
    for (const std::shared_ptr<SkillInstance>& instance : std::exchange(m_CurSkills, {})) instance->Abort();
}

bool Character::SoldierSkill(int row, float& probability, float& unlockStage, int id, bool withTarget) {
    // The two references are the caller's own fields and serve as a cache. Zero counts as not yet
    // read, so a row that holds a zero is read again at each call.
    if (probability == 0 || unlockStage == 0) {
        const auto stage = DataConfigStage::Row("A" + std::to_string(row));
        probability = stage[ConfigStageType::Probability].Float();
        unlockStage = static_cast<float>(stage[ConfigStageType::UnLockSkillStage].Int());
    }
    if (static_cast<float>(iStage) < unlockStage) return false;
    // A probability of 0.25 becomes 250: a roll of 250 still passes and 251 fails.
    if (probability * 1000 < static_cast<float>(Random::Range(0, 1000))) return false;
    std::shared_ptr<SkillInstance> instance = SkillSystemHooks::newSkillInstance(id);
    if (!instance) return false;
    m_SkillData.m_Character = this;
    m_SkillData.m_TeamManager = Team();
    // Without withTarget, the shared data keeps whatever target it held before.
    if (withTarget) m_SkillData.m_CurrentTarget = currentTarget;
    instance->Begin(Time::Now());
    m_CurSkills.push_back(std::move(instance));
    // True tells Attack to leave out its plain hit. Unlike UseSkill, this path does not ask
    // whether another skill is running.
    return true;
}

bool Character::Skill_BackHurt(Character* attackCharacter, float hitDamage) {
    // Only hits by archers and mages can be turned back; a hit without an attacker never is.
    if (!attackCharacter || (attackCharacter->profession != CharacterProfession::Archer &&
                             attackCharacter->profession != CharacterProfession::Mage))
        return false;
    // The stage gate is read afresh for every hit.
    const auto stage = DataConfigStage::Row("A1");
    backHurtProbability = stage[ConfigStageType::Probability].Float();
    if (static_cast<float>(iStage) < static_cast<float>(stage[ConfigStageType::UnLockSkillStage].Int())) return false;
    if (backHurtProbability * 1000 < static_cast<float>(Random::Range(0, 1000))) return false;
    if (!m_CurSkills.empty()) return false;
    std::shared_ptr<SkillInstance> instance = SkillSystemHooks::newSkillInstance(90001);
    if (!instance) return false;
    m_SkillData.m_Character = this;
    m_SkillData.m_AttackCharacter = attackCharacter;
    // The attacker and the damage are stored before Begin, so they are in place when the skill
    // starts.
    m_SkillData.m_HitDamage = hitDamage;
    instance->Begin(Time::Now());
    m_CurSkills.push_back(std::move(instance));
    return true;
}

bool Character::Skill_HJ() {
    // Each soldier skill passes its own pair of fields, since SoldierSkill caches the table row in
    // them; a shared pair would apply one row's values to another skill.
    return SoldierSkill(5, hjProbability, hjUnLockSkillStage, 90002, true);
}

bool Character::Skill_TJ() {
    // No target is passed on for this skill, unlike the other three.
    return SoldierSkill(9, tjProbability, tjUnLockSkillStage, 90003, false);
}

bool Character::Skill_BD() {
    return SoldierSkill(13, bdProbability, bdUnLockSkillStage, 90004, true);
}

bool Character::Skill_XY() {
    return SoldierSkill(17, xyProbability, xyUnLockSkillStage, 90005, true);
}

} // namespace game
