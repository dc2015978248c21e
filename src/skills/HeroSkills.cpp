/*
 * Implements the heroes' skills as triggers that a skill instance ticks until Execute returns
 * true. Buffs and sweeps finish in their first tick, leaving any delayed work to a timer that
 * carries its own copies of the values. The other three skills use their first tick to start the
 * animation and effect, then return false until their duration has passed, and give the effect
 * back before completing. Damage comes either from OnGetEnemy, which searches a sphere once, or
 * from EnemiesInArea, which reads the units sorted by the placed effect's volume.
 */
#include "skills/HeroSkills.h"

#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/Timer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <numbers>

namespace game::SkillCore {

namespace {

/// Degrees between two directions, 0 to 180; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b) {
    // The early return avoids dividing by zero. The clamp is needed because rounding can push the
    // quotient slightly past 1, for which acos gives NaN. Perpendicular directions have a dot
    // product of 0 and give 90.
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 1e-6f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * 180 / std::numbers::pi_v<float>;
}

/// The team whose tag marks the caster's side: the context's team, else the caster's own.
TeamManager* CastingTeam(const SkillData& data) {
    if (TeamManager* team = data.m_TeamManager.Get()) return team;
    const Character* caster = data.m_Character.Get();
    return caster ? caster->Team() : nullptr;
}

} // namespace

void OnGetEnemy(Character& character, float radius, float angle, float damageP) {
    const Vec3 centre = character.Owner().Position();
    const Vec3 forward = character.Owner().Forward();
    const std::string& tag = character.Owner().Tag();
    const Ref<Character> caster = &character;
    for (Collider* collider : Physics::OverlapSphere(centre, radius)) {
        const Object& object = collider->Owner();
        if (object.Tag().find("Team") == std::string::npos || object.Tag() == tag) continue;
        // The angle is measured to either side of the facing, so 90 covers the front half. With
        // 180 a unit exactly behind is still skipped, because the comparison is strict, while 360
        // lets all through since AngleBetween never exceeds 180. A unit standing on the caster's
        // own position measures 0 and is hit.
        if (AngleBetween(object.Position() - centre, forward) >= angle) continue;
        Character* unit = object.Get<Character>();
        if (!unit || !caster) continue;
        // damageP is a bonus on top of full damage: with a damage of 40 and a damageP of 0.5 the
        // unit is dealt 60.
        unit->Hit(caster->GetDamage() * (damageP + 1), caster.Get(), caster->Team());
    }
}

template <class T, int kType>
void BuffSkill<T, kType>::Init(const std::string& args) {
    this->m_StartTime = 0;
    // ParseArgs returns exactly as many values as asked for, so the index is valid even for an
    // empty text, which gives a buff of 0.
    m_Num = AbstractSkillTrigger::ParseArgs(args, 1)[0];
}

template <class T, int kType>
bool BuffSkill<T, kType>::Execute(SkillData& data, float) {
    this->m_IsFirst = false;
    // The trigger completes even when the caster is gone; otherwise its instance would never end
    // and return to the pool.
    if (Character* caster = data.m_Character.Get(); caster && kType != 0) caster->SkillBuffData(kType, m_Num);
    return this->Complete();
}

// The template's bodies are in this source file, so each buff class needs its own line here or it
// will not link. The number must match the one in the class's base in the header.
template class BuffSkill<Skill_DW_1, 1>;
template class BuffSkill<Skill_LB_1, 2>;
template class BuffSkill<Skill_DC_1, 0>;
template class BuffSkill<Skill_ZhaoYun_1, 2>;
template class BuffSkill<Skill_ZhouYu_1, 2>;

template <class T>
void SweepSkill<T>::Init(const std::string& args) {
    this->m_StartTime = 0;
    const auto v = AbstractSkillTrigger::ParseArgs(args, 2);
    m_Range = v[0];
    m_DamageP = v[1];
}

template <class T>
bool SweepSkill<T>::Execute(SkillData& data, float) {
    this->m_IsFirst = false;
    // The shape is a compile-time constant of the concrete skill class, so the timer's callback
    // below can read it again through T without capturing it.
    constexpr SweepShape shape = T::kShape;
    Character* caster = data.m_Character.Get();
    if (!caster) return this->Complete();
    if (shape.delay <= 0) {
        OnGetEnemy(*caster, m_Range, shape.angle, m_DamageP);
        caster->SkillAttack(shape.anim, shape.animTime);
        AbstractSkillTrigger::AddBodyFx(shape.bodyFx, caster->Owner(), shape.bodyFxTime);
        return this->Complete();
    }
    // In the delayed case the animation and the cast effect start now, while the body effect and
    // the hits wait. Skill_ZhouYu_3 sweeps 0.2 s after the cast, from wherever the hero then
    // stands and faces.
    caster->SkillAttack(shape.anim, shape.animTime);
    if (!shape.castFx.empty())
        AbstractSkillTrigger::PlacePooledFx(std::string(shape.castFx), caster->Owner().Position(), shape.animTime);
    // The instance is back in its pool when this comes: the step keeps its own copy of what it needs.
    Timer::DelayCallBack(shape.delay, [unit = Ref<Character>(caster), range = m_Range, damageP = m_DamageP] {
        if (!unit) return;
        AbstractSkillTrigger::AddBodyFx(T::kShape.bodyFx, unit->Owner(), T::kShape.bodyFxTime);
        OnGetEnemy(*unit, range, T::kShape.angle, damageP);
    });
    return this->Complete();
}

