/*
 * Sets a unit up and drives it frame by frame. InitCharacter builds or keeps the model, then loads
 * the figures, skin, display and skills; the equipment bonuses multiply those figures and so have
 * to follow it. Each frame StateUpdate passes a series of gates (stun, death, no team, running
 * attack) before the team's state selects fighting, following or moving, and UpSkill comes after
 * it. Movement goes through m_Agent, and animations through nowAnimName, which suppresses repeats.
 */
#include "battle/Character.h"

#include "battle/BattleView.h"
#include "battle/CharacterAttachments.h"
#include "battle/TeamManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/UnitRules.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

/// The collider that bodies the unit, as opposed to a trigger volume.
Collider* BodyOf(const Object& unit) {
    for (const auto& component : unit.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && !collider->IsTrigger())
            return collider;
    return nullptr;
}

// Prefers the anchor already held, then a child of that name, then a new object, so the result
// always exists. Anchors belong to the unit rather than the model and outlast a change of model.
Object& AnchorObject(Ref<Object>& anchor, Object& unit, const char* name) {
    if (!anchor) anchor = unit.FindChild(name) ? unit.FindChild(name) : &Object::Create(name, &unit);
    return *anchor;
}

} // namespace

// Dereferences parent, so test the point first, as FollowPosition does.
Vec3 FollowPoint::Position() const {
    return parent->TransformPoint(local);
}

CharacterSkill::CharacterSkill(int skillID, int CD) : skillID(skillID), CD(CD), startTime(Time::Now()) {}

// With a CD of 8 started at time 100, this gives 5 at time 103 and 0 from 108 on, the moment
// SkillIsReady turns true.
float CharacterSkill::GetCD() const {
    const float left = static_cast<float>(CD) - (Time::Now() - startTime);
    return left > 0 ? left : 0;
}

bool CharacterSkill::SkillIsReady() const {
    return Time::Now() - startTime >= static_cast<float>(CD);
}

void CharacterSkill::UseSkill() {
    startTime = Time::Now();
}

void Character::Describe(Description<Character>& d) {
    d.Optional("characterUIObj", &Character::characterUIObj);
    d.Optional("shootPosition", &Character::shootPosition);
    d.Optional("hitPosition", &Character::hitPosition);
    d.Optional("sleepFXObj", &Character::sleepFXObj);
    d.Optional("xuanyunFXObj", &Character::xuanyunFXObj);
}

TeamManager* Character::Team() const {
    return teamManager.Get();
}

// Also runs on a unit that already has a model, so it resets what an earlier life left behind: the
// death flag, the animation name, the agent and the body collider. The team must be assigned
// beforehand, since the stage and the life bonus depend on it.
void Character::InitCharacter(int level, CharacterProfession kind, bool isInit) {
    Object& unit = Owner();
    // 1. The stage of a soldier's kind gates its soldier skill.
    if (TeamManager* team = Team()) {
        if (team->IsPlayer()) {
            iStage = UserData::Instance().GetSoldierStage(kind);
        } else {
            // The last matching row wins, so a kind's rows must stand in rising order of stage.
            // The comparison is strict: a stage with unlock level 5 counts from level 6. With no
            // match iStage keeps its value.
            for (const auto& row : DataConfigStage::Rows())
                if (row[ConfigStageType::Profession].Int() == static_cast<int>(kind) &&
                    row[ConfigStageType::UnLockLevel].Int() < level)
                    iStage = row[ConfigStageType::Stage].Int();
        }
    }
    // 2. to 5. The model of its kind, made once and kept while the kind stays.
    if (xuanyunFXObj) xuanyunFXObj->SetActive(false);
    if (isInit && modeObj && kind != profession) {
        modeObj->Destroy();
        // Detaching takes the old model out of the unit's children at once; the null reference
        // makes the next block build the new one.
        modeObj->SetParent(nullptr);
        modeObj = nullptr;
    }
    profession = kind;
    if (!modeObj) {
        Object& model = Instantiate(SoldierData::Instance().GetPath(profession), &unit);
        model.SetLocalPosition(Vec3(0));
        model.SetLocalRotation(kNoRotation);
        modeObj = &model;
        m_Animators = model.GetInChildren<Animator>(true);
    }
    // Marker children of the model say where the unit's own anchors and effects belong for this
    // kind.
    for (Object* child : modeObj->Children()) {
        if (child->Name() == "gongji")
            AnchorObject(shootPosition, unit, "shootPosition").SetPosition(child->Position());
        if (child->Name() == "shouji") AnchorObject(hitPosition, unit, "hitPosition").SetPosition(child->Position());
        if (child->Name() == "buff") {
            if (sleepFXObj) sleepFXObj->SetPosition(child->Position());
            if (xuanyunFXObj) xuanyunFXObj->SetPosition(child->Position());
        }
    }
    // Covers models without markers: both anchors exist from here on.
    AnchorObject(shootPosition, unit, "shootPosition");
    AnchorObject(hitPosition, unit, "hitPosition");
    // 6.
    initCharacter = false;
    // ChangeUnitAnim ignores a name equal to the last one, so a stale name would swallow the first
    // animation of the new life.
    nowAnimName.clear();
    this->level = level;
    isDeath = false;
    if (m_Animators) m_Animators->SetTrigger("idle");
    m_Agent = unit.Get<NavAgent>();
    if (m_Agent) m_Agent->SetEnabled(true);
    if (Collider* body = BodyOf(unit)) body->SetEnabled(true);
    // 7.
    InitData();
    InitMesh();
    InitUI(isInit);
    InitSkill();
    // 8. A neutral spawn shows itself a moment later, with a puff.
    if (isInit) {
        // initCharacter stays false until Reveal has shown the model.
        modeObj->SetActive(false);
        StartRoutine(Reveal());
    } else {
        modeObj->SetActive(true);
        initCharacter = true;
        if (m_Animators) {
            m_Animators->Rebind();
            m_Animators->SetTrigger("idle");
        }
    }
    // 9.
    if (BattleView* view = BattleView::Current()) view->EndTints(*modeObj);
}

