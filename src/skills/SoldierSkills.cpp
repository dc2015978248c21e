/*
 * Carries out the soldiers' chance skills, whose `Execute` is called again and again until it
 * returns true. `Init` reads the number from the argument text; a timed skill does its cast on the
 * first tick, guarded by `m_IsFirst`, and measures later ticks from `m_LastTime`. The two
 * projectile skills give `Shoot` a callback and wait for it to report the landing, while the stomp
 * waits for its effect's trigger and reads the units listed there.
 */
#include "skills/SoldierSkills.h"

#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/pool/GameObjectManager.h"
#include "engine/scene/Time.h"
#include "match/ShootMove.h"

namespace game::SkillCore {

namespace {

/// Fires a pooled projectile from the caster's shooting point at its target; the callback replaces its damage.
void Shoot(const SkillData& data, const std::string& path, const std::string& hitPath,
           std::function<void(Character*)> callback) {
    // Followed without a test, so callers must make sure that `m_Character` is set.
    Character& caster = *data.m_Character;
    BattleView* view = BattleView::Current();
    PoolObject& object = GameObjectManager::GetPoolObject(path, view ? view->FxParent() : nullptr);
    // A unit without a shooting point fires from its own position.
    object.Owner().SetPosition(caster.shootPosition ? caster.shootPosition->Position() : caster.Owner().Position());
    object.Owner().Require<ShootMove>().InitShoot(caster.Team(), caster.GetDamage(), &caster,
                                                  data.m_CurrentTarget.Get(), caster.profession, hitPath,
                                                  std::move(callback));
}

} // namespace

void Skill_xb_1::Init(const std::string& args) {
    m_StartTime = 0;
    m_Damage = ParseArgs(args, 1)[0];
}

bool Skill_xb_1::Execute(SkillData& data, float) {
    m_IsFirst = false;
    Character* shooter = data.m_AttackCharacter.Get();
    if (Character* warrior = data.m_Character.Get(); shooter && warrior) {
        // A hit of 20 with `m_Damage` 0.005 sends back 20 * 0.005 * 100 = 10. If either unit is
        // gone, the skill still completes in this one tick.
        shooter->Hit(data.m_HitDamage * m_Damage * 100, warrior, data.m_TeamManager.Get());
        warrior->PlayBackHurt();
    }
    return Complete();
}

void Skill_xb_2::Init(const std::string& args) {
    m_StartTime = 0;
    m_Damage = ParseArgs(args, 1)[0];
}

bool Skill_xb_2::Execute(SkillData& data, float) {
    if (m_IsFirst) {
        m_IsFirst = false;
        // Clears what an earlier run left behind; a stale `isEnd` would finish this run at once.
        isStart = isEnd = false;
        beAttackCharacter = nullptr;
        beAttackTeam = nullptr;
        if (!data.m_Character) {
            // With no caster nothing is fired and no callback will come, so the run has to end
            // itself.
            isEnd = true;
        } else {
            // The arrow may land after this run is over; it then belongs to nobody.
            Shoot(data, "FX/Skill/vfx_huojian", "FX/Attack/jian_boom",
                  [self = shared_from_this(), run = m_Run](Character* target) {
                      // The captured `self` keeps the skill alive while the arrow flies, and `run`
                      // tells whether it is still on the run that fired it.
                      auto& skill = static_cast<Skill_xb_2&>(*self);
                      if (skill.IsRun(run)) skill.HitCallBack(target);
                  });
        }
    }
    UpHit(data);
    m_IsExecuted = isEnd;
    return isEnd;
}

void Skill_xb_2::HitCallBack(Character* character) {
    if (!character) {
        // The projectile ended without a target. Without this the skill would wait for a landing
        // forever.
        isEnd = true;
        return;
    }
    AddBodyFx("FX/Skill/vfx_huojian_buff", character->Owner(), kBurn);
    isStart = true;
    // Two clocks start at the landing: `m_LastTime` measures the whole burn, `m_LastTime2` the
    // time since the last damage.
    m_LastTime = m_LastTime2 = Time::Now();
    beAttackCharacter = character;
    beAttackTeam = character->Team();
}

void Skill_xb_2::UpHit(SkillData& data) {
    if (!isStart) return;
    const float now = Time::Now();
    // Does not return, so the ending tick can still do damage. With frames of 0.35 s the hits fall
    // at 1.05, 2.10 and 3.15 s, and the last also passes `kBurn`.
    if (now - m_LastTime > kBurn) isEnd = true;
    if (now - m_LastTime2 <= kPeriod) return;
    m_LastTime2 = now;
    Character* caster = data.m_Character.Get();
    Character* target = beAttackCharacter.Get();
    // A burning unit that has fallen takes no more: risen in the shooter's team or another, it is a new soldier.
    if (!caster || !target || target->Team() != beAttackTeam.Get()) return;
    target->Hit(caster->GetDamage() * m_Damage * 100, caster, data.m_TeamManager.Get());
}

void Skill_xb_3::Init(const std::string& args) {
    m_StartTime = 0;
    m_Damage = ParseArgs(args, 1)[0];
}

bool Skill_xb_3::Execute(SkillData& data, float) {
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = Time::Now();
        if (Character* caster = data.m_Character.Get()) AddBodyFx("FX/Skill/vfx_tujin", caster->Owner(), 0.3f);
    }
    UpMove(data);
    // `Complete` is reached only once the time is up, because `&&` stops at a false left side.
    return Time::Now() - m_LastTime > kDuration && Complete();
}