// As with the buffs, a new sweep skill needs a line here as well as its kShape in the header.
template class SweepSkill<Skill_DW_2>;
template class SweepSkill<Skill_DW_3>;
template class SweepSkill<Skill_LB_2>;
template class SweepSkill<Skill_LB_3>;
template class SweepSkill<Skill_ZhaoYun_2>;
template class SweepSkill<Skill_ZhaoYun_3>;
template class SweepSkill<Skill_ZhouYu_3>;

void Skill_DC_2::Init(const std::string& args) {
    m_StartTime = 0;
    m_DamageP = ParseArgs(args, 1)[0];
}

bool Skill_DC_2::Execute(SkillData& data, float) {
    const float now = Time::Now();
    // Start sets m_IsFirst for each run, so this block runs once per cast and the later ticks only
    // wait for the duration to pass. Without a caster nothing is placed, but the run still lasts
    // its full time.
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = firstTime = now;
        if (Character* caster = data.m_Character.Get()) {
            caster->SkillAttack("skill_2", 0.6f);
            AddRemoteSkilFXObj2(data, "FX/Skill/diaochan/vfx_diaochan_skill02");
            Timer::DelayCallBack(kDelay, [unit = Ref<Character>(caster), damageP = m_DamageP] {
                // The hits come from a sphere search round the hero at that moment, not from the
                // placed effect's volume. 360 exceeds the largest angle, so direction does not
                // matter.
                if (unit) OnGetEnemy(*unit, kRadius, 360, damageP);
            });
        }
    }
    if (now - firstTime <= kDuration) return false;
    RemoveSkilFXObj();
    return Complete();
}

void Skill_DC_3::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 2);
    m_DamageP = v[0];
    m_DurationTime = v[1];
}

bool Skill_DC_3::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        // Both times start at the cast, not at the throw: with an m_DurationTime of 0.5 and the
        // throw at 0.2 s, the petals can strike for about 0.3 s of their flight.
        m_LastTime = firstTime = now;
        if (Character* caster = data.m_Character.Get()) {
            caster->SkillAttack("skill_1", 0.5f);
            PlacePooledFx("FX/Skill/diaochan/vfx_diaochan_shifa_skill01", caster->Owner().Position(), 1);
            // The throw belongs to this run: a later run of the same trigger, or none, ignores it.
            Timer::DelayCallBack(kThrowDelay, [self = shared_from_this(), run = m_Run, data] {
                auto& skill = static_cast<Skill_DC_3&>(*self);
                const Character* unit = data.m_Character.Get();
                if (!skill.IsRun(run) || !unit) return;
                skill.AddRemoteSkilFXObj(data, "FX/Skill/diaochan/vfx_diaochan_dandao_skill01");
                // SkillUpdate moves the effect along its own forward direction, so it must be
                // turned to the hero's facing here. A hero who turns between cast and throw
                // changes the line of flight.
                if (skill.poolObj) skill.poolObj->Owner().SetRotation(unit->Owner().Rotation());
            });
        }
    }
    SkillUpdate(data);
    if (now - firstTime <= kDuration) return false;
    // The burst is placed before the removal because RemoveSkilFXObj clears poolObj, and the
    // position with it.
    if (poolObj) PlacePooledFx("FX/Skill/diaochan/vfx_diaochan_hit_skill01", poolObj->Owner().Position(), 1);
    RemoveSkilFXObj();
    return Complete();
}

void Skill_DC_3::SkillUpdate(SkillData& data) {
    // Until the throw has placed the effect, both references are null and this method does
    // nothing.
    if (physiceTrigger && Time::Now() - m_LastTime < m_DurationTime) {
        TeamManager* team = CastingTeam(data);
        // The damage is taken from the unit's life at that moment: a unit at 100 is dealt 40, and
        // a later tick that finds it at 60 deals 24. The loop runs over a copied list, so units
        // leaving the volume do not disturb it.
        for (const Ref<Character>& unit : EnemiesInArea(team ? team->Tag() : std::string()))
            if (unit) unit->Hit(0.4f * unit->life, nullptr, team);
    }
    if (poolObj) {
        Object& flying = poolObj->Owner();
        // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
        // s moves the effect 0.3 units.
        flying.SetPosition(flying.Position() + flying.Forward() * (kSpeed * Time::Delta()));
    }
}

void Skill_ZhouYu_2::Init(const std::string& args) {
    m_StartTime = 0;
    const auto v = ParseArgs(args, 2);
    m_Range = v[0];
    m_DamageP = v[1];
}

bool Skill_ZhouYu_2::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        // Starting m_LastTime at the cast delays the first strike by a full period.
        m_LastTime = firstTime = now;
        AddRemoteSkilFXObj2(data, "FX/Skill/zhouyu/vfx_zhouyu_skill01");
        if (Character* caster = data.m_Character.Get()) caster->SkillAttack("skill_1", 1.2f);
    }
    SkillUpdate(data);
    if (now - firstTime <= kDuration) return false;
    RemoveSkilFXObj();
    return Complete();
}

void Skill_ZhouYu_2::SkillUpdate(SkillData& data) {
    const float now = Time::Now();
    // The period counts from the last strike's actual frame, so overshoot adds up. With frames 0.3
    // s apart it strikes at 1.2, 2.4, 3.6 and 4.8 s, and the run ends at 5.1 s.
    if (!physiceTrigger || now - m_LastTime <= kPeriod) return;
    m_LastTime = now;
    const Ref<Character> caster = data.m_Character;
    TeamManager* team = CastingTeam(data);
    for (const Ref<Character>& unit : EnemiesInArea(team ? team->Tag() : std::string()))
        if (unit && caster) unit->Hit(caster->GetDamage() * (m_DamageP + 1), nullptr, team);
}

} // namespace game::SkillCore