Routine Character::Reveal() {
    co_await Seconds(0.2f);
    initCharacter = true;
    modeObj->SetActive(true);
    if (m_Animators) {
        m_Animators->Rebind();
        m_Animators->SetTrigger("idle");
    }
    PlayInit();
}

// Reloads the figures from the tables, which discards earlier equipment multipliers as well as any
// stun or slow.
void Character::InitData() {
    isVertigo = false;
    moveSpeedDown = 0;
    const Cell lifeBonus = DataGameData::Get(GameDataType::AddLife);
    const Cell damageBonus = DataGameData::Get(GameDataType::AddDamage);
    star1AddLife = lifeBonus.Piece(0).Float();
    star2AddLife = lifeBonus.Piece(1).Float();
    star3AddLife = lifeBonus.Piece(2).Float();
    star1AddDamage = damageBonus.Piece(0).Float();
    star2AddDamage = damageBonus.Piece(1).Float();
    star3AddDamage = damageBonus.Piece(2).Float();
    // Every unit of a match, computer ones too, earns its stars by the player's level.
    const UserData& user = UserData::Instance();
    soldierUp = DataConfigLevel::Row("A" + std::to_string(user.GetLevel()))[ConfigLevelType::SoldierUp].Ints();
    attackSpeed = user.GetAttackSpeedByProfession(profession, level);
    damage = user.GetAttackByProfession(profession, level);
    life = user.GetLifeByProfession(profession, level);
    attackRang = user.GetAttackRangByProfession(profession, level);
    recovery = user.GetRecoveryByProfession(profession, level);
    // Applied before the maximum is fixed, so both carry the bonus: 200 with skillAddLifeP at 0.1
    // starts as 220 of 220.
    if (TeamManager* team = Team()) life *= 1 + team->skillAddLifeP;
    oldMaxLife = maxLife = life;
}

void Character::OnFrame() {
    // StateUpdate may return early, for a stunned or fallen unit for instance; UpSkill still runs
    // in that frame.
    StateUpdate();
    UpSkill();
}

void Character::OnDisable() {
    // Lets CharacterFollow start a fresh idle routine once the unit is switched on again.
    isIdle = false;
    // A fallen unit's skills would stay on the field and go on after it rises again.
    EndSkills();
}

