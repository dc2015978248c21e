/*
 * Carries out the team skills, each an `Init` that reads its numbers and an `Execute` that is
 * called until it returns true. The area skills place an effect object on the first tick, act on
 * the units its `physiceTrigger` lists, and leave through `EndSkill`, which takes the object away.
 * `Skill_ZZKR` and `Skill_SSHD` instead lend their unit list to the casting team, and so must
 * clear it both at the normal end and in `Abort`.
 */
#include "skills/TeamSkills.h"

#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "match/GameManager.h"

namespace game::SkillCore {

namespace {

/// Removes the effect object and completes.
bool EndSkill(AbstractSkillTrigger& skill) {
    // The result is always true, so callers can write `time is up && EndSkill(*this)` and have the
    // clean-up run only on the last tick.
    skill.RemoveSkilFXObj();
    skill.m_IsExecuted = true;
    return true;
}

std::string TeamTag(const SkillData& data) {
    const TeamManager* team = data.m_TeamManager.Get();
    // A team that is gone gives an empty tag, so callers need no test of their own.
    return team ? team->Tag() : std::string();
}

/// The target team's object, when the casting team has a target.
const Object* TargetObject(const SkillData& data) {
    const TeamManager* team = data.m_TeamManager.Get();
    const TeamManager* target = team ? team->attackTarget.Get() : nullptr;
    return target ? &target->Owner() : nullptr;
}

} // namespace

void Skill_JP::Init(const std::string& args) {
    m_StartTime = 0;
    // The count asked for has to cover the highest index read below.
    const auto v = ParseArgs(args, 2);
    m_Speed = v[0];
    m_DurationTime = v[1];
}

bool Skill_JP::Execute(SkillData& data, float) {
    TeamManager* team = data.m_TeamManager.Get();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = Time::Now();
        if (team) {
            team->AddMoveSpeedUp(kSpeedUp, true);
            team->isJiasu = true;
        }
    }
    // Cast at 40 with a duration of 5, the skill ends on the first tick after 45. The clock runs
    // even if the team is gone.
    if (Time::Now() - m_LastTime <= m_DurationTime) return false;
    if (team) {
        team->isJiasu = false;
        // Subtracts its own share instead of resetting the value, which leaves other speed bonuses
        // standing.
        team->moveSpeedUp -= kSpeedUp;
    }
    return EndSkill(*this);
}

void Skill_ZL::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 3);
    m_Life = v[0];
    m_DurationTime = v[1];
    m_Interval = v[2];
}

bool Skill_ZL::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        // `startTime` stays fixed and measures the whole run, while `m_LastTime` moves with each
        // pulse. As both start now, the first healing comes one interval after the cast.
        m_LastTime = startTime = now;
        AddSkilFXObj(data, "FX/Skill/vfx_zhiliaofanwei");
    }
    if (physiceTrigger && now - m_LastTime > m_Interval) {
        m_LastTime = now;
        // Works on a copy, so changes to the trigger's list during the loop cannot disturb it.
        const UnitList own = physiceTrigger->myTeamList;
        // Each living unit gets a tenth of its own maximum: 20 for a `maxLife` of 200.
        for (const Ref<Character>& unit : own)
            if (unit && !unit->isDeath) unit->AddLife(0.1f * unit->maxLife, true);
    }
    return now - startTime > m_DurationTime && EndSkill(*this);
}

void Skill_TL::Init(const std::string&) {
    m_StartTime = 0;
}

bool Skill_TL::Execute(SkillData& data, float) {
    m_IsFirst = false;
    // Set before any branch, so each way out counts as executed; this skill never needs a second
    // tick.
    m_IsExecuted = true;
    Console::Info(" 使用天雷 ");
    TeamManager* team = data.m_TeamManager.Get();
    TeamManager* target = team ? team->attackTarget.Get() : nullptr;
    if (target && !target->characters.empty()) {
        // A reference, so the pruning below changes the target team's own list.
        UnitList& members = target->characters;
        // Runs from the back, since an erase then shifts only entries that were already looked at.
        for (std::size_t i = members.size(); i-- > 0;)
            if (!members[i] || members[i]->isDeath) members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
        if (!members.empty()) {
            const int count = static_cast<int>(members.size());
            // A lone member is index 0 and needs no draw, which would otherwise have bounds of 1
            // and 0. With more members the draw starts at 1 and passes over the first.
            const int index = count == 1 ? 0 : Random::Range(1, count - 1);
            Character& victim = *members[static_cast<std::size_t>(index)];
            // The position is read before the hit, while the victim is still sure to stand there.
            PlacePooledFx("FX/Skill/vfx_tianlei", victim.Owner().Position(), 1.5f);
            victim.Hit(victim.maxLife, nullptr, team);
            return true;
        }
    }
    // Reached when there is no target team, or when it has no living member left.
    Console::Info(" 天雷没有目标  ");
    return true;
}

void Skill_WJQF::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 3);
    m_Damage = v[0];
    m_DurationTime = v[1];
    m_Interval = v[2];
}

bool Skill_WJQF::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = startTime = now;
        // Without a target nothing is placed, but the run still lasts its full time.
        if (const Object* target = TargetObject(data)) AddSkilFXObj(data, "FX/Skill/vfx_wanjianqifa", *target);
        Console::Info(" 万箭齐发生效 ");
    }
    if (physiceTrigger && now - m_LastTime > m_Interval) {
        m_LastTime = now;
        // Each hit takes its size from the life left at that moment: 40 for a unit with 100, then
        // 24 if it is down to 60.
        for (const Ref<Character>& unit : EnemiesInArea(TeamTag(data)))
            if (unit) unit->Hit(0.4f * unit->life, nullptr, data.m_TeamManager.Get());
    }
    return now - startTime > m_DurationTime && EndSkill(*this);
}

