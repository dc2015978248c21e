/*
 * Plays out a whole fight with no calls but Play once the teams stand: nine units of the player's
 * meet a rival of three, wipe it out and take in its fallen.
 */
#include "battle/BattleFixture.h"

namespace game {
namespace {

using enum CharacterProfession;

class Fight : public BattleFixture {};

TEST_F(Fight, AStrongerPlayersTeamBeatsANeighbourAndTakesItsFallen) {
    TeamManager& player = MakeTeam(1, Vec3(-5, 0, 0));
    TeamManager& rival = MakeTeam(2, Vec3(5, 0, 0));
    MakeTeam(3, Vec3(0, 0, 45));
    for (CharacterProfession kind : {Warrior, Warrior, Archer, Archer, Knight, Mage, Giant, Warrior})
        AddSoldier(player, kind);
    AddSoldier(rival, Warrior);
    AddSoldier(rival, Archer);
    // The Ref turns false when the rival is destroyed, which ends the loop early; otherwise it
    // stops after 60 s.
    const Ref<TeamManager> beaten = &rival;
    for (int second = 0; second < 60 && beaten; ++second) Play(1);
    EXPECT_FALSE(beaten) << "the rival is wiped out and gone";
    EXPECT_EQ(player.GetKillNum(), 1);
    EXPECT_GE(player.characters.size(), 9u) << "its soldiers rose in the player's team";
    for (const Ref<Character>& unit : player.characters) {
        EXPECT_EQ(unit->Owner().Tag(), "Team1");
        EXPECT_FALSE(unit->isDeath);
    }
}

} // namespace
} // namespace game
