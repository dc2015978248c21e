/*
 * Carries a unit's fight from the choice of a target to its strikes, its wounds, its fall and its
 * growth in stars. CharacterAttack gets a target from FindAttackTarget, closes in, and once the
 * cooldown is over uses a ready skill or calls Attack, which hits at once or launches a projectile
 * after a delay. Damage comes back through Hit, where a fatal blow credits the killer, takes the
 * unit out of its team and schedules its hiding. Delayed steps run as routines that check the
 * unit's state again after waiting, because it may have died or been revived meanwhile.
 */
#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/CharacterAttachments.h"
#include "battle/TeamManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/GameData.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "match/ShootMove.h"

#include <limits>

namespace game {
namespace {

// Leaves out the square root, since squares of distances sort in the same order as the distances.
// The result suits comparison with other squares, not with a range.
float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

/// How a kind attacks when no soldier skill takes the turn.
struct AttackStyle {
    const char* sound;
    const char* projectile; ///< Null for a melee hit.
    // Handed to the projectile for its impact; a melee hit gets its effect from PlayHitFX instead.
    const char* hitEffect;
    // Seconds between the start of the attack and the moment the projectile leaves.
    float launchDelay;
    // Seconds the unit stays in the ATTACK state, unless a soldier skill sets another time.
    float animTime;
};

AttackStyle StyleOf(CharacterProfession kind) {
    switch (kind) {
    case CharacterProfession::Warrior: return {"Attack_Warrior", nullptr, nullptr, 0, 0.4f};
    case CharacterProfession::Archer:
        return {"Attack_Archer", "FX/Attack/jian_dandao", "FX/Attack/jian_boom", 0.1f, 0.4f};
    case CharacterProfession::Knight: return {"Attack_WJ", nullptr, nullptr, 0, 0.4f};
    case CharacterProfession::Mage:
        return {"Attack_Mage", "FX/Attack/huoqiu_dandao", "FX/Attack/huoqiu_boom", 0.1f, 0.4f};
    case CharacterProfession::Giant: return {"Attack_WJ", nullptr, nullptr, 0, 0.5f};
    case CharacterProfession::DC:
        return {"Attack_WJ", "FX/Skill/diaochan/vfx_diaochan_dandao_skill00",
                "FX/Skill/diaochan/vfx_diaochan_hit_skill00", 0.3f, 0.8f};
    case CharacterProfession::DW:
    case CharacterProfession::LB:
    case CharacterProfession::ZhaoYun:
    case CharacterProfession::ZhouYu: return {"Attack_WJ", nullptr, nullptr, 0, 0.5f};
    }
    // Any kind the switch does not name strikes in melee with these values.
    return {"Attack_WJ", nullptr, nullptr, 0, 0.4f};
}

// Null when no battle view is current; the pool is then asked for the effect with a null parent.
Object* FxParent() {
    BattleView* view = BattleView::Current();
    return view ? view->FxParent() : nullptr;
}

} // namespace

void Character::FindAttackTarget() {
    // Cleared first, so every early return below leaves the unit without a target instead of with
    // an old one.
    currentTarget = nullptr;
    TeamManager* team = Team();
    if (!team) return;
    const Vec3 here = Owner().Position();
    if (team->teamState == EnemyState::PlayerStopAttack) {
        TeamStopAttack();
        return;
    }
    TeamManager* target = team->attackTarget.Get();
    if (!target) {
        // Without a target team, the first entry that still exists wins, whatever its distance.
        // Whether it is dead is left to CharacterAttack, which checks before acting.
        for (const Ref<Character>& unit : team->attackCharacters)
            if (unit) {
                currentTarget = unit;
                break;
            }
        return;
    }
    UnitList& members = target->characters;
    const std::size_t before = members.size();
    // Goes from the back, so an erase moves only entries that have been visited already.
    for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i)
        if (const Character* member = members[i].Get(); !member || member->isDeath) members.erase(members.begin() + i);
    if (members.size() != before) target->MembersChanged();
    // Counted after the fallen are removed: with 2 members left this is false, with 1 it is true.
    // It mirrors the rule in Hit, where a hero takes no damage while its team has more than one
    // member.
    isFindHero = members.size() < 2;
    // The places are remade whenever a member falls, so all of them stand.
    currentTarget = target->NearestMember(here, isFindHero);
}

// Picks the nearest living soldier from AIWarnCharacter, leaving heroes out. The team must exist
// and currentTarget must be cleared beforehand, both of which FindAttackTarget sees to; if nobody
// qualifies, the target stays null. Of two equally near units the earlier one is kept.
void Character::TeamStopAttack() {
    const Vec3 here = Owner().Position();
    float best = std::numeric_limits<float>::max();
    for (const Ref<Character>& unit : Team()->AIWarnCharacter) {
        if (!unit || unit->isDeath || unit->IsHero()) continue;
        const float d = SquaredDistance(here, unit->Owner().Position());
        if (d < best) {
            best = d;
            currentTarget = unit;
        }
    }
}

