#pragma once

// The states of a team: wander, walk to a neutral unit, close in on an enemy team, run away, chase, and the three in
// which the player's stick decides. Each steers its team's navigation agent.

#include "battle/StateMachine.h"
#include "engine/nav/NavAgent.h"

#include <limits>

namespace game {

class Character;
class TeamManager;

using TeamState = StateTemplate<TeamManager>;

class PatrolState : public TeamState {
public:
    explicit PatrolState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::Patrol), owner) {}
    void OnEnter(Args args) override;
    void OnStay(Args args) override;
    void OnOut(Args args) override;
    /// A random point of the box, or zero when it lies within 5 of the team.
    Vec3 GetPatrolPos();
    bool IsOut(float _x, float _z) const;

    Vec3 patrolPos{0};
    Ref<NavAgent> m_Agent;
    float Interval = 2;
    float lastTime = 0;
    Vec3 pos{0};
};

class RecruitState : public TeamState {
public:
    explicit RecruitState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::Recruit), owner) {}
    void OnEnter(Args args) override;
    void OnStay(Args args) override;
    void OnExit(Args args) override;
    void MoveToTarget(Vec3 target);

    Ref<NavAgent> m_Agent;
    float minDistance = std::numeric_limits<float>::max();
    Ref<Character> character;
};

class AttackState : public TeamState {
public:
    explicit AttackState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::Attack), owner) {}
    void OnEnter(Args args) override;
    void OnStay(Args args) override;
    void OnExit(Args args) override;
    void OnOut(Args args) override;
    void MoveToTarget(const Object& target);

    Ref<NavAgent> m_Agent;
    float lastTime = 0;
    float intervalTime = 0;
    Ref<TeamManager> _teamManager;
};

class FleeState : public TeamState {
public:
    explicit FleeState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::Flee), owner) {}
    void OnEnter(Args args) override;
    void OnStay(Args args) override;
    void OnOut(Args args) override;
    /// The farthest obstacle point of twelve directions that no team as strong as this one blocks.
    Vec3 GetFleePos();
    void LookAround(Quat eulerAnger);

    Ref<NavAgent> m_Agent;
    bool reStart = true;
    float lastTime = 0;
    float lastIntervalTime = 0;
    float distance = 0;
    Vec3 endPos{0};
};

/// Nothing sends a team here; it moves only once it has a team to chase.
class ChaseState : public TeamState {
public:
    explicit ChaseState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::Chase), owner) {}
    void OnEnter(Args args) override;
    void OnStay(Args args) override;
    void MoveToTarget(const Object& target);
    void OnChaseState();
    void ChangeChaseToOtherState() {}

    Ref<NavAgent> m_Agent;
    float Interval = 2;
    Ref<TeamManager> chaseTargetTeam;
    float chasePatrolTime = 0;
};

class PlayerStopState : public TeamState {
public:
    explicit PlayerStopState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::PlayerStop), owner) {}
    void OnStay(Args args) override;
};

class PlayerStopAttackState : public TeamState {
public:
    explicit PlayerStopAttackState(TeamManager& owner)
        : TeamState(static_cast<int>(EnemyState::PlayerStopAttack), owner) {}
    void OnStay(Args args) override;
};

class PlayerMoveState : public TeamState {
public:
    explicit PlayerMoveState(TeamManager& owner) : TeamState(static_cast<int>(EnemyState::PlayerMove), owner) {}
    void OnStay(Args args) override;
};

} // namespace game
