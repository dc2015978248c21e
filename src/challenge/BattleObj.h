#pragma once

// One hero of the challenge's automatic fight. It wears its side's colour, fights at its level's stats, walks to the
// nearest living enemy hero, strikes it at its own rate (貂蝉 throws a homing charm, the others hit at once) and falls
// at zero life. Hits may land double. There is no defence, healing or revival here.

#include "battle/Character.h"
#include "core/pool/PoolObject.h"
#include "data/Enums.h"
#include "match/FlageImage.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace game {

class BattleObj : public Component {
public:
    static constexpr float kRunSpeed = 6;
    /// Of every 1000 hits this many land double.
    static constexpr int kDoubleHitsPerMille = 300;

    static void Describe(Description<BattleObj>& description);

    void InitHero(CharacterProfession profession, int level, bool isMyTeam);
    void InitMesh();
    /// One step of the fight; the scene's loop calls it.
    void UpState();
    void FindAttackTarget();
    void Attack();
    void PlayHitFX();
    /// Returns whether the hero died of it.
    bool BeAttack(float damage);
    void ShowDamage(Object& overrideTransform, float damage);
    void ShowDamageDouble(Object& overrideTransform, float damage);
    void UpAnim();
    void ChangeAnim(const std::string& animName);
    void SetState(CharacterState state, bool upAnimm);
    float GetRunSpeed() const { return kRunSpeed; }
    float GetDamage() const { return heroAttack; }

    float heroAttack = 0;
    float heroLife = 0;
    /// World units; also where the walk stops.
    float attackRang = 2;
    /// Seconds between strikes.
    float attackSpeed = 1;
    int level = 1;
    CharacterProfession profession = CharacterProfession::DW;
    CharacterState characterState = CharacterState::IDLE;
    bool isMyTeam = false;
    Ref<Object> shootPosition, hitPosition;
    Ref<NavAgent> m_Agent;
    Ref<Object> modeObj;
    Ref<Animator> m_Animators;
    bool isDeath = false;
    std::string nowAnimName;
    /// Game time of the last strike.
    float attackTime = 0;
    /// Seconds.
    float attackAnimTime = 0.5f;
    Ref<BattleObj> currentTarget;
    Ref<BattleObj> _battleobj;

private:
    Routine PlayRemoteAttack(float delayTime, std::string path, std::string hitPath);
    Routine _StopAttack(float animTime);
    Routine ShowHitFX();
    void ShowNumber(const char* path, Object& at, float amount);
};

/// 貂蝉's charm in the challenge: it flies at its target's hit point however the target moves, and on arrival deals
/// its damage, shows a hit effect and goes back to the pool.
class ShootMoveBattle : public Component {
public:
    static constexpr float kSpeed = 100;
    static constexpr float kArrival = 0.3f;

    static void Describe(Description<ShootMoveBattle>& description);

    void InitShoot(BattleObj* target, float hitDamage, std::string hitEffect);
    void ClearTrailRenderPoint();

    float damage = 0;
    Ref<BattleObj> beAttackCharacter;
    /// Until it is thrown a charm stays where it was put, as the match's projectiles do; the showroom shows one so.
    bool isRemove = true;
    std::string hitPath;

private:
    void OnFrame() override;
};

/// Turns the scene's labels to face the challenge camera.
class CameraFacingCtrlBattle : public CameraFacingCtrl {};

} // namespace game
