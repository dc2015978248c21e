/*
 * Checks two team states from the inside: the point FleeState runs to and the unit RecruitState
 * goes for. Each state is taken from the cache of the team's machine, where the value of
 * EnemyState is the index, and is then called or read directly.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleLayers.h"
#include "battle/TeamStates.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

class States : public BattleFixture {
protected:
    /// A post of the boundary layer standing at `position`.
    static void Wall(Vec3 position) {
        Object& wall = Object::Create("wall");
        wall.SetLayer(BattleLayers::kBoundary);
        wall.SetPosition(position);
        Collider& collider = wall.Add<Collider>();
        collider.SetRadius(2);
        collider.SetHeight(6);
    }
};

// A team ahead is met by its wide attack volume before its recruit circle; either way the cast has met that team.
TEST_F(States, AFleeingTeamRunsPastWeakerTeamsToTheWallAndNeverTowardsStrongerOnes) {
    TeamManager& self = MakeTeam(2, Vec3(0));
    TeamManager& ahead = MakeTeam(3, Vec3(0, 0, 25));
    for (TeamManager* team : {&self, &ahead}) team->m_Agent->SetEnabled(false); // Both stand still, facing +z.
    Grow(self, 4);
    Wall(Vec3(0, 0, 45));
    Wall(Vec3(10, 0, 0));
    Play(0.1f);
    auto& flee = static_cast<FleeState&>(*self.machine->m_StateCache.at(static_cast<int>(EnemyState::Flee)));
    const struct {
        int aheadMembers;
        Vec3 flight;
    } cases[] = {{8, Vec3(7.5f, 0, 0)}, {1, Vec3(0, 0, 42.5f)}};
    // The team itself has four members. Eight ahead are stronger, so it turns aside to the wall at
    // x 10; a single one is weaker, so it runs on to the wall at z 45. Both points lie 2.5 short
    // of the wall's centre: its radius of 2 and half a unit more.
    for (const auto& [aheadMembers, flight] : cases) {
        Grow(ahead, aheadMembers);
        // Grow raises the count to eight for the first case, and this cut brings it down to one
        // for the second.
        ahead.characters.resize(static_cast<std::size_t>(aheadMembers));
        const Vec3 point = flee.GetFleePos();
        EXPECT_NEAR(point.x, flight.x, 0.6f) << aheadMembers;
        EXPECT_NEAR(point.z, flight.z, 0.6f) << aheadMembers;
    }
}

TEST_F(States, ARecruitingTeamDropsAUnitThatAnotherTeamTookAndGoesForTheNearestLeft) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    TeamManager& other = MakeTeam(3, Vec3(40, 0, 0));
    Character& near = MakeUnit(CharacterProfession::Archer, Vec3(0, 0, 9));
    Character& far = MakeUnit(CharacterProfession::Archer, Vec3(0, 0, -10));
    Play(0.3f);
    auto& recruit = static_cast<RecruitState&>(*team.machine->m_StateCache.at(static_cast<int>(EnemyState::Recruit)));
    ASSERT_EQ(team.teamState, EnemyState::Recruit);
    ASSERT_EQ(recruit.character, &near);
    // The unit being walked to, 9 away, now belongs to another team. The state has to notice and
    // take the one 10 away without leaving Recruit.
    other.AddCharacter(&near, true, false, false);
    Play(0.1f);
    EXPECT_EQ(team.teamState, EnemyState::Recruit);
    EXPECT_EQ(recruit.character, &far);
}

} // namespace
} // namespace game
