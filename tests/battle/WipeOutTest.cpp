/*
 * Brings teams to their end by hitting their heroes for a million, then looks at what that end
 * does to the killer, the fallen, the match view and a team still hunting. Soldiers that should
 * already lie fallen are put down first, because the hero's fall is what ends the team. The last
 * argument of a hit is the team credited with it, and null stands for no killer. The wording of
 * the feed is tested apart from the battle, from plain arguments.
 */
#include "battle/BattleFixture.h"
#include "battle/TeamStates.h"
#include "core/pool/PoolObject.h"
#include "engine/gui/TextLayout.h"

namespace game {
namespace {

using enum CharacterProfession;

class WipeOut : public BattleFixture {
protected:
    /// Soldiers of the team that fall at once.
    void Fall(TeamManager& team, int count) {
        // The hits name neither an attacker nor a team, so these deaths credit nobody before the
        // hero falls.
        for (int i = 0; i < count; ++i) {
            Character& unit = AddSoldier(team);
            unit.Hit(1e6f, nullptr, nullptr);
        }
    }
    static bool Parked(const Character& unit) { return unit.Owner().Parent() == &GameObjectManager::PoolParent(); }
};

// The size is tested before a capture, so at 400 members one more is still taken. From 390 that
// makes 11 captures, ending at 401, and 30 - 11 = 19 of the fallen stay with the loser.
TEST_F(WipeOut, CaptureStopsOnceTheWinnerHasMoreThanFourHundred) {
    TeamManager& winner = MakeTeam(2, Vec3(-20, 0, 0));
    TeamManager& loser = MakeTeam(3, Vec3(20, 0, 0));
    MakeTeam(4, Vec3(0, 0, 40));
    // 389 bare members plus the hero make 390. Each is linked both ways by hand, to its team and
    // into the team's list.
    for (int i = 0; i < 389; ++i) {
        Character& unit = Object::Create("member").Add<Character>();
        unit.teamManager = &winner;
        winner.characters.push_back(&unit);
    }
    ASSERT_EQ(winner.characters.size(), 390u);
    Fall(loser, 30);
    loser.heroCharacter->Hit(1e6f, nullptr, &winner);
    EXPECT_EQ(winner.characters.size(), 401u);
    EXPECT_EQ(loser.deathCharacters.size(), 19u) << "the others stay down";
}

TEST_F(WipeOut, WithoutAKillerNothingIsCapturedOrAnnounced) {
    TeamManager& player = MakeTeam(1, Vec3(-20, 0, 0));
    TeamManager& beaten = MakeTeam(2, Vec3(20, 0, 0));
    TeamManager& other = MakeTeam(3, Vec3(0, 0, 40));
    Fall(beaten, 2);
    // Taken before the wipe-out, which is expected to move this soldier to the pool.
    const Ref<Character> fallen = beaten.deathCharacters.front();
    // A team that is itself wiped out counts as no killer: its last shot lands after its own end.
    other.heroCharacter->Hit(1e6f, nullptr, nullptr);
    const double gold = other.GetGold();
    beaten.heroCharacter->Hit(1e6f, nullptr, &other);
    EXPECT_EQ(other.GetGold(), gold);
    EXPECT_EQ(other.GetKillNum(), 0);
    EXPECT_TRUE(view.feed.empty());
    EXPECT_TRUE(Parked(*fallen)) << "the fallen go back to the pool";
    EXPECT_EQ(view.wins, 1) << "the player is the last team standing";
    EXPECT_EQ(GameData::Instance().allTeam.size(), 1u);
    EXPECT_EQ(GameData::Instance().allTeam.front(), &player);
}

TEST_F(WipeOut, ThePlayersLossGivesItsPlaceAndKeepsItsTeam) {
    TeamManager& player = MakeTeam(1, Vec3(-20, 0, 0));
    TeamManager& rival = MakeTeam(2, Vec3(20, 0, 0));
    MakeTeam(3, Vec3(0, 0, 40));
    player.heroCharacter->Hit(1e6f, nullptr, &rival);
    // With two of the three teams left, the single loss reported carries 2.
    EXPECT_THAT(view.losses, testing::ElementsAre(2));
    EXPECT_EQ(player.teamState, EnemyState::PlayerStop);
    // Some time passes first, so a removal put off to a later frame would show too.
    Play(0.1f);
    EXPECT_TRUE(player.Owner().IsActive());
    EXPECT_EQ(rival.GetKillNum(), 1);
    EXPECT_THAT(view.feed, testing::ElementsAre(testing::HasSubstr("击败了")));
}

TEST_F(WipeOut, ATargetThatIsWipedOutReadsAsNone) {
    TeamManager& hunter = MakeTeam(2, Vec3(0));
    TeamManager& prey = MakeTeam(3, Vec3(4, 0, 0));
    MakeTeam(4, Vec3(0, 0, 40));
    Play(0.2f);
    hunter.ChangeState(EnemyState::Attack);
    hunter.attackTarget = &prey;
    prey.heroCharacter->Hit(1e6f, nullptr, nullptr);
    hunter.OnStay();
    EXPECT_EQ(hunter.teamState, EnemyState::Patrol);
    EXPECT_EQ(hunter.attackTarget, nullptr);
    Play(0.2f);
    EXPECT_TRUE(hunter.AIWarnTeam.empty());
}

TEST_F(WipeOut, TheFeedCountsWipeOutsAndShowsNamesAsTyped) {
    // What the feed shows, its own tints read and the typed names left as they stand.
    const auto shown = [](const std::string& line) {
        // Tags the reader recognises are consumed, so a typed "<color=red>" survives here only if
        // the feed text kept it from being read as a tag.
        std::u32string plain;
        for (const TextCharacter& character : ReadCharacters(line, true)) plain += character.code;
        return EncodeUtf8(plain);
    };
    const struct {
        int kills;
        bool byPlayer;
        const char* line;
    } cases[] = {
        {1, true, "我击败了<color=red>刘备"},
        {1, false, "</color>张飞击败了<color=red>刘备"},
        {2, true, "我已经暴走！"},
        {2, false, "</color>张飞接近暴走！"},
        {3, false, "</color>张飞无人能挡！"},
        {4, true, "我主宰比赛！"},
        {5, true, ""},
    };
    for (const auto& [kills, byPlayer, line] : cases)
        EXPECT_EQ(shown(KillFeedText(kills, byPlayer, "</color>张飞", "<color=red>刘备")), line) << kills << byPlayer;
}

} // namespace
} // namespace game
