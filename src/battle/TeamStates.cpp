/*
 * Steps a team through its behaviour, one class per state. Patrol walks to random points until a
 * neutral unit is in sight, and recruit walks to the nearest such unit. Attack closes in on a team
 * within warning range, while flee looks for the longest open way. These states read the lists
 * that `Scan` fills and steer through the navigation agent, and they fall back to patrol when
 * their reason is gone. The player's states set the speed and leave the steering to others.
 */
#include "battle/TeamStates.h"

#include "battle/BattleLayers.h"
#include "battle/Character.h"
#include "battle/CharacterAttachments.h"
#include "battle/TeamManager.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <limits>

namespace game {
namespace {

constexpr int kBoundaryLayer = BattleLayers::kBoundary;
constexpr int kUnitLayer = BattleLayers::kCharacter;

// Tested before each `SetDestination` here, since an agent that is missing, stopped or off the
// mesh cannot take a path.
bool Usable(const Ref<NavAgent>& agent) {
    return agent && agent->IsRunning() && agent->IsOnNavMesh();
}

Vec3 Flat(Vec3 point) {
    return {point.x, 0, point.z};
}

/// The team whose volume the collider is: its recruit circle, and also its wider attack volume and alert circle,
/// which a cast meets first.
TeamManager* TeamOfVolume(const Object& volume) {
    if (const auto* circle = volume.Get<RecruitCharacterTrigger>()) return circle->teamManager.Get();
    if (const auto* attack = volume.Get<CharacterAttackTrigger>()) return attack->teamManager.Get();
    if (const auto* alert = volume.Get<CharacterAlertTrigger>()) return alert->teamManager.Get();
    return nullptr;
}

} // namespace

void PatrolState::OnEnter(Args) {
    m_Agent = owner->m_Agent;
}

void PatrolState::OnStay(Args) {
    if (!Usable(m_Agent)) return;
    m_Agent->stoppingDistance = 2;
    owner->ChangeSpeed(owner->GetMoveSpeed());
    // The zero vector means "no target". Choosing one takes a whole step, and the walk begins with
    // the next.
    if (patrolPos == Vec3(0)) {
        patrolPos = GetPatrolPos();
    } else {
        m_Agent->SetDestination(patrolPos);
        if (!m_Agent->HasPath()) patrolPos = Vec3(0);
        if (Distance(owner->Owner().Position(), patrolPos) < m_Agent->stoppingDistance) patrolPos = GetPatrolPos();
    }
    if (!owner->AISightCharacter.empty()) owner->ChangeState(EnemyState::Recruit);
}

void PatrolState::OnOut(Args) {
    const float now = Time::Now();
    // At most once in 2, so that the new target is not thrown away again on each call while the
    // team is still outside.
    if (now - lastTime < 2) return;
    lastTime = now;
    patrolPos = Vec3(0);
}

Vec3 PatrolState::GetPatrolPos() {
    const float width = GameData::Instance().boxWidth;
    const float x = Random::Range(0.f, width - 6) - (width - 3) / 2;
    const float z = Random::Range(0.f, width - 6) - (width - 3) / 2;
    pos = Vec3(x, 0, z);
    // A point closer than 5 is hardly a walk; zero makes the next step draw again.
    if (Distance(owner->Owner().Position(), pos) < 5) pos = Vec3(0);
    return pos;
}

bool PatrolState::IsOut(float _x, float _z) const {
    return owner->IsOut(_x, _z);
}

void RecruitState::OnEnter(Args) {
    m_Agent = owner->m_Agent;
    character = nullptr;
}

void RecruitState::OnStay(Args) {
    if (m_Agent) m_Agent->stoppingDistance = 1;
    if (owner->AISightCharacter.empty()) {
        owner->ChangeState(EnemyState::Patrol);
        return;
    }
    // A unit's tag changes as soon as any team recruits it, so this also drops a target that has
    // just been won or lost, and looks for the next.
    if (!character || character->Owner().Tag() != "Character") {
        character = nullptr;
        minDistance = std::numeric_limits<float>::max();
        const Vec3 here = owner->Owner().Position();
        for (const Ref<Character>& unit : owner->AISightCharacter) {
            if (!unit) continue;
            const float d = Distance(here, unit->Owner().Position());
            if (d < minDistance) {
                minDistance = d;
                character = unit;
            }
        }
        return;
    }
    if (!Usable(m_Agent)) return;
    const Vec3 target = character->Owner().Position();
    m_Agent->SetDestination(target);
    // A unit that cannot be reached is given up instead of being waited for.
    if (!m_Agent->HasPath()) {
        owner->ChangeState(EnemyState::Patrol);
        return;
    }
    const Vec3 local = character->Owner().LocalPosition();
    if (Distance(owner->Owner().Position(), target) < m_Agent->stoppingDistance || owner->IsOut(local.x, local.z))
        owner->ChangeState(EnemyState::Patrol);
}

void RecruitState::OnExit(Args) {
    character = nullptr;
}

void RecruitState::MoveToTarget(Vec3 target) {
    if (Usable(m_Agent)) m_Agent->SetDestination(target);
}

void AttackState::OnEnter(Args) {
    owner->enterAttackTime = Time::Now();
    m_Agent = owner->m_Agent;
}

void AttackState::OnStay(Args) {
    owner->ChangeSpeed(owner->GetMoveSpeed());
    // A team whose last member has fallen is no target, even in the frame before it goes.
    if (owner->attackTarget && owner->attackTarget->IsWipedOut()) owner->attackTarget = nullptr;
    if (!owner->attackTarget) owner->attackTarget = owner->GetAttackTeamManager();
    TeamManager* target = owner->attackTarget.Get();
    // The target must still be in the latest scan's warning list; one that has moved out of range
    // ends the attack.
    if (!target || std::ranges::find(owner->AIWarnTeam, Ref(target)) == owner->AIWarnTeam.end()) {
        owner->ChangeState(EnemyState::Patrol);
        return;
    }
    // Tells the target who is after it, which lets its own attack state turn on this team.
    target->byAttackTarget = owner;
    // Fight back against a weaker attacker.
    if (TeamManager* attacker = owner->byAttackTarget.Get();
        attacker && attacker != target && attacker->GetFightingCapacity() < target->GetFightingCapacity()) {
        owner->attackTarget = attacker;
        target = attacker;
    }
    // With attack radii of 6 and 4 the team halts within 5 of the target, by making its own
    // position the destination, and counts as attacking within 7.5.
    const float stopping = (owner->attackRadius + target->attackRadius) / 2;
    if (m_Agent) m_Agent->stoppingDistance = stopping;
    const Vec3 here = owner->Owner().Position();
    const Vec3 there = target->Owner().Position();
    if (Usable(m_Agent)) m_Agent->SetDestination(Distance(here, there) < stopping ? here : there);
    owner->isAttack = Distance(here, there) < 1.5f * stopping;
    const float now = Time::Now();
    if (now - intervalTime >= 3) {
        intervalTime = now;
        // A computer's team may switch to the nearest weaker team every 3, but not while its
        // target is down to one member: that one is finished first.
        if (!owner->IsPlayer() && !owner->AIMinTeamManger.empty() && target->characters.size() > 1)
            if (TeamManager* nearest = owner->NearestOf(owner->AIMinTeamManger)) owner->attackTarget = nearest;
    }
    if (Random::Range(0, 1000) < 250) owner->UseAttackSkill();
}

void AttackState::OnOut(Args) {
    const float now = Time::Now();
    if (now - lastTime < 2) return;
    lastTime = now;
    // The state changes before the target is cleared, because `OnExit` needs the target to release
    // its `byAttackTarget`.
    owner->ChangeState(EnemyState::Patrol);
    owner->attackTarget = nullptr;
}

void AttackState::OnExit(Args) {
    // Another team may have become the attacker since, and its mark must stay.
    if (TeamManager* target = owner->attackTarget.Get(); target && target->byAttackTarget == owner)
        target->byAttackTarget = nullptr;
    owner->attackTarget = nullptr;
    owner->isAttack = false;
}

void AttackState::MoveToTarget(const Object& target) {
    if (Usable(m_Agent)) m_Agent->SetDestination(target.Position());
}

void FleeState::OnEnter(Args) {
    lastIntervalTime = Time::Now();
    // Forces a new escape point on the first step, whatever destination the agent still has.
    reStart = true;
    m_Agent = owner->m_Agent;
}

void FleeState::OnStay(Args) {
    owner->ChangeSpeed(owner->GetMoveSpeed());
    if (!Usable(m_Agent)) return;
    if (Distance(owner->Owner().Position(), m_Agent->Destination()) < m_Agent->stoppingDistance || reStart) {
        m_Agent->SetDestination(GetFleePos());
        reStart = false;
    }
    // Fleeing needs both a team inside the flee radius and one at least as strong in warning
    // range.
    if (owner->AIFleeTeam.empty() || owner->AIMaxTeamManger.empty()) {
        owner->ChangeState(EnemyState::Patrol);
        return;
    }
    const float now = Time::Now();
    if (now - lastIntervalTime > 5) {
        lastIntervalTime = now;
        // The speed-up is tried only in steps that do not renew the escape point, at 300 in 1000.
        m_Agent->SetDestination(GetFleePos());
    } else if (Random::Range(0, 1000) < 300) {
        owner->UseSkill(SkillType::Skill_JP);
    }
}

void FleeState::OnOut(Args) {
    const float now = Time::Now();
    if (now - lastTime < 1) return;
    lastTime = now;
    reStart = true;
}

// Tries twelve directions, 30 degrees apart from 0 to 330, and keeps the end of the longest way.
// If none qualifies, `endPos` keeps its former value.
Vec3 FleeState::GetFleePos() {
    distance = 0;
    for (int step = 0; step < 12; ++step) LookAround(FromEuler(Vec3(0, 30.f * static_cast<float>(step), 0)));
    return endPos;
}

// Scores one direction by two casts: one to the boundary alone, one to the first thing that is not
// a unit. A weaker team in the way is ignored and the wall's distance counts: with the team at 10
// and the wall at 40 the score is 40. A team as strong or stronger rules the direction out, and
// any other obstacle scores its own distance.
void FleeState::LookAround(Quat eulerAnger) {
    const Object& self = owner->Owner();
    const Vec3 direction = glm::normalize(eulerAnger * self.Forward());
    const Vec3 origin = self.Position();
    float d1 = 0;
    Vec3 p1(0);
    // Without a wall in reach `d1` stays 0, which can never beat the best distance.
    if (const auto wall = Physics::SphereCast(origin, 0.5f, direction, 200, LayerBit(kBoundaryLayer))) {
        d1 = wall->distance;
        p1 = wall->point;
    }
    const auto hit = Physics::SphereCast(origin, 0.5f, direction, 200, ~LayerBit(kUnitLayer));
    if (!hit) return;
    if (TeamManager* team = TeamOfVolume(hit->collider->Owner())) {
        if (team->GetFightingCapacity() < owner->GetFightingCapacity() && d1 > distance) {
            distance = d1;
            endPos = Flat(p1);
        }
        return;
    }
    if (hit->distance > distance) {
        distance = hit->distance;
        endPos = Flat(hit->point);
    }
}

void ChaseState::OnEnter(Args) {
    m_Agent = owner->m_Agent;
    // Entering clears the target, so it has to be set after the change to this state; until then
    // the steps do nothing.
    chaseTargetTeam = nullptr;
}

void ChaseState::OnStay(Args) {
    OnChaseState();
}

void ChaseState::OnChaseState() {
    if (!chaseTargetTeam) return;
    owner->ChangeSpeed(owner->GetMoveSpeed());
    MoveToTarget(chaseTargetTeam->Owner());
}

void ChaseState::MoveToTarget(const Object& target) {
    if (Usable(m_Agent)) m_Agent->SetDestination(target.Position());
}

void PlayerStopState::OnStay(Args) {
    owner->ChangeSpeed(owner->GetMoveSpeed());
}

void PlayerStopAttackState::OnStay(Args) {
    owner->ChangeSpeed(owner->GetMoveSpeed());
    // Goes back to plain standing once the scan finds no enemy unit in warning range.
    if (owner->AIWarnCharacter.empty()) owner->ChangeState(EnemyState::PlayerStop);
}

void PlayerMoveState::OnStay(Args) {
    owner->ChangeSpeed(owner->GetMoveSpeed());
}

} // namespace game