void Character::StateUpdate() {
    if (DataManage::Instance().isGameOver) return;
    const float now = Time::Now();
    // Until the stun ends the unit neither regenerates nor takes damage outside the field. The
    // frame that ends it only clears up; normal behaviour resumes on the next.
    if (isVertigo) {
        if (now <= vertigoTime) return;
        if (m_Agent && m_Agent->IsRunning() && m_Agent->IsOnNavMesh()) {
            m_Agent->SetDestination(Owner().Position());
            SetState(CharacterState::IDLE, true);
        }
        isVertigo = false;
        if (xuanyunFXObj) xuanyunFXObj->SetActive(false);
        return;
    }
    // One tick a little over every second, however long the frame: a maximum of 200 with recovery
    // 0.01 regains 2.
    if (now - addLifeTime > 1) {
        addLifeTime = now;
        AddLife(maxLife * recovery, true);
    }
    if (isDeath || isResurrection) {
        SetDestination(Owner().Position());
        return;
    }
    TeamManager* team = Team();
    // A neutral unit goes no further: it regenerates but does not move or suffer outside the
    // field.
    if (!team) return;
    OutHit();
    // OutHit may just have killed the unit, so isDeath is tested a second time. A unit in ATTACK
    // gets no new orders until its state changes.
    if (isDeath || characterState == CharacterState::ATTACK) return;
    // CharacterMove and CharacterFollow use m_Agent without a null test and rely on this one.
    if (!m_Agent || !m_Agent->IsRunning() || !m_Agent->IsOnNavMesh()) {
        SetState(CharacterState::IDLE, true);
        return;
    }
    const EnemyState state = team->teamState;
    // A team in Attack whose isAttack is still false falls through to CharacterMove and keeps
    // formation.
    if ((state == EnemyState::Attack && team->isAttack) || state == EnemyState::PlayerStopAttack) {
        isIdle = false;
        CharacterAttack();
    } else if (state == EnemyState::PlayerStop) {
        CharacterFollow();
    } else {
        isIdle = false;
        CharacterMove();
    }
}

// The field is a square about the parent's origin: a boxWidth of 100 allows -50 to 50 on x and z.
// Time inside keeps resetting the clock, so a unit that leaves has one second's grace, then takes
// a tenth of its maximum life about once a second, with no attacker named.
void Character::OutHit() {
    const float half = GameData::Instance().boxWidth / 2;
    const Vec3 local = Owner().LocalPosition();
    const float now = Time::Now();
    if (local.x >= -half && local.x <= half && local.z >= -half && local.z <= half) {
        characterOutTime = now;
    } else if (now - characterOutTime > 1) {
        characterOutTime = now;
        Hit(maxLife * 0.1f, nullptr, nullptr);
    }
}

Vec3 Character::FollowPosition() const {
    return followTarget ? followTarget.Position() : Owner().Position();
}

// Does nothing while the agent is off or off the mesh, so it can be called for fallen units too.
void Character::SetDestination(Vec3 point) {
    if (m_Agent && m_Agent->IsRunning() && m_Agent->IsOnNavMesh()) m_Agent->SetDestination(point);
}

void Character::CharacterMove() {
    if (!m_Agent->IsRunning() || !m_Agent->IsOnNavMesh()) {
        SetState(CharacterState::IDLE, true);
        return;
    }
    SetState(CharacterState::RUN, true);
    m_Agent->radius = 0.1f;
    m_Agent->stoppingDistance = 0.25f;
    const Vec3 point = FollowPosition();
    m_Agent->SetDestination(point);
    const bool player = Team()->IsPlayer();
    // Members close to their point run slightly below their speed, and stragglers catch up by
    // distance, farthest band first. With a run speed of 5, a unit 4.5 away gets 5 * 1.3 = 6.5.
    // While the team's isJiasu is set the base factor holds at any distance.
    float factor = player ? 0.96f : 0.92f;
    if (!Team()->isJiasu) {
        const float d = Distance(Owner().Position(), point);
        if (d > 5)
            factor = 2;
        else if (d > 4)
            factor = 1.3f;
        else if (d > 3)
            factor = 1.1f;
        else if (d > 1)
            factor = 1.05f;
    }
    m_Agent->speed = GetRunSpeed() * factor;
}

