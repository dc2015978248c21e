/*
 * Turns table rows into thresholds and uses them to choose a computer team's next state.
 * InitAIData fills the thresholds that the decisions read, so it must run before them. AIUpdate
 * then picks a decision method by teamState; that method weighs both sides' GetFightingCapacity,
 * draws a number and hands the outcome to ChangeState. AIGetAttackTarget stands apart: it picks
 * whom to fight, and shares attackTarget and byAttackTarget with the decisions.
 */
#include "battle/AIManager.h"

#include "battle/BattleView.h"
#include "core/ApplicationManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

// Chances are held in thousandths: one of 300 passes `Draw() < 300` in about 300 of 1000 draws,
// and one of 0 never passes.
int Draw() {
    return Random::Range(0, 1000);
}

bool InTutorialScene() {
    return ApplicationManager::SceneName == ApplicationManager::TutorialScene;
}

} // namespace

void AIManager::Describe(Description<AIManager>& d) {
    d.Extends<TeamManager>();
}

void AIManager::InitAIData() {
    if (IsPlayer()) return;
    const Cell slots =
        DataConfigLevel::Row("A" + std::to_string(UserData::Instance().GetLevel()))[ConfigLevelType::AIProportion];
    // Computer teams count from 2, so team 3 reads piece 1 of the level's cell; if that piece is
    // 7, its row is A7.
    const auto row = DataAI_A::Row("A" + slots.Piece(teamIndex - 2).Text());
    const Cell attack = row[AI_AType::IsAttack];
    isAttack1 = attack.Piece(0).Int();
    isAttack2 = attack.Piece(1).Int();
    const Cell byCapacity = row[AI_AType::AttackByFC];
    fc1_1 = byCapacity.Piece(0).Part(0).Float();
    fc1_2 = byCapacity.Piece(0).Part(1).Int();
    fc2_1 = byCapacity.Piece(1).Part(0).Float();
    fc2_2 = byCapacity.Piece(1).Part(1).Int();
    fc3_1 = byCapacity.Piece(2).Part(0).Float();
    fc3_2 = byCapacity.Piece(2).Part(1).Int();
    const Cell bySize = row[AI_AType::AttackBySoldierNum];
    soldierNum_1 = bySize.Piece(0).Part(0).Int();
    soldierP_1 = bySize.Piece(0).Part(1).Int();
    soldierNum_2 = bySize.Piece(1).Part(0).Int();
    soldierP_2 = bySize.Piece(1).Part(1).Int();
    soldierNum_3 = bySize.Piece(2).Part(0).Int();
    soldierP_3 = bySize.Piece(2).Part(1).Int();
    attackP = row[AI_AType::AttactP].Int();
    const Cell flee = row[AI_AType::FleeP];
    fleeD_1 = flee.Piece(0).Part(0).Float();
    fleeP_1 = flee.Piece(0).Part(1).Int();
    fleeD_2 = flee.Piece(1).Part(0).Float();
    fleeP_2 = flee.Piece(1).Part(1).Int();
    fleeD_3 = flee.Piece(2).Part(0).Float();
    fleeP_3 = flee.Piece(2).Part(1).Int();
    const Cell giveUp = row[AI_AType::UnAttackP];
    AttackSoldierNum_1 = giveUp.Piece(0).Part(0).Int();
    AttackSoldierD_1 = giveUp.Piece(0).Part(1).Float();
    AttackSoldierP_1 = giveUp.Piece(0).Part(2).Float();
    AttackSoldierNum_2 = giveUp.Piece(1).Part(0).Int();
    AttackSoldierD_2 = giveUp.Piece(1).Part(1).Float();
    AttackSoldierP_2 = giveUp.Piece(1).Part(2).Float();
    AttackSoldierNum_3 = giveUp.Piece(2).Part(0).Int();
    AttackSoldierD_3 = giveUp.Piece(2).Part(1).Float();
    AttackSoldierP_3 = giveUp.Piece(2).Part(2).Float();
    const Cell counter = row[AI_AType::FleeAttackP];
    fleeAttckFC_1 = counter.Piece(0).Part(0).Float();
    fleeAttckP_1 = counter.Piece(0).Part(1).Float();
    fleeAttckFC_2 = counter.Piece(1).Part(0).Float();
    fleeAttckP_2 = counter.Piece(1).Part(1).Float();
    fleeAttckFC_3 = counter.Piece(2).Part(0).Float();
    fleeAttckP_3 = counter.Piece(2).Part(1).Float();
    fleeAttckFC_4 = counter.Piece(3).Part(0).Float();
    fleeAttckP_4 = counter.Piece(3).Part(1).Float();
}