void Character::CharacterAttack() {
    m_Agent->radius = IsHero() ? 0.3f : 0.5f;
    // The target is refreshed even during a strike, but movement and the next strike wait until
    // EndAttack has taken the unit out of ATTACK.
    FindAttackTarget();
    if (characterState == CharacterState::ATTACK) return;
    Character* target = currentTarget.Get();
    if (!target || target->isDeath) {
        SetState(CharacterState::IDLE, true);
        currentTarget = nullptr;
        // With nobody to fight, the unit heads for its follow position again.
        SetDestination(FollowPosition());
        return;
    }
    const Vec3 there = target->Owner().Position();
    // The agent stops at the same distance from which the branch below strikes, so a unit that has
    // arrived is in range.
    m_Agent->stoppingDistance = attackRang;
    m_Agent->SetDestination(there);
    const float d = Distance(Owner().Position(), there);
    if (d <= attackRang) {
        // Uses the unit's own height for the point looked at, so it turns without tilting up or
        // down.
        Owner().LookAt(Vec3(there.x, Owner().Position().y, there.z));
        m_Agent->speed = GetRunSpeed();
        const float now = Time::Now();
        // attackSpeed is the wait between strikes in seconds, so a larger value means slower
        // attacks: at 1.5, a strike at 10.0 allows the next one after 11.5. The time is taken
        // before the choice below, so a skill uses up the wait just like a plain attack.
        if (now - attackTime > attackSpeed) {
            attackTime = now;
            CharacterSkill* passive = GetPassiveSkill();
            CharacterSkill* active = GetHeroSkill();
            // The passive skill goes first. The hero skill starts by itself only for teams other
            // than the player's.
            if (IsCanUseSkill() && passive && passive->SkillIsReady())
                UseSkill(passiveSkillID);
            else if (IsCanUseSkill() && !Team()->IsPlayer() && active && active->SkillIsReady())
                UseSkill(skillID);
            else
                Attack();
        } else {
            SetState(CharacterState::IDLE, true);
        }
        return;
    }
    float speed = GetRunSpeed();
    // A unit more than 2 away from its target hurries: a run speed of 5 becomes 8.5 for a hero and
    // 6 for a soldier.
    if (d > 2) speed *= IsHero() ? 1.7f : 1.2f;
    m_Agent->speed = speed;
    SetState(CharacterState::RUN, true);
}

void Character::Attack() {
    Character* target = currentTarget.Get();
    if (!target) return;
    const AttackStyle style = StyleOf(profession);
    AudioPlayManager::PlaySFX3D(Owner(), style.sound, 0, 1);
    attackAnimTime = style.animTime;
    bool skill = false;
    switch (profession) {
    case CharacterProfession::Archer: skill = Skill_HJ(); break;
    case CharacterProfession::Knight:
        skill = Skill_TJ();
        if (skill) attackAnimTime = 0.5f;
        break;
    case CharacterProfession::Mage: skill = Skill_BD(); break;
    case CharacterProfession::Giant:
        // SkillAttack sets the state, the animation and the end of the attack itself, so the
        // common ending below is skipped. If the skill does not start, the giant strikes as usual.
        if (Skill_XY()) {
            attackAnimTime = 0.6f;
            SkillAttack("skill", 0.6f);
            return;
        }
        break;
    default: break;
    }
    if (profession == CharacterProfession::Archer && skill) attackAnimTime = 0.4f;
    // A soldier skill that has started takes the place of the plain hit, so a strike never deals
    // both.
    if (!skill) {
        if (style.projectile) {
            StartRoutine(Launch(target, style.projectile, style.hitEffect, style.launchDelay));
        } else {
            // A melee hit lands at once, before the attack state is set; only projectiles wait for
            // their delay.
            target->Hit(GetDamage(), this, Team());
            PlayHitFX(*target);
        }
    }
    SetState(CharacterState::ATTACK, true);
    StartRoutine(EndAttack(attackAnimTime, true));
}

// The target and the strings are taken by value because the routine goes on after Attack has
// returned. The reference shows after the wait whether the target still exists.
Routine Character::Launch(Ref<Character> aim, std::string path, std::string hitPath, float delay) {
    co_await Seconds(delay);
    Character* target = aim.Get();
    if (!target || isDeath) co_return;
    PoolObject& shot = GameObjectManager::GetPoolObject(path, FxParent());
    shot.Owner().SetPosition(shootPosition ? shootPosition->Position() : Owner().Position());
    // The damage is worked out as the shot leaves, so a star gained during the delay already
    // counts.
    shot.Owner().Require<ShootMove>().InitShoot(Team(), GetDamage(), this, target, profession, hitPath, nullptr);
}

