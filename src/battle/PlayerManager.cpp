/*
 * Turns stick input into direct movement of the player's team and picks its target and state at
 * rest. OnJoystick moves the object and switches between PlayerMove and PlayerStop; PlayerUpdate,
 * run from TeamUpdate after the scan, reads that state to decide whether the team may attack. Both
 * share teamState, attackTarget and the navigation agent, which is off while the stick drives.
 */
#include "battle/PlayerManager.h"

#include "battle/BattleView.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "engine/gui/Joystick.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

Ref<PlayerManager> s_instance;

constexpr float kDeadZone = 0.2f;
constexpr float kFieldEdge = 55;

} // namespace

void PlayerManager::Describe(Description<PlayerManager>& d) {
    d.Extends<TeamManager>();
}

PlayerManager* PlayerManager::Instance() {
    return s_instance.Get();
}

void PlayerManager::OnDestroy() {
    TeamManager::OnDestroy();
    // Cleared only if still this team, so a later player team that took the place keeps it.
    if (s_instance == this) s_instance = nullptr;
}

void PlayerManager::InitManager() {
    s_instance = this;
    heroCharacter = nullptr;
    // Needs the state machine, which Init builds and fills before it calls InitManager.
    ChangeState(EnemyState::PlayerStop);
    if (BattleView* view = BattleView::Current())
        if (Joystick* stick = view->GetJoystick())
            stick->valueChanged.Add(this, [this](Vec2 value) { OnJoystick(value); });
}

void PlayerManager::OnJoystick(Vec2 value) {
    if (DataManage::Instance().isGameOver) return;
    if (glm::length(value) > kDeadZone) {
        if (TutorialHooks::exists()) {
            const int step = TutorialHooks::guidIndex();
            const bool skillEnd = RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen_SkillEnd", false);
            // Steps 2 and 4 hold the team once the skill part has ended, step 5 before that.
            // Letting go of the stick is still handled below.
            if (skillEnd ? step == 2 || step == 4 : step == 5) return;
        }
        Object& self = Owner();
        // The stick's offset scales the step: half a push at speed 6 over 0.02 s moves 0.06.
        const float step = GetMoveSpeed() * Time::Delta();
        self.SetPosition(self.Position() + Vec3(value.x * step, 0, value.y * step));
        self.LookAt(self.Position() + Vec3(value.x, 0, value.y));
        Vec3 local = self.LocalPosition();
        local.x = std::clamp(local.x, -kFieldEdge, kFieldEdge);
        local.z = std::clamp(local.z, -kFieldEdge, kFieldEdge);
        self.SetLocalPosition(local);
        // Off, so that navigation does not steer the object while its position is set directly.
        if (m_Agent) m_Agent->SetEnabled(false);
        ChangeState(EnemyState::PlayerMove);
    } else if (teamState == EnemyState::PlayerMove) {
        // Reached only from PlayerMove, so a resting stick does not break off an attack.
        ChangeState(EnemyState::PlayerStop);
        if (m_Agent) m_Agent->SetEnabled(true);
    }
}

void PlayerManager::PlayerUpdate() {
    const std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        TeamManager* team = teams[i].Get();
        if (!team || !team->selectTeam) continue;
        const bool marked = attackTarget == team;
        if (team->selectTeam->IsActiveSelf() != marked) team->selectTeam->SetActive(marked);
    }
    if (teamState != EnemyState::PlayerMove) {
        PlayerStopUpdate();
        return;
    }
    const float now = Time::Now();
    // The target is chosen anew at most about ten times a second while moving.
    if (now - lastChangeTarget > 0.1f) {
        lastChangeTarget = now;
        attackTarget = GetAttackTeamManager();
    }
    if (AIWarnTeam.empty()) attackTarget = nullptr;
    byAttackTarget = nullptr;
}

void PlayerManager::PlayerStopUpdate() {
    if (attackTarget && std::ranges::find(AIWarnTeam, attackTarget) == AIWarnTeam.end()) attackTarget = nullptr;
    if (AIWarnTeam.empty()) {
        ChangeState(AIWarnCharacter.empty() ? EnemyState::PlayerStop : EnemyState::PlayerStopAttack);
        return;
    }
    if (m_Agent) m_Agent->SetEnabled(true);
    // Repeating this each frame is harmless, as TranslateState ignores the current state.
    ChangeState(EnemyState::Attack);
}

TeamManager* PlayerManager::GetAttackTeamManager() {
    _teammanager = NearestOf(AIWarnTeam, [](const TeamManager& team) { return team.IsWipedOut(); });
    return _teammanager.Get();
}

} // namespace game
