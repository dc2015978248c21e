/*
 * Runs one hero of the automatic fight and the charm that one profession throws. InitHero builds
 * the model, places the anchors and loads the stats, so it has to come before any fighting. After
 * that each UpState call picks a target afresh and walks or strikes; Attack either hits at once
 * or, after a delay, launches a pooled ShootMoveBattle. Both ways end in the target's BeAttack,
 * which lowers heroLife and, on the killing hit, takes the hero out of the scene's lists.
 */
#include "challenge/BattleObj.h"

#include "battle/CharacterAttachments.h"
#include "challenge/BattleScene.h"
#include "core/audio/AudioPlayManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "match/MatEffects.h"
#include "match/ShootMove.h"

#include <array>

namespace game {
namespace {

constexpr const char* kCharm = "FX/Skill/diaochan/vfx_diaochan_dandao_skill00_battle";
constexpr const char* kCharmHit = "FX/Skill/diaochan/vfx_diaochan_hit_skill00";
constexpr const char* kHitSpark = "FX/Attack/jian_boom";
constexpr const char* kNormalNumber = "GameScene/DamageUI2";
constexpr const char* kDoubleNumber = "GameScene/DamageUI3";
/// Floating numbers start a little above and in front of the point that was hit.
constexpr Vec3 kNumberOffset{0, 0.7f, -0.5f};
constexpr Vec3 kOverHead{0, 0.3f, -0.5f};
constexpr float kDeathSeconds = 1.2f;

// Fills the caller's reference on first use: an anchor already set is kept, then a child of that
// name is looked up, and only then is one made. A found or made anchor is a child of the hero and
// so travels with it.
Object& Anchor(Ref<Object>& anchor, Object& hero, const char* name) {
    if (!anchor) anchor = hero.FindChild(name) ? hero.FindChild(name) : &Object::Create(name, &hero);
    return *anchor;
}

} // namespace

void BattleObj::Describe(Description<BattleObj>& d) {
    d.Field("attackRang", &BattleObj::attackRang);
    d.Field("attackSpeed", &BattleObj::attackSpeed);
    // The anchors may be left out, since InitHero finds or makes them. It also replaces the two
    // numbers above with the stats for the hero's level.
    d.Optional("shootPosition", &BattleObj::shootPosition);
    d.Optional("hitPosition", &BattleObj::hitPosition);
}

void BattleObj::InitHero(CharacterProfession kind, int heroLevel, bool myTeam) {
    level = heroLevel;
    isMyTeam = myTeam;
    profession = kind;
    Object& hero = Owner();
    m_Agent = hero.Get<NavAgent>();
    Object& model = Instantiate(SoldierData::Instance().GetPath(profession), &hero);
    model.SetLocalPosition(Vec3(0));
    modeObj = &model;
    m_Animators = model.GetInChildren<Animator>(true);
    for (Object* child : model.Children()) {
        if (child->Name() == "gongji") Anchor(shootPosition, hero, "shootPosition").SetPosition(child->Position());
        if (child->Name() == "shouji") Anchor(hitPosition, hero, "hitPosition").SetPosition(child->Position());
    }
    // A model without one of the marks still gets its anchor here, which is why PlayHitFX and
    // PlayRemoteAttack can use the pointers unchecked.
    Anchor(shootPosition, hero, "shootPosition");
    Anchor(hitPosition, hero, "hitPosition");
    const UserData& user = UserData::Instance();
    heroAttack = user.GetAttackByProfession(profession, level);
    heroLife = user.GetLifeByProfession(profession, level);
    attackSpeed = user.GetAttackSpeedByProfession(profession, level);
    attackRang = user.GetAttackRangByProfession(profession, level);
    InitMesh();
}

void BattleObj::InitMesh() {
    // Skin 0 is the player's colour and 1 the next team's.
    DressInSkin(Owner(), profession, isMyTeam ? 0 : 1);
}

void BattleObj::FindAttackTarget() {
    currentTarget = nullptr;
    BattleScene* scene = BattleScene::Instance.Get();
    if (!scene) return;
    const Vec3 here = Owner().Position();
    float nearest = 0;
    for (const Ref<BattleObj>& enemy : isMyTeam ? scene->battleTeamHero : scene->myTeamHero) {
        _battleobj = enemy;
        if (!_battleobj) continue;
        const float distance = Distance(here, _battleobj->Owner().Position());
        // The null check lets the first enemy in whatever the starting value of nearest. With
        // distances 9, 4 and 6 the target goes to the first, then the second, and stays there; on
        // a tie the earlier one in the list wins.
        if (!currentTarget || distance < nearest) {
            currentTarget = _battleobj;
            nearest = distance;
        }
    }
    _battleobj = nullptr;
}

void BattleObj::UpState() {
    FindAttackTarget();
    if (!currentTarget || !m_Agent) return;
    const Vec3 target = currentTarget->Owner().Position();
    // The agent halts at the same distance that counts as in range below, so a hero that has
    // finished its walk can strike.
    m_Agent->stoppingDistance = attackRang;
    m_Agent->SetDestination(target);
    Object& self = Owner();
    if (Distance(self.Position(), target) <= attackRang) {
        // Height is dropped so that the hero turns without tilting. Two heroes on the same spot
        // give a zero vector, which cannot be normalized, so the old rotation is kept.
        const Vec3 facing(target.x - self.Position().x, 0, target.z - self.Position().z);
        if (facing != Vec3(0)) self.SetRotation(LookRotation(glm::normalize(facing)));
        m_Agent->speed = kRunSpeed;
        // With attackSpeed 1 and a strike at 10.0, the next comes on the first pass after 11.0.
        // The return keeps this pass from setting idle over the attack state.
        if (Time::Now() - attackTime > attackSpeed) {
            attackTime = Time::Now();
            Attack();
            return;
        }
        SetState(CharacterState::IDLE, true);
    } else {
        m_Agent->speed = kRunSpeed;
        SetState(CharacterState::RUN, true);
    }
}

// Uses currentTarget unchecked; UpState calls it only after finding one.
void BattleObj::Attack() {
    AudioPlayManager::PlaySFX3D(Owner(), "Attack_WJ", 0, 1);
    if (profession == CharacterProfession::DC) {
        StartRoutine(PlayRemoteAttack(0.3f, kCharm, kCharmHit));
        attackAnimTime = 0.8f;
    } else {
        switch (profession) {
        case CharacterProfession::DW:
        case CharacterProfession::LB:
        case CharacterProfession::ZhaoYun:
        case CharacterProfession::ZhouYu: attackAnimTime = 0.5f; break;
        default: attackAnimTime = 0.4f; break;
        }
        currentTarget->PlayHitFX();
        currentTarget->BeAttack(heroAttack);
    }
    SetState(CharacterState::ATTACK, true);
    StartRoutine(_StopAttack(attackAnimTime));
}

void BattleObj::PlayHitFX() {
    PoolObject& spark = GameObjectManager::GetPoolObject(kHitSpark, Owner().Parent());
    spark.Owner().SetPosition(hitPosition->Position());
    GameObjectManager::DestroyPoolObject(spark, 1);
}

// The strings are taken by value because the routine outlives the call that started it, and a
// reference to a temporary would dangle after the wait. The target is also read after the wait, so
// the charm follows whichever enemy is current at release.
Routine BattleObj::PlayRemoteAttack(float delayTime, std::string path, std::string hitPath) {
    co_await Seconds(delayTime);
    PoolObject& charm = GameObjectManager::GetPoolObject(path, Owner().Parent());
    charm.Owner().SetPosition(shootPosition->Position());
    charm.Owner().Require<ShootMoveBattle>().InitShoot(currentTarget.Get(), heroAttack, std::move(hitPath));
}

Routine BattleObj::_StopAttack(float animTime) {
    co_await Seconds(animTime);
    // The hero may have fallen during the wait, and its death state must not turn back to idle.
    if (!isDeath) SetState(CharacterState::IDLE, true);
}

bool BattleObj::BeAttack(float damage) {
    Object& at = hitPosition ? *hitPosition : Owner();
    // The roll covers 0 to 999: 0 to 299 lands double and the rest single. A hit of 50 then takes
    // 100 life and shows 100.
    if (Random::Range(0, 1000) >= kDoubleHitsPerMille) {
        heroLife -= damage;
        ShowDamage(at, damage);
    } else {
        heroLife -= 2 * damage;
        ShowDamageDouble(at, 2 * damage);
    }
    StartRoutine(ShowHitFX());
    // A charm still on its way may reach a hero that has already fallen: it only takes more life.
    if (heroLife > 0 || isDeath) return false;
    // The state goes first because UpAnim does nothing once isDeath is set; the other way round
    // the death animation would not start.
    SetState(CharacterState::DEATH, true);
    isDeath = true;
    // Leaving the lists now stops others from targeting the hero and lets the scene's loop end,
    // while the object itself stays kDeathSeconds longer for the fall to be seen.
    if (BattleScene* scene = BattleScene::Instance.Get()) scene->RemoveHero(*this);
    if (m_Agent) m_Agent->Stop();
    Owner().Destroy(kDeathSeconds);
    return true;
}

Routine BattleObj::ShowHitFX() {
    co_await Seconds(0.01f);
    // The model can be gone by the time the wait is over.
    if (!modeObj) co_return;
    // Starting the effect first: it adds the material and resets the life, which is then set.
    auto& flash = modeObj->GetOrAdd<HittedMatEffect>();
    flash.Active();
    flash.SetColor(Color{1, 0, 0, 1});
    flash.SetLifeTime(0.2f);
}

// The path chooses the look of the number. A model without the "buff" mark falls back to the point
// that was hit.
void BattleObj::ShowNumber(const char* path, Object& at, float amount) {
    BattleScene* scene = BattleScene::Instance.Get();
    if (!scene) return;
    // Over the head, where the figure has its mark for it, so that no number covers a face.
    const Object* head = modeObj ? modeObj->FindDescendant("buff") : nullptr;
    scene->ShowNumber(path, Owner().Parent(), head ? head->Position() + kOverHead : at.Position() + kNumberOffset,
                      amount);
}

void BattleObj::ShowDamage(Object& overrideTransform, float damage) {
    ShowNumber(kNormalNumber, overrideTransform, damage);
}

void BattleObj::ShowDamageDouble(Object& overrideTransform, float damage) {
    ShowNumber(kDoubleNumber, overrideTransform, damage);
}

void BattleObj::SetState(CharacterState state, bool upAnimm) {
    characterState = state;
    if (upAnimm) UpAnim();
}

// A fallen hero keeps its last animation, though SetState still records a new state.
void BattleObj::UpAnim() {
    if (!isDeath) ChangeAnim(AnimationOf(characterState));
}

void BattleObj::ChangeAnim(const std::string& animName) {
    ChangeUnitAnim(m_Animators.Get(), nowAnimName, animName);
}

void ShootMoveBattle::Describe(Description<ShootMoveBattle>&) {}

// Charms are reused from the pool, so every field left from the last throw is overwritten here.
// Clearing isRemove is what lets OnFrame start the flight.
void ShootMoveBattle::InitShoot(BattleObj* target, float hitDamage, std::string hitEffect) {
    beAttackCharacter = target;
    damage = hitDamage;
    hitPath = std::move(hitEffect);
    isRemove = false;
}

void ShootMoveBattle::ClearTrailRenderPoint() {
    ClearTrails(Owner());
}

void ShootMoveBattle::OnFrame() {
    if (isRemove) return;
    BattleObj* target = beAttackCharacter.Get();
    // The target's object has been destroyed in mid-flight, so the charm is parked without a hit
    // or an effect.
    if (!target) {
        isRemove = true;
        ParkProjectile(Owner());
        return;
    }
    // The flight stops on the point, or a fast charm would overshoot a near target and circle it for ever.
    const Vec3 aim = target->hitPosition ? target->hitPosition->Position() : target->Owner().Position();
    if (!FlyTowards(Owner(), aim)) return;
    // Set before the hit, so that one throw deals its damage once. The target's parent can still
    // be read below even if this hit kills, because BeAttack delays the destruction.
    isRemove = true;
    target->BeAttack(damage);
    ParkProjectile(Owner());
    PoolObject& effect = GameObjectManager::GetPoolObject(hitPath, target->Owner().Parent());
    effect.Owner().SetPosition(aim);
    GameObjectManager::DestroyPoolObject(effect, 1);
}

} // namespace game
