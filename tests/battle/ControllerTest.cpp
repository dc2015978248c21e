/*
 * Checks what drives a team: the computer's choice between patrol, flight and attack, and for the
 * player the stick, the attack at rest and the camera. MakeTeam returns the common base type, so
 * the tests cast index 1 to PlayerManager and index 2 to AIManager. Many of them set the state by
 * hand and then call a single decision or update, so that the outcome hangs on that call alone.
 */
#include "battle/BattleFixture.h"
#include "battle/CharacterAttachments.h"

namespace game {
namespace {

using enum CharacterProfession;

using Controllers = BattleFixture;

TEST_F(Controllers, AComputerTeamFleesFromOnlyStrongerTeamsAndGivesUpOnFarStrongerTargets) {
    auto& self = static_cast<AIManager&>(MakeTeam(2, Vec3(0)));
    TeamManager& strong = MakeTeam(3, Vec3(6, 0, 0));
    Grow(strong, 6);
    Play(0.2f);
    ASSERT_THAT(self.AIMaxTeamManger, testing::ElementsAre(&strong));
    self.ChangeState(EnemyState::Patrol);
    self.AIUpdate();
    EXPECT_EQ(self.teamState, EnemyState::Flee);

    // Far weaker than its target, it always leaves the attack.
    self.ChangeState(EnemyState::Attack);
    self.attackTarget = &strong;
    self.delayTime = -10;
    for (auto& unit : strong.characters) unit->life = unit->life > 0 ? unit->life : 100;
    self.打架状态警戒圈内有敌人();
    EXPECT_NE(self.teamState, EnemyState::Attack);
}

TEST_F(Controllers, TheStickMovesThePlayersTeamBeyondItsDeadZoneOnly) {
    auto& player = static_cast<PlayerManager&>(MakeTeam(1, Vec3(0)));
    ASSERT_EQ(PlayerManager::Instance(), &player);
    Play(0.1f);
    const Vec3 start = player.Owner().Position();
    player.OnJoystick(Vec2(0.2f, 0));
    EXPECT_EQ(player.Owner().Position(), start);
    EXPECT_EQ(player.teamState, EnemyState::PlayerStop);
    player.OnJoystick(Vec2(0.21f, 0));
    // A stick at 0.2 is still in the dead zone. Beyond it the whole deflection counts: 0.21 moves
    // the team at 0.21 of its speed, not at the 0.01 by which it leaves the zone.
    EXPECT_NEAR(player.Owner().Position().x - start.x, 0.21f * player.GetMoveSpeed() * Time::Delta(), 1e-5f);
    EXPECT_EQ(player.teamState, EnemyState::PlayerMove);
    // The stick moves the object itself, so the agent is off for as long as it is held and comes
    // back once the stick returns to zero.
    EXPECT_FALSE(player.m_Agent->IsEnabled());
    EXPECT_GT(player.Owner().Forward().x, 0.99f) << "it faces the stick's way";
    player.Owner().SetPosition(Vec3(60, 0, 0));
    player.OnJoystick(Vec2(1, 0));
    // A position outside is clamped at 55, which is 5 beyond the line at 50 past which units begin
    // to lose life.
    EXPECT_EQ(player.Owner().Position().x, 55);
    player.OnJoystick(Vec2(0));
    EXPECT_EQ(player.teamState, EnemyState::PlayerStop);
    EXPECT_TRUE(player.m_Agent->IsEnabled());
    DataManage::Instance().isGameOver = true;
    player.OnJoystick(Vec2(1, 0));
    EXPECT_EQ(player.teamState, EnemyState::PlayerStop) << "nothing after the end";
}

TEST_F(Controllers, AtRestThePlayersTeamAttacksTheNearestTeamAndMarksIt) {
    auto& player = static_cast<PlayerManager&>(MakeTeam(1, Vec3(0)));
    // The farther team is made first, so taking the first one found would pick the wrong target.
    TeamManager& far = MakeTeam(2, Vec3(0, 0, 7.5f));
    TeamManager& near = MakeTeam(3, Vec3(6, 0, 0));
    Play(0.2f);
    EXPECT_EQ(player.teamState, EnemyState::Attack);
    EXPECT_EQ(player.attackTarget, &near);
    EXPECT_TRUE(near.selectTeam->IsActiveSelf());
    EXPECT_FALSE(far.selectTeam->IsActiveSelf());
    near.Owner().SetPosition(Vec3(40, 0, 0));
    far.Owner().SetPosition(Vec3(-40, 0, 0));
    Play(0.3f);
    EXPECT_EQ(player.teamState, EnemyState::PlayerStopAttack) << "the heroes left behind are still about";
    EXPECT_FALSE(near.selectTeam->IsActiveSelf());
}

TEST_F(Controllers, TheCameraEasesTowardsASizeSetByTheTeam) {
    auto& player = static_cast<PlayerManager&>(MakeTeam(1, Vec3(0)));
    const struct {
        int members;
        bool attacking;
        float aim;
    } cases[] = {{1, false, 20},     {4, false, 20},   {9, false, 21.9f},
                 {16, false, 23.2f}, {4, true, 14.5f}, {9, true, 16.4f}};
    for (const auto& [members, attacking, aim] : cases) {
        // The member counts fall as well as rise, from 16 to 4 for instance, so each pass cuts the
        // list back to its first member before growing it.
        player.characters.resize(1);
        Grow(player, members);
        player.teamState = attacking ? EnemyState::Attack : EnemyState::PlayerStop;
        player.enterAttackTime = Time::Now() - 1;
        view.size = 18;
        player.TeamLateUpdate();
        EXPECT_FLOAT_EQ(player.cameraSize, aim) << members << attacking;
        // One late update moves the view by a fixed 0.2 however far the aim is: from 18, aims of
        // 20 and of 23.2 both give 18.2, and an aim of 14.5 gives 17.8.
        EXPECT_FLOAT_EQ(view.size, aim > 18 ? 18.2f : aim < 18 ? 17.8f : 18) << members << attacking;
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Controllers, ACourageousRowAttacksAsOftenAsItsChancesSay) {
    auto& self = static_cast<AIManager&>(MakeTeam(2, Vec3(0)));
    TeamManager& weak = MakeTeam(3, Vec3(6, 0, 0));
    Grow(self, 3);
    Play(0.2f);
    // The defaults: three members, more than twice the other's capacity: 800 less the 600 of a small team.
    self.isAttack1 = 500, self.isAttack2 = 100, self.fc1_1 = 2, self.fc1_2 = 800, self.soldierNum_1 = 4;
    // Chances are in thousandths: 800 - 600 = 200 in 1000, the 0.2 expected at the end.
    self.soldierP_1 = 600;
    for (auto& unit : self.characters) unit->damage *= 3;
    ASSERT_GT(self.GetFightingCapacity(), 2 * weak.GetFightingCapacity());
    int attacks = 0;
    for (int i = 0; i < 2000; ++i) {
        // A decision may change the state, the lists and the attacker, so each pass puts them back
        // and every draw starts from the same situation.
        self.teamState = EnemyState::Patrol;
        self.AIMinTeamManger = {&weak};
        self.AIMaxTeamManger.clear();
        self.byAttackTarget = nullptr;
        self.巡逻或招募状态警戒圈内有敌人();
        attacks += self.teamState == EnemyState::Attack;
        // Going through ChangeState also runs the exit from the attack, which writing teamState
        // alone would not do.
        self.ChangeState(EnemyState::Patrol);
    }
    // For 2000 draws at 0.2 the standard deviation is about 0.009, so a margin of 0.03 is more
    // than three of them and a chance failure is rare.
    EXPECT_NEAR(attacks / 2000.f, 0.2f, 0.03f);
}

} // namespace
} // namespace game