void Character::CharacterFollow() {
    m_Agent->radius = 0.1f;
    m_Agent->stoppingDistance = followingDistance;
    const Vec3 point = FollowPosition();
    m_Agent->SetDestination(point);
    const float d = Distance(Owner().Position(), point);
    if (d < followingDistance) {
        // Aiming the agent at its own place stops it.
        m_Agent->SetDestination(Owner().Position());
        SetState(CharacterState::IDLE, true);
        // isIdle limits this to one routine per halt; without it each frame of standing would
        // start another.
        if (!isIdle) {
            isIdle = true;
            StartRoutine(IdleAgain());
        }
        m_Agent->speed = GetRunSpeed();
        return;
    }
    isIdle = false;
    float factor = 1;
    if (d > 4)
        factor = 2;
    else if (d > 3)
        factor = 1.4f;
    else if (d > 2)
        factor = 1.2f;
    else if (d > 1)
        factor = 1.1f;
    m_Agent->speed = GetRunSpeed() * factor;
    SetState(CharacterState::RUN, true);
}

Routine Character::IdleAgain() {
    co_await Seconds(1);
    SetState(CharacterState::IDLE, true);
    // Fired directly because SetState would be ignored here: "idle" is already the current name.
    if (m_Animators) m_Animators->SetTrigger("idle");
}

void Character::SetState(CharacterState state, bool upAnimm) {
    characterState = state;
    if (upAnimm) UpAnim();
}

void Character::UpAnim() {
    // A state set on a fallen unit is recorded but not animated. ChangeAnim has no such check, so
    // it can still play the fall.
    if (!isDeath) ChangeAnim(AnimationOf(characterState));
}

void Character::ChangeAnim(const std::string& animName) {
    ChangeUnitAnim(m_Animators.Get(), nowAnimName, animName);
}

const char* AnimationOf(CharacterState state) {
    switch (state) {
    case CharacterState::IDLE: return "idle";
    case CharacterState::RUN: return "run";
    case CharacterState::ATTACK: return "attack";
    case CharacterState::DEATH: return "death";
    case CharacterState::RESURGENCE: return "resurgence";
    }
    return "";
}

void ChangeUnitAnim(Animator* animator, std::string& nowAnimName, const std::string& animName) {
    if (animName == nowAnimName) return;
    // Recorded even without an animator or for an unknown name, so only a different name, or a
    // cleared one, fires a trigger afterwards.
    nowAnimName = animName;
    if (!animator) return;
    if (animName == "idle" || animName == "run" || animName == "attack" || animName == "death")
        animator->SetTrigger(animName);
    else if (animName == "resurgence")
        animator->SetTrigger("idle");
}

void Character::ChangeSpeed(float speed) {
    // The argument counts only for a unit without a team; a member takes its team's speed, so 5
    // becomes 4.85.
    if (TeamManager* team = Team()) speed = team->GetMoveSpeed();
    runSpeed = speed - 0.15f;
}

float Character::GetFightingCapacity() {
    // Asked for every member of a team several times a frame: a unit without equipment goes straight to the formula.
    TeamManager* team = Team();
    // Current life enters the formula, not the maximum, so a wound changes the capacities that
    // teams compare.
    if (!IsHero() || !team || !team->IsPlayer()) return FightingPower(GetDamage(), attackSpeed, life, recovery);
    const UserData& user = UserData::Instance();
    // The equipment bonuses are read once and kept; a later change of equipment does not show
    // while initAddFC stays set.
    if (!initAddFC) {
        initAddFC = true;
        const EquipData& equip = EquipData::Instance();
        addLife = equip.GetHeroEquipAddLife();
        addAttack = equip.GetHeroEquipAddAttack();
        addAttackSpeed = equip.GetHeroEquipAddAttackSpeed();
        addRecovery = equip.GetHeroEquipAddRecovery();
    }
    return user.GetHeroFightingNum(GetDamage(), attackSpeed, life, recovery, addLife, addAttack, addAttackSpeed,
                                   addRecovery);
}

// The life bonus of equipment counts in the base maximum, so that a star cannot take it away again.
void Character::InitAddEquipLife(float add) {
    // Current life becomes the maximum, so call this at full life: 200 with 0.1 gives 220, but 150
    // of 200 would give 165.
    life *= 1 + add;
    oldMaxLife = maxLife = life;
}

void Character::InitAddEquipDamage(float add) {
    // Repeated calls compound: 0.1 applied twice gives 1.21 times the damage.
    damage *= 1 + add;
}

void Character::InitAddEquipAttackSpeed(float add) {
    attackSpeed *= 1 + add;
}

void Character::InitAddEquipDeDamage(float) {}

void Character::InitAddEquipRecovery(float add) {
    recovery *= 1 + add;
}

} // namespace game