void Skill_xb_3::UpMove(SkillData& data) {
    Character* caster = data.m_Character.Get();
    if (!caster) return;
    Object& body = caster->Owner();
    const Vec3 from = body.Position();
    // The goal is set anew from the current position each tick, so `kReach` only caps a single
    // step: a frame of 0.02 s moves 0.5, and the cap of 5 needs one of 0.2 s.
    const Vec3 to = from + body.Forward() * kReach;
    const float step = kSpeed * Time::Delta();
    const Vec3 way = to - from;
    const float length = glm::length(way);
    body.SetPosition(length <= step || length <= 0 ? to : from + way * (step / length));
}

void Skill_xb_4::Init(const std::string& args) {
    m_StartTime = 0;
    m_Speed = ParseArgs(args, 1)[0];
}

bool Skill_xb_4::Execute(SkillData& data, float) {
    if (m_IsFirst) {
        m_IsFirst = false;
        isStart = isEnd = false;
        if (!data.m_Character) {
            isEnd = true;
        } else {
            Shoot(data, "FX/Attack/huoqiu_dandao", "FX/Attack/huoqiu_boom",
                  [self = shared_from_this(), run = m_Run](Character* target) {
                      auto& skill = static_cast<Skill_xb_4&>(*self);
                      if (skill.IsRun(run)) skill.HitCallBack(target);
                  });
        }
    }
    m_IsExecuted = isEnd;
    return isEnd;
}

void Skill_xb_4::HitCallBack(Character* character) {
    if (character) character->SetMoveSpeedDown(m_Speed, kSlow);
    // Hit or miss, the skill is over; the next `Execute` reports it.
    isEnd = true;
}

void Skill_xb_5::Init(const std::string& args) {
    m_StartTime = 0;
    m_Damage = ParseArgs(args, 1)[0];
}

bool Skill_xb_5::Execute(SkillData& data, float) {
    const float now = Time::Now();
    if (m_IsFirst) {
        m_IsFirst = false;
        m_LastTime = now;
        AddRemoteSkilFXObj2(data, "FX/Skill/vfx_xuanyun");
        isUse = false;
    }
    if (!physiceTrigger) {
        // The caster was gone before it could stomp.
        if (!data.m_Character) return Complete();
        return false;
    }
    if (now - m_LastTime > kDelay && !isUse) {
        isUse = true;
        // The list is read once, on the first tick past `kDelay`. `isUse` keeps units that walk in
        // later from being stunned.
        for (const Ref<Character>& unit : physiceTrigger->attackList)
            if (unit) unit->SetVertigoTime(kStun);
    }
    // The stun is long done by now; the run goes on to 3 s so that the effect object stays in
    // place until then.
    if (now - m_LastTime > kDuration) {
        RemoveSkilFXObj();
        return Complete();
    }
    m_IsExecuted = false;
    return false;
}

} // namespace game::SkillCore
