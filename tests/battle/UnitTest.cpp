#include "battle/BattleFixture.h"
#include "core/persistence/RecordManager.h"

namespace game {
namespace {

using enum CharacterProfession;

class Unit : public BattleFixture {};

// The factor on a member's run speed, by its distance to its formation point; every bound is strict.
TEST_F(Unit, MembersHurryByTheirDistanceToTheirFormationPoint) {
    MakeTeam(1, Vec3(-20, 0, 0));
    TeamManager& player = *PlayerManager::Instance();
    TeamManager& rival = MakeTeam(2, Vec3(20, 0, 0));
    Object& anchor = Object::Create("anchor");
    const struct {
        TeamManager* team;
        EnemyState state;
        bool hurrying;
        float distance, factor;
    } cases[] = {
        {&rival, EnemyState::Patrol, false, 5.01f, 2},      {&rival, EnemyState::Patrol, false, 5, 1.3f},
        {&rival, EnemyState::Patrol, false, 4, 1.1f},       {&rival, EnemyState::Patrol, false, 3, 1.05f},
        {&rival, EnemyState::Patrol, false, 1, 0.92f},      {&player, EnemyState::PlayerMove, false, 1, 0.96f},
        {&rival, EnemyState::Patrol, true, 9, 0.92f},       {&player, EnemyState::PlayerMove, true, 9, 0.96f},
        {&player, EnemyState::PlayerStop, false, 4.01f, 2}, {&player, EnemyState::PlayerStop, false, 4, 1.4f},
        {&player, EnemyState::PlayerStop, false, 3, 1.2f},  {&player, EnemyState::PlayerStop, false, 2, 1.1f},
        {&player, EnemyState::PlayerStop, false, 1, 1},     {&player, EnemyState::PlayerStop, false, 0.4f, 1},
    };
    for (const auto& [team, state, hurrying, distance, factor] : cases) {
        Character& unit = AddSoldier(*team);
        team->teamState = state;
        team->isJiasu = hurrying;
        unit.followTarget = FollowPoint{&anchor, unit.Owner().Position() + Vec3(distance, 0, 0)};
        unit.StateUpdate();
        EXPECT_FLOAT_EQ(unit.m_Agent->speed, unit.GetRunSpeed() * factor) << EnumName(state) << " " << distance;
        // Within its stopping distance of the point a standing team's member stands too.
        const bool stands = state == EnemyState::PlayerStop && distance < unit.followingDistance;
        EXPECT_EQ(unit.characterState, stands ? CharacterState::IDLE : CharacterState::RUN) << distance;
    }
}

// A soldier's stage, which gates its soldier skill: the player's own from the record, a computer team's by its level.
TEST_F(Unit, TheStageOfASoldierFollowsItsSide) {
    RecordManager::SaveRecord("UpSoldier", "Stage_Archer", 3);
    MakeTeam(1, Vec3(-20, 0, 0));
    EXPECT_EQ(AddSoldier(*PlayerManager::Instance(), Archer).iStage, 3);
    EXPECT_EQ(AddSoldier(*PlayerManager::Instance(), Mage).iStage, 1) << "no record";
    const struct { int level, stage; } cases[] = {{1, 1}, {30, 1}, {31, 2}, {61, 3}, {200, 4}};
    int index = 2;
    for (const auto& [level, stage] : cases) {
        TeamManager& rival = MakeTeam(index, Vec3(0, 0, 8.f * static_cast<float>(index)), 1, level);
        ++index;
        EXPECT_EQ(AddSoldier(rival, Archer).iStage, stage) << level;
    }
}

} // namespace
} // namespace game
