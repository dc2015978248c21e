#pragma once

// One unit on the battlefield: a soldier of one of the five kinds or one of the five heroes. A unit is neutral (tagged
// "Character", waiting to be recruited) or a member of exactly one team, whose tag it then bears. It follows its
// team's formation point, fights the team's target, takes hits, earns stars by its kills and, when it falls, may
// rise again in the team that wiped its own one out.
//
// Character.cpp holds its set-up, frame step and movement; CharacterCombat.cpp its fighting; CharacterSkills.cpp its
// skill slots; CharacterView.cpp its head display and skin.

#include "battle/SkillHooks.h"
#include "data/Enums.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Object.h"

#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// The tag of a unit that belongs to no team. Kept as a view, so that a comparison with a team's tag ends at its
/// length.
inline constexpr std::string_view kNeutralTag = "Character";

class CharacterUI;
class TeamManager;

/// A unit's behaviour state; each has an animation of its name in lower case.
BOOST_DEFINE_ENUM_CLASS(CharacterState, IDLE, RUN, ATTACK, DEATH, RESURGENCE)
const char* AnimationOf(CharacterState state);
/// Fires the trigger of a new animation name once; "resurgence" plays as "idle". `nowAnimName` keeps the last name.
void ChangeUnitAnim(Animator* animator, std::string& nowAnimName, const std::string& animName);

/// A point of a team's formation: a place in the space of the object that moves and turns with the team.
struct FollowPoint {
    Ref<Object> parent;
    Vec3 local{0};
    explicit operator bool() const { return static_cast<bool>(parent); }
    Vec3 Position() const;
};

/// One hero skill slot.
class CharacterSkill {
public:
    /// Its cooldown starts now.
    CharacterSkill(int skillID, int CD);
    /// Seconds left, never below 0.
    float GetCD() const;
    bool SkillIsReady() const;
    void UseSkill();

    int skillID;
    /// Whole seconds.
    int CD;
    /// Game time of the last cast, or of the slot's creation.
    float startTime;
};

class Character : public Component {
public:
    static void Describe(Description<Character>& description);

    // Set-up and frame step.
    /// `isInit` is true only for a neutral spawn.
    void InitCharacter(int level, CharacterProfession profession, bool isInit);
    void InitData();
    void StateUpdate();
    void SetState(CharacterState state, bool upAnimm);
    void UpAnim();
    void ChangeAnim(const std::string& animName);
    void ChangeSpeed(float speed);
    float GetRunSpeed() const { return runSpeed * (1 - moveSpeedDown); }
    float GetLife() const { return life; }
    float GetMaxLife() const { return maxLife; }
    float GetFightingCapacity();
    void InitAddEquipLife(float add);
    void InitAddEquipDamage(float add);
    void InitAddEquipAttackSpeed(float add);
    void InitAddEquipDeDamage(float add);
    void InitAddEquipRecovery(float add);
    bool IsHero() const { return IsHeroKind(profession); }
    /// Whether it belongs to a team that still exists.
    TeamManager* Team() const;

    // Combat.
    void CharacterAttack();
    void FindAttackTarget();
    void TeamStopAttack();
    void Attack();
    void SkillAttack(const std::string& animName, float time);
    float GetDamage() const;
    void Hit(float damage, Character* attackCharacter, TeamManager* _teamManager);
    void KillOherCharacter();
    void AddLife(float _life, bool isShowFX);
    void AddLifeData(float _life);
    void DelLife(float _life) { life -= _life; }
    void SetVertigoTime(float time);
    void SetMoveSpeedDown(float down, float time);
    /// Runs on the capturing team's object.
    Routine PlayResurgence();
    void PlayRecruit();
    void PlayInit();
    void PlayUpStar();
    void PlayJisha();
    void PlayHitFX(Character& target);
    void PlaySpeedUp();
    void PlayBackHurt();

