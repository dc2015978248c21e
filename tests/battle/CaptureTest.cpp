/*
 * Tests how units change sides: a neutral unit joins the team whose circle it stands in, and the
 * dead soldiers of a beaten team rise for the winner. Each test sets up teams, lets frames run and
 * then compares the unit's team, its tag and the member count, which have to change together.
 */
#include "battle/BattleFixture.h"
#include "battle/CharacterAttachments.h"
#include "core/persistence/RecordManager.h"
#include "engine/render/Model.h"

namespace game {
namespace {

using enum CharacterProfession;

class Capture : public BattleFixture {};

TEST_F(Capture, ANeutralUnitInTheCircleJoinsOnceReady) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& unit = MakeUnit(Archer, Vec3(2, 0, 0));
    World::RunFrame(0.1f);
    EXPECT_EQ(unit.Team(), nullptr) << "not ready for 0.2 s";
    Play(0.3f);
    ASSERT_EQ(unit.Team(), &team);
    EXPECT_EQ(unit.Owner().Tag(), "Team2");
    EXPECT_EQ(team.characters.size(), 2u);
}

TEST_F(Capture, TheWinnerRaisesTheFallenInItsColours) {
    TeamManager& winner = MakeTeam(1, Vec3(-20, 0, 0));
    TeamManager& loser = MakeTeam(3, Vec3(20, 0, 0));
    Character& first = AddSoldier(loser, Archer);
    Character& second = AddSoldier(loser, Mage);
    MakeTeam(4, Vec3(0, 0, 40));
    first.Hit(1e6f, nullptr, &winner);
    second.Hit(1e6f, nullptr, &winner);
    EXPECT_EQ(loser.deathCharacters.size(), 2u);
    Play(0.1f);
    // The soldiers have to fall first: while one of them stands, its hero takes no damage and this
    // blow would not end the team.
    loser.heroCharacter->Hit(1e6f, nullptr, &winner);
    EXPECT_EQ(first.Team(), &winner);
    EXPECT_EQ(second.Team(), &winner);
    EXPECT_TRUE(first.Owner().IsActive());
    EXPECT_EQ(first.Owner().Tag(), "Team1");
    // Team 1 wears skin 1, whether the model was shown or not when it was skinned.
    for (Model* model : first.Owner().GetAllInChildren<Model>(true))
        EXPECT_EQ(*model->GetSkin(), *ResManager::Ensure().archer[0]);
    // The winner's hero and the two raised soldiers make three. Three units fell, yet the kill
    // number is 1, as it counts the beaten team.
    EXPECT_EQ(winner.characters.size(), 3u);
    EXPECT_EQ(winner.GetKillNum(), 1);
    EXPECT_THAT(view.feed, testing::ElementsAre(testing::HasSubstr("我</color>击败了")));
    Play(0.1f);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "zhaomu", 0), 2) << "the revived count, the hero not";
}

} // namespace
} // namespace game