Routine Character::EndAttack(float seconds, bool refresh) {
    co_await Seconds(seconds);
    // A unit that fell during the wait keeps its DEATH state.
    if (!isDeath) SetState(CharacterState::IDLE, refresh);
}

void Character::SkillAttack(const std::string& animName, float time) {
    if (isDeath) return;
    // A skill cancels what the unit was about to do; the end of a slow is not among those and keeps its time.
    StopAllRoutines();
    isIdle = false;
    // Its own position as destination makes the unit stand still during the skill.
    SetDestination(Owner().Position());
    SetState(CharacterState::ATTACK, false);
    // Has to come after StopAllRoutines, which would otherwise cancel this ending too and leave
    // the unit in ATTACK.
    StartRoutine(EndAttack(time, false));
    if (m_Animators) m_Animators->SetTrigger(animName);
}

float Character::GetDamage() const {
    // A star bonus takes the place of the team bonuses. Damage 100 with a star bonus of 0.2 gives
    // 120; without a star, team bonuses of 0.1 and 0.05 are added together first and give 115.
    switch (starLevel) {
    case 1: return damage * (1 + star1AddDamage);
    case 2: return damage * (1 + star2AddDamage);
    case 3: return damage * (1 + star3AddDamage);
    default: break;
    }
    const TeamManager* team = Team();
    if (!team) return damage;
    return damage * (1 + team->skillAddDamageP + team->GetZZKRAddDamage(this));
}

void Character::Hit(float hitDamage, Character* attackCharacter, TeamManager* _teamManager) {
    if (isDeath || isResurrection) return;
    TeamManager* team = Team();
    // A hero can only be hurt once the last of its soldiers has fallen.
    if (IsHero() && team && team->characters.size() > 1) return;
    if (team && team->GetWudi(this)) return;
    // Asked last because it starts a skill as a side effect, which a hit already turned away above
    // must not do. When it returns true, the hit costs no life.
    if (profession == CharacterProfession::Warrior && Skill_BackHurt(attackCharacter, hitDamage)) return;
    BattleView* view = BattleView::Current();
    if (view) view->ShowDamage(*this, hitDamage);
    life -= hitDamage;
    if (characterUI) {
        characterUI->SetLifeProgress(life / maxLife);
        // The display is switched on by the first real loss of life.
        if (life < maxLife) characterUI->Owner().SetActive(true);
    }
    if (life > 0) {
        if (view && modeObj) view->HitFlash(*modeObj);
        return;
    }
    // The unit falls. Its own team may be wiped out by this, and capture the killer's way.
    Ref<Character> self = this;
    // The killer is credited before the team changes hands or members, and a hit without an
    // attacker credits nobody.
    if (attackCharacter) attackCharacter->KillOherCharacter();
    if (team) team->RemoveCharacter(this, _teamManager);
    characterState = CharacterState::DEATH;
    if (m_Animators) m_Animators->SetTrigger("death");
    GameData::Instance().RemoveCharacter(this);
    isDeath = true;
    if (characterUI) characterUI->Owner().SetActive(false);
    if (IsHero()) PlayJisha();
    PlaceEffect("FX/Characters/vfx_die_Blood", Owner().Position(), 3);
    // A hero lies for 1 second before it is hidden, a soldier for 0.01. Nothing is scheduled on an
    // object that is already inactive.
    if (Owner().IsActive()) StartRoutine(HideAfterFall(IsHero() ? 1.f : 0.01f));
}

Routine Character::HideAfterFall(float delay) {
    co_await Seconds(delay);
    if (BattleView* view = BattleView::Current(); view && modeObj) view->EndTints(*modeObj);
    // The unit may have been revived during the delay. Its tints are ended either way, but only
    // one that is still dead is hidden.
    if (!isDeath) co_return;
    if (modeObj) modeObj->SetActive(false);
    StopAllRoutines();
    Owner().SetActive(false);
}

void Character::KillOherCharacter() {
    ++killNum;
    // Kills are counted even without three thresholds, but no star is given then.
    if (soldierUp.size() < 3) return;
    const int k1 = soldierUp[0], k2 = soldierUp[1], k3 = soldierUp[2];
    int star = 0;
    // The thresholds are steps that add up: with 2, 3 and 5, the stars come at 2, 5 and 10 kills.
    if (killNum >= k1 + k2 + k3)
        star = 3;
    else if (killNum >= k1 + k2)
        star = 2;
    else if (killNum >= k1)
        star = 1;
    else
        return;
    // The life bonus belongs to the change of star, so more kills at the same star do not raise
    // life again.
    if (star != nowLevel) {
        nowLevel = star;
        PlayUpStar();
        const float bonus = star == 1 ? star1AddLife : star == 2 ? star2AddLife : star3AddLife;
        life *= 1 + bonus;
        maxLife = oldMaxLife * (1 + bonus);
        if (characterUI) characterUI->SetLifeProgress(life / maxLife);
    }
    starLevel = star;
    if (characterUI) characterUI->SetStar(star);
    // Sets the scale outright, so growth does not pile up: 1.05, 1.1 and 1.15 for stars 1 to 3.
    Owner().SetLocalScale(1 + 0.05f * static_cast<float>(star));
}