    // Skills.
    void InitSkill();
    void InitHeroSkill(CharacterProfession kind);
    CharacterSkill* AddSkill(int id);
    CharacterSkill* GetHeroSkill();
    CharacterSkill* GetPassiveSkill();
    bool IsCanUseSkill() const { return m_CurSkills.empty(); }
    void UseSkill(int id);
    void SkillBuffData(int m_Type, float m_Num);
    void UpSkill();
    /// Ends the running skills and takes back their effects, as when the unit is switched off.
    void EndSkills();
    bool Skill_BackHurt(Character* attackCharacter, float hitDamage);
    bool Skill_HJ();
    bool Skill_TJ();
    bool Skill_BD();
    bool Skill_XY();
    /// The grade that gates a hero's skills.
    int HeroGrade() const;

    // Head display and skin.
    void InitUI(bool isInit);
    void SetPosition();
    void InitMesh();

    std::string nowAnimName;
    Ref<TeamManager> teamManager;
    Ref<Object> characterUIObj;
    Ref<Object> damageUIObj;
    Ref<Object> shootPosition;
    Ref<Object> hitPosition;
    Ref<Object> sleepFXObj;
    Ref<Object> xuanyunFXObj;
    bool isDeath = false;
    Ref<NavAgent> m_Agent;
    Ref<Object> modeObj;
    Ref<Animator> m_Animators;
    /// Set by its team at each lay-out of the formation.
    FollowPoint followTarget;
    /// The enemy unit being attacked.
    Ref<Character> currentTarget;
    Ref<CharacterUI> characterUI;
    Ref<Object> damageUI;
    bool initCharacter = false;
    bool isResurrection = false;
    int iStage = 0;
    CharacterProfession profession = CharacterProfession::Warrior;
    CharacterState characterState = CharacterState::IDLE;
    int level = 1;
    float life = 100;
    float maxLife = 100;
    float damage = 10;
    /// Seconds between two attacks.
    float attackSpeed = 0.5f;
    float attackRang = 2;
    /// Fraction of the maximum life regained at each tick.
    float recovery = 0;
    float followingDistance = 0.5f;
    float runSpeed = 5;
    /// 0 to 1; every speed is multiplied by 1 - moveSpeedDown.
    float moveSpeedDown = 0;
    /// Kills for star 1, 2 and 3, each on top of the previous.
    std::vector<int> soldierUp;
    int killNum = 0;
    int starLevel = 0;
    int nowLevel = 0;
    float star1AddLife = 0, star2AddLife = 0, star3AddLife = 0;
    float star1AddDamage = 0, star2AddDamage = 0, star3AddDamage = 0;
    float oldMaxLife = 0;
    bool isVertigo = false;
    float addLife = 0, addAttack = 0, addAttackSpeed = 0, addRecovery = 0;
    bool initAddFC = false;
    float vertigoTime = 0;
    std::map<int, std::unique_ptr<CharacterSkill>> skills;
    SkillData m_SkillData;
    std::vector<std::shared_ptr<SkillInstance>> m_CurSkills;
    int passiveSkillID = 0;
    int skillID = 0;
    float backHurtProbability = 0, backHurtDamage = 0;
    float hjProbability = 0, hjUnLockSkillStage = 0;
    float tjProbability = 0, tjUnLockSkillStage = 0;
    float bdProbability = 0, bdUnLockSkillStage = 0;
    float xyProbability = 0, xyUnLockSkillStage = 0;
    float characterOutTime = 0;
    float addLifeTime = 1;
    bool isIdle = false;
    float attackTime = 0;
    float attackAnimTime = 0.4f;
    bool isFindHero = false;

private:
    void OnFrame() override;
    void OnDisable() override;

    void OutHit();
    void CharacterMove();
    void CharacterFollow();
    /// The formation point's position, or the unit's own when it has none.
    Vec3 FollowPosition() const;
    void SetDestination(Vec3 point);
    Routine Reveal();
    Routine IdleAgain();
    Routine EndAttack(float seconds, bool refresh);
    Routine Launch(Ref<Character> aim, std::string path, std::string hitPath, float delay);
    Routine HideAfterFall(float delay);
    Routine ResetSlow(float seconds);
    bool SoldierSkill(int row, float& probability, float& unlockStage, int skillId, bool withTarget);
    void SetSkin(int skin);
    void PlaceEffect(const std::string& path, Vec3 position, float seconds);
};

} // namespace game
