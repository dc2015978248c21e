/*
 * Checks the places that ReListCharacter gives to a team's members. The tests add bare members,
 * call it, and turn each follow target's local offset into grid cells, so the expected places do
 * not depend on the spacing of rows and columns.
 */
#include "battle/BattleFixture.h"

namespace game {
namespace {

using enum CharacterProfession;

class Formation : public BattleFixture {
protected:
    /// A member that is only data: enough for the lay-out.
    Character& Member(TeamManager& team, CharacterProfession kind) {
        Character& unit = Object::Create("member").Add<Character>();
        unit.profession = kind;
        unit.teamManager = &team;
        // The member goes straight into the list, so its place is not worked out until
        // ReListCharacter runs.
        team.characters.push_back(&unit);
        return unit;
    }
    /// Where a member stands in grid cells, in its team's space.
    static Vec2 Cell(const TeamManager& team, const Character& unit) {
        const Vec3 local = unit.followTarget.local;
        return {local.x / team.lengthrow, local.z / team.lengthcol};
    }
};

TEST_F(Formation, TheHeroLeadsABlockOfSoldiersSortedByKind) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    const Character& hero = *team.heroCharacter;
    EXPECT_EQ(Cell(team, hero), Vec2(0, 0)) << "alone, at the centre";

    Character& warrior = Member(team, Warrior);
    team.ReListCharacter();
    EXPECT_EQ(Cell(team, hero), Vec2(0, 0));
    EXPECT_EQ(Cell(team, warrior), Vec2(0, -1)) << "one cell behind";

    for (int i = 0; i < 3; ++i) Member(team, Archer);
    team.ReListCharacter();
    EXPECT_EQ(Cell(team, hero), Vec2(0, 1)) << "four soldiers: the hero steps forward";
    // Four soldiers fill two columns at x 0.5 and -0.5 and two rows at z -0.5 and -1.5, from the
    // front at +x to the back at -x.
    EXPECT_EQ(Cell(team, warrior), Vec2(0.5f, -0.5f)) << "an even block stands between the points";
    EXPECT_EQ(Cell(team, *team._characters[3]), Vec2(-0.5f, -1.5f));

    for (int i = 0; i < 4; ++i) Member(team, Mage);
    Character& giant = Member(team, Giant);
    team.ReListCharacter();
    EXPECT_EQ(team._characters.front(), &giant);
    // Nine soldiers fill three columns from 1 to -1 and three rows from 0 to -2. The giant was
    // added last and still sorts first.
    EXPECT_EQ(Cell(team, giant), Vec2(1, 0)) << "the giant takes the front corner of the odd block";
    EXPECT_EQ(Cell(team, *team._characters.back()), Vec2(-1, -2));
}

TEST_F(Formation, ABlockWiderThanTheGridKeepsEverySoldierOnIt) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    for (int i = 0; i < 399; ++i) Member(team, Warrior);
    team.ReListCharacter();
    // A block of 19 x 19 holds only 361, so 399 soldiers need one 20 wide; none may stand more
    // than ten cells from the centre along either axis.
    const float edge = 10.f;
    for (const Ref<Character>& unit : team.characters) {
        const Vec2 cell = Cell(team, *unit);
        EXPECT_LE(std::abs(cell.x), edge);
        EXPECT_LE(std::abs(cell.y), edge);
    }
}

} // namespace
} // namespace game