void Skill_NNZD::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 2);
    m_MoveSpeedDown = v[0];
    m_DurationTime = v[1];
}

bool Skill_NNZD::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = startTime = now;
        if (const Object* target = TargetObject(data)) AddSkilFXObj(data, "FX/Skill/vfx_niningzhdi", *target);
        isAttack = false;
        Console::Info(" 使用泥泞之地 ");
    }
    if (physiceTrigger && now - m_LastTime < m_DurationTime) {
        isAttack = true;
        // The slow is renewed each tick with only the time that remains: 2 s into a duration of 6
        // it is set to 4. Units that enter late are thus freed together with the rest.
        for (const Ref<Character>& unit : EnemiesInArea(TeamTag(data)))
            if (unit) unit->SetMoveSpeedDown(m_MoveSpeedDown, m_DurationTime - (now - m_LastTime));
    }
    return now - startTime > m_DurationTime && EndSkill(*this);
}

void Skill_YS::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 2);
    m_Damage = v[0];
    m_VertigoTime = v[1];
}

bool Skill_YS::Execute(SkillData& data, float) {
    static constexpr float kStrike = 1, kEnd = 2.5f;
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = startTime = now;
        if (const Object* target = TargetObject(data)) AddSkilFXObj(data, "FX/Skill/vfx_yunshi", *target);
        isAttack = false;
    }
    // `m_LastTime` is not moved after the cast, so this is the time since then. `isAttack` limits
    // the skill to one strike.
    if (physiceTrigger && now - m_LastTime > kStrike && !isAttack) {
        isAttack = true;
        for (const Ref<Character>& unit : EnemiesInArea(TeamTag(data))) {
            if (!unit) continue;
            unit->Hit(0.4f * unit->life, nullptr, data.m_TeamManager.Get());
            // Tested again because the hit may have left the reference empty.
            if (unit) unit->SetVertigoTime(m_VertigoTime);
        }
    }
    return now - startTime > kEnd && EndSkill(*this);
}

void Skill_ZZKR::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 2);
    m_Damage = v[0];
    m_DurationTime = v[1];
}

bool Skill_ZZKR::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = startTime = now;
        // Kept because `Abort` receives no `SkillData` and could not find the team otherwise.
        m_team = data.m_TeamManager;
        AddSkilFXObj(data, "FX/Skill/vfx_zhanzhengkuangre");
        isAttack = false;
        Console::Info(" 使用战争狂热 ");
    }
    TeamManager* team = data.m_TeamManager.Get();
    // The team's list is refreshed from the area every frame, so it follows units in and out.
    if (physiceTrigger && team) {
        team->zzkrList = physiceTrigger->myTeamList;
        team->zzkrAddDamage = m_Damage;
    }
    if (now - startTime <= m_DurationTime) return false;
    EndSkill(*this);
    // Has to follow the refresh above, which fills the list on this last tick too.
    if (team) team->zzkrList.clear();
    return true;
}

void Skill_ZZKR::Abort() {
    AbstractSkillTrigger::Abort();
    // A skill cut short never reaches the clearing in `Execute`, so its units would keep their
    // place in the list.
    if (TeamManager* team = m_team.Get()) team->zzkrList.clear();
}

void Skill_SSHD::Init(const std::string& args) {
    m_StartTime = 0;
    m_DurationTime = ParseArgs(args, 1)[0];
}

bool Skill_SSHD::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = now;
        m_team = data.m_TeamManager;
        AddSkilFXObj(data, "FX/Skill/vfx_shenshengzhidun");
        isAttack = false;
    }
    TeamManager* team = data.m_TeamManager.Get();
    // Replaced as a whole each tick, so a unit that leaves the area drops out of `wudiList` on the
    // next one.
    if (physiceTrigger && team) team->wudiList = physiceTrigger->myTeamList;
    if (now - m_LastTime <= m_DurationTime) return false;
    EndSkill(*this);
    if (team) team->wudiList.clear();
    return true;
}

void Skill_SSHD::Abort() {
    AbstractSkillTrigger::Abort();
    if (TeamManager* team = m_team.Get()) team->wudiList.clear();
}

void Skill_JHHJ::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 2);
    // The duration comes first here and the interval second; there is no leading amount as in
    // `Skill_ZL`.
    m_DurationTime = v[0];
    m_Interval = v[1];
}

bool Skill_JHHJ::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = startTime = now;
        AddSkilFXObj(data, "FX/Skill/vfx_jijiehaojiao");
        Console::Info(" 集合号角生效 ");
    }
    if (physiceTrigger && now - m_LastTime > m_Interval) {
        m_LastTime = now;
        // `poolObj` is followed on the strength of the `physiceTrigger` test above. With an
        // interval of 2 and a duration of 7, units are asked for shortly after 2, 4 and 6 s.
        if (GameManager* match = GameManager::Instance.Get()) match->CreateCharacter(poolObj->Owner().Position());
    }
    return now - startTime > m_DurationTime && EndSkill(*this);
}

void Skill_QX::Init(const std::string& args) {
    m_StartTime = 0;
    m_Surrender = ParseArgs(args, 1)[0];
}

bool Skill_QX::Execute(SkillData& data, float) {
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = Time::Now();
        AddSkilFXObj(data, "FX/Skill/vfx_quanxiang");
        isAttack = false;
        Console::Info(" 使用劝降 ");
    }
    // The effect stays until more than `kDuration` has passed since the cast.
    return Time::Now() - m_LastTime > kDuration && EndSkill(*this);
}

} // namespace game::SkillCore