void Character::AddLife(float _life, bool isShowFX) {
    if (isDeath) return;
    if (_life > 0 && isShowFX && life < maxLife)
        if (BattleView* view = BattleView::Current()) view->ShowAddLife(*this, _life);
    // Life stops at maxLife: healing 30 at 90 of 100 gives 100, while the number shown is the full
    // 30.
    life = std::min(maxLife, life + _life);
    if (characterUI) characterUI->SetLifeProgress(life / maxLife);
}

// Does the same as AddLife without showing a number.
void Character::AddLifeData(float _life) {
    if (isDeath) return;
    life = std::min(maxLife, life + _life);
    if (characterUI) characterUI->SetLifeProgress(life / maxLife);
}

void Character::SetVertigoTime(float time) {
    isVertigo = true;
    // Holds the moment the stun ends, not its length: 2 seconds given at time 10 stores 12. A
    // later call replaces it, even with an earlier end.
    vertigoTime = Time::Now() + time;
    if (xuanyunFXObj) xuanyunFXObj->SetActive(true);
}

void Character::SetMoveSpeedDown(float down, float time) {
    if (isDeath) return;
    moveSpeedDown = down;
    if (BattleView* view = BattleView::Current(); view && modeObj) view->SlowTint(*modeObj, time);
    // Each slow ends on its own time; a skill's animation must not keep the unit slow.
    static int serial = 0;
    // The counter is shared by all units and gives the names slow1, slow2 and so on, so no two
    // calls use the same name.
    Invoke("slow" + std::to_string(++serial), time, [this] { moveSpeedDown = 0; });
}

Routine Character::PlayResurgence() {
    Ref<Character> self = this;
    PlaceEffect("FX/Characters/vfx_fuhuo", Owner().Position(), 1.2f);
    co_await Seconds(0.6f);
    // The unit may be destroyed during the wait, so the reference is tested before any member is
    // used. Until isResurrection is cleared, Hit ignores all damage to the unit.
    if (!self) co_return;
    self->SetState(CharacterState::IDLE, true);
    self->isResurrection = false;
}

// Places a pooled effect in the world and hands it back after the given seconds. It is not
// attached to the unit, so it stays in place when the unit moves or is switched off.
void Character::PlaceEffect(const std::string& path, Vec3 position, float seconds) {
    PoolObject& effect = GameObjectManager::GetPoolObject(path, FxParent());
    effect.Owner().SetPosition(position);
    GameObjectManager::DestroyPoolObject(effect, seconds);
}

void Character::PlayRecruit() {
    AudioPlayManager::PlaySFX3D(Owner(), "Recruit", 0, 1);
    PlaceEffect("FX/Characters/zhaomu_glowline", Owner().Position(), 1.2f);
}

void Character::PlayInit() {
    PlaceEffect("FX/Characters/vfx_fuhuo", Owner().Position(), 1.2f);
}

void Character::PlayUpStar() {
    PlaceEffect("FX/Characters/vfx_shengxing", Owner().Position(), 1.2f);
}

void Character::PlayJisha() {
    PlaceEffect("FX/Characters/vfx_jisha", Owner().Position(), 1.2f);
}

void Character::PlayHitFX(Character& target) {
    // The hit point is optional; without it, the effect appears at the unit's own position.
    const Vec3 at = target.hitPosition ? target.hitPosition->Position() : target.Owner().Position();
    PlaceEffect("FX/Attack/jian_boom", at, 1);
}

void Character::PlaySpeedUp() {
    // The unit itself is the parent here, so the effect travels with it, which PlaceEffect would
    // not do.
    PoolObject& effect = GameObjectManager::GetPoolObject("FX/Skill/vfx_suduxian", &Owner());
    effect.Owner().SetLocalPosition(Vec3(0, 1.5f, -0.6f));
    effect.Owner().SetLocalRotation(kNoRotation);
    GameObjectManager::DestroyPoolObject(effect, 3);
}

void Character::PlayBackHurt() {
    PoolObject& effect = GameObjectManager::GetPoolObject("FX/Skill/vfx_hudun", &Owner());
    effect.Owner().SetPosition(Owner().Position());
    GameObjectManager::DestroyPoolObject(effect, 1);
}

} // namespace game