void AIManager::AIUpdate() {
    if (GameData::Instance().isGameGuid) {
        GuidUpdate();
        return;
    }
    // With nobody in the warn circle no decision runs, so the team keeps its current state.
    if (AIWarnTeam.empty()) return;
    switch (teamState) {
    case EnemyState::Patrol:
    case EnemyState::Recruit: 巡逻或招募状态警戒圈内有敌人(); break;
    case EnemyState::Attack: 打架状态警戒圈内有敌人(); break;
    case EnemyState::Flee: 逃跑状态警戒圈内有敌人(); break;
    default: break;
    }
}

// Every path ends in a change to Attack or Flee. The tests narrow down: which teams are around,
// then one candidate's strength, then whether this team has been attacked.
void AIManager::巡逻或招募状态警戒圈内有敌人() {
    if (InTutorialScene()) {
        ChangeState(EnemyState::Attack);
        return;
    }
    if (AIMinTeamManger.empty()) {
        ChangeState(EnemyState::Flee);
        return;
    }
    if (!AIMaxTeamManger.empty()) {
        // isAttack1 applies when AIMinTeamManger is the longer list, isAttack2 on a tie or the
        // reverse. With 2 teams against 1 and isAttack1 at 700, draws from 700 up flee here.
        const int p = AIMinTeamManger.size() > AIMaxTeamManger.size() ? isAttack1 : isAttack2;
        if (Draw() >= p) {
            ChangeState(EnemyState::Flee);
            return;
        }
    }
    if (TeamManager* candidate =
            AIMinTeamManger.size() == 1 ? AIMinTeamManger.front().Get() : NearestOf(AIMinTeamManger)) {
        const int members = static_cast<int>(characters.size());
        int q = 0;
        // The first limit above the head count sets the deduction, so the limits must rise. A team
        // of soldierNum_3 or more loses nothing.
        if (members < soldierNum_1)
            q = soldierP_1;
        else if (members < soldierNum_2)
            q = soldierP_2;
        else if (members < soldierNum_3)
            q = soldierP_3;
        const float own = GetFightingCapacity();
        const float theirs = candidate->GetFightingCapacity();
        // At 120 against 100, with fc1_1 = 1.5 and fc2_1 = 1, p is fc2_2. If that is 800 and q is
        // 200, draws below 600 attack.
        const int p = own > fc1_1 * theirs ? fc1_2 : own > fc2_1 * theirs ? fc2_2 : fc3_2;
        if (p - q > Draw()) {
            ChangeState(EnemyState::Attack);
            return;
        }
    }
    // Reached when the candidate was declined or none was found: a team that has been attacked may
    // still fight back, with the chance attackP.
    if (byAttackTarget)
        ChangeState(Draw() < attackP ? EnemyState::Attack : EnemyState::Flee);
    else
        ChangeState(EnemyState::Flee);
}

