#pragma once

// A computer opponent's team. Its states move it; this adds the decisions that switch it between wandering,
// attacking and fleeing when another team comes within its warn radius. The decisions compare fighting capacities and
// draw against the probability row of `AI_A` that the player's level names for the team's slot.

#include "battle/TeamManager.h"

namespace game {

class AIManager : public TeamManager {
public:
    static void Describe(Description<AIManager>& description);

    void AIUpdate() override;
    void InitManager() override { ChangeState(EnemyState::Patrol); }
    void InSkillCircle() override {}

    /// The tutorial match's decision.
    void GuidUpdate();
    void 巡逻或招募状态警戒圈内有敌人();
    void 打架状态警戒圈内有敌人();
    void 逃跑状态警戒圈内有敌人();
    void 追击状态警戒圈内有敌人() {}
    /// The tutorial match's choice of target.
    TeamManager* AIGetAttackTarget();

    /// Game time of the last fight or flee decision; the two share it.
    float delayTime = 0;
    Ref<TeamManager> _attackTarget;

protected:
    void InitAIData() override;
};

} // namespace game