void AIManager::打架状态警戒圈内有敌人() {
    if (InTutorialScene()) return;
    const float now = Time::Now();
    // Without this pause the chances below would be drawn anew on each update and would soon
    // succeed.
    if (now - delayTime < 3) return;
    delayTime = now;
    const float own = GetFightingCapacity();
    if (TeamManager* target = attackTarget.Get()) {
        const float theirs = target->GetFightingCapacity();
        // Bands are tested from the weakest up, so fleeD_1 to fleeD_3 must rise. At 50 against
        // 100, with 0.4 and 0.6 as the first two, the second band applies and fleeP_2 is drawn;
        // the first band needs no draw.
        if (own < fleeD_1 * theirs)
            ChangeState(EnemyState::Flee);
        else if (own < fleeD_2 * theirs) {
            if (Draw() < fleeP_2) ChangeState(EnemyState::Flee);
        } else if (own < fleeD_3 * theirs) {
            if (Draw() < fleeP_3) ChangeState(EnemyState::Flee);
        }
    }
    // A change to flee has left the attack and dropped the target.
    if (TeamManager* target = attackTarget.Get(); target && target->teamState != EnemyState::Attack) {
        const float theirs = target->GetFightingCapacity();
        const int members = static_cast<int>(characters.size());
        // -1 means that no band matched. It must differ from a matched chance of 0, which changes
        // nothing, whereas -1 falls back to comparing the capacities.
        float p = -1;
        if (members < AttackSoldierNum_1 && own > AttackSoldierD_1 * theirs)
            p = AttackSoldierP_1;
        else if (members < AttackSoldierNum_2 && own > AttackSoldierD_2 * theirs)
            p = AttackSoldierP_2;
        else if (members < AttackSoldierNum_3 && own > AttackSoldierD_3 * theirs)
            p = AttackSoldierP_3;
        if (p >= 0) {
            if (p > static_cast<float>(Draw())) ChangeState(EnemyState::Patrol);
        } else if (own < theirs) {
            ChangeState(EnemyState::Patrol);
        }
    }
    if (!attackTarget) ChangeState(EnemyState::Patrol);
}

void AIManager::逃跑状态警戒圈内有敌人() {
    const float now = Time::Now();
    if (now - delayTime < 3) return;
    delayTime = now;
    TeamManager* attacker = byAttackTarget.Get();
    // The timer has already restarted, so a team without a remembered attacker also waits 3
    // seconds before it looks again.
    if (!attacker) return;
    const float theirs = attacker->GetFightingCapacity();
    const float own = GetFightingCapacity();
    float p = fleeAttckP_4;
    if (own < fleeAttckFC_1 * theirs)
        p = fleeAttckP_1;
    else if (own < fleeAttckFC_2 * theirs)
        p = fleeAttckP_2;
    else if (own < fleeAttckFC_3 * theirs)
        p = fleeAttckP_3;
    if (static_cast<float>(Draw()) < p) ChangeState(EnemyState::Attack);
}

void AIManager::GuidUpdate() {
    if (!AIWarnTeam.empty()) {
        // AIUpdate comes here only while isGameGuid is set, so AIGetAttackTarget skips its chance
        // to decline.
        attackTarget = AIGetAttackTarget();
        ChangeState(EnemyState::Attack);
    } else {
        attackTarget = nullptr;
        ChangeState(EnemyState::PlayerStop);
    }
}

TeamManager* AIManager::AIGetAttackTarget() {
    // Striking back comes first, but only while the attacker is listed in attackCharacterTeam;
    // otherwise it is forgotten, which also hides it from the patrol and flee decisions. This path
    // stores attackTarget itself, while the later ones leave that to the caller.
    if (!attackTarget && byAttackTarget) {
        if (std::ranges::find(attackCharacterTeam, byAttackTarget) != attackCharacterTeam.end()) {
            attackTarget = byAttackTarget;
            return attackTarget.Get();
        }
        byAttackTarget = nullptr;
    }
    if (!GameData::Instance().isGameGuid && !TutorialHooks::hasManager()) {
        // A computer team with too few members, living and fallen together, may refuse a target.
        // aiAttackNeedSoldlerP is a fraction, hence the factor: 0.3 refuses on draws below 300.
        if (aiAttackNeedSoldlerP * 1000 > static_cast<float>(Draw()) && !IsPlayer() &&
            static_cast<int>(characters.size() + deathCharacters.size()) < aiAttackNeedSoldIerNum)
            return nullptr;
    }
    // _attackTarget remembers the last nearest choice, so an empty circle yields that team again.
    if (AIWarnTeam.empty()) return _attackTarget.Get();
    if (TeamManager* nearest = NearestOf(AIWarnTeam, [this](const TeamManager& team) { return team.Tag() == Tag(); }))
        _attackTarget = nearest;
    return _attackTarget.Get();
}

} // namespace game
