// The roster of the hero challenge, its record, the attempts, and the figures the window shows.

#include "challenge/ChallengeRules.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "engine/platform/Clock.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum CharacterProfession;
using testing::AnyOf;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The date is fixed because the roster's renewal is recorded under a key made from the day. Tests
// that need another day set the clock again.
struct ChallengeRules : testing::Test {
    ChallengeRules() {
        Clock::Simulate({2026, 12, 18, 10, 0, 0});
        GameData::Instance().initGameTime = true;
    }
    // The function keeps its own copy of the map, so it may outlive the argument. A hero that is
    // not listed has level 1.
    static HeroLevels Levels(std::map<CharacterProfession, int> levels) {
        return [levels](CharacterProfession hero) { return levels.contains(hero) ? levels.at(hero) : 1; };
    }
    /// The weaker band is the only one with exactly the player's heroes at or below their levels.
    static const BattleTeam& Weaker(const std::vector<BattleTeam>& roster, const HeroLevels& levelOf) {
        // A level of 2 passes even for a hero at level 1, since the weaker band never goes below
        // 2. The stronger bands fail on some hero: for a player's level of 10 they have at least
        // 11. The result refers into the roster, which must outlive it.
        for (const BattleTeam& team : roster) {
            bool below = true;
            for (std::size_t i = 0; i < team.professions.size(); ++i)
                below = below && team.level[i] <= std::max(2, levelOf(team.professions[i]));
            if (below) return team;
        }
        throw std::runtime_error("no weaker band");
    }
};

TEST_F(ChallengeRules, BandsFollowThePlayersHeroes) {
    struct Case {
        std::vector<CharacterProfession> owned;
        std::map<CharacterProfession, int> levels;
    };
    // One player has a single hero, the other all five with levels from 1 to 30, which covers the
    // floor of 2 as well as the full drop: level 30 comes out at 26 to 29.
    for (const Case& c : {Case{{DW}, {{DW, 10}}}, Case{{DW, LB, DC, ZhaoYun, ZhouYu},
                                                       {{DW, 30}, {LB, 12}, {DC, 2}, {ZhaoYun, 1}, {ZhouYu, 4}}}}) {
        const HeroLevels levelOf = Levels(c.levels);
        int lowest = 1000;
        for (const CharacterProfession hero : c.owned) lowest = std::min(lowest, levelOf(hero));
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Random::Seed(seed);
            const std::vector<BattleTeam> roster = ResetHero(c.owned, levelOf, 30);
            ASSERT_EQ(roster.size(), 3u);
            for (const BattleTeam& team : roster) {
                ASSERT_EQ(team.level.size(), team.professions.size());
                EXPECT_FALSE(team.isFighting || team.isWin);
                EXPECT_FALSE(team.name.empty());
                EXPECT_TRUE(std::ranges::is_sorted(team.professions));
            }
            const BattleTeam& a = Weaker(roster, levelOf);
            EXPECT_EQ(a.professions, c.owned);
            for (std::size_t i = 0; i < a.professions.size(); ++i) {
                const int own = levelOf(a.professions[i]);
                // Levels 1 and 2 always come out at 2; others fall by 1 to 4, or to 2.
                if (own <= 2)
                    EXPECT_EQ(a.level[i], 2);
                else
                    EXPECT_THAT(a.level[i], AnyOf(2, testing::AllOf(testing::Ge(own - 4), testing::Le(own - 1))));
            }
            for (const BattleTeam& team : roster) {
                // Compared by address, because Weaker returns a reference to an element of this
                // same roster.
                if (&team == &a) continue;
                // A stronger band has the player's heroes and at most the lowest one missing.
                if (c.owned.size() == 1)
                    EXPECT_THAT(team.professions, AnyOf(ElementsAre(DW), ElementsAre(DW, LB)));
                else
                    EXPECT_THAT(team.professions, ElementsAreArray(c.owned));
                for (std::size_t i = 0; i < team.professions.size(); ++i) {
                    const int own = levelOf(team.professions[i]);
                    // A hero at level 1, which is also what one not owned reads as, is measured
                    // from the player's lowest level. For a lone 典韦 at 10, an added 吕布 counts as
                    // 10 and comes out at 11 to 14.
                    const int base = own == 1 ? lowest : own;
                    EXPECT_GE(team.level[i], base + 1);
                    EXPECT_LE(team.level[i], base + 4);
                }
            }
        }
    }
}

// Stages below the table come out at its first entry, 15, and the draw for 80 never passes 80.
// Between them the draw reaches one stage either way: over 200 seeds 16 gives 15, 16 and 17, and
// nothing else.
TEST_F(ChallengeRules, StageLevelsStayOnTheTierTable) {
    std::set<int> atSixteen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random::Seed(seed);
        EXPECT_EQ(DrawStageLevel(1), 15);
        EXPECT_EQ(DrawStageLevel(14), 15);
        atSixteen.insert(DrawStageLevel(16));
        const int top = DrawStageLevel(80);
        EXPECT_GE(top, 78);
        EXPECT_LE(top, 80);
    }
    EXPECT_THAT(atSixteen, ElementsAre(15, 16, 17));
}

TEST_F(ChallengeRules, ShuffleGivesEveryOrder) {
    // Three items have 3! = 6 orders. The set keeps each order once, so a size of 6 means that all
    // of them turned up.
    std::set<std::vector<int>> orders;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const std::vector<int> order = RandomSortList(std::vector<int>{1, 2, 3}, RandomStream(seed));
        EXPECT_TRUE(std::ranges::is_permutation(order, std::vector<int>{1, 2, 3}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ChallengeRules, RosterIsKeptForTheDayAndRenewedTheNext) {
    const std::vector<CharacterProfession> heroes{DW};
    const std::vector<BattleTeam> first = OpenRoster(heroes);
    // Opening the roster leaves "False" under the day's key, which marks the drawing for that day
    // as done.
    EXPECT_EQ(RecordManager::GetStringRecord(kBattleInfo, "GetResetHero_2026_12_18", ""), "False");
    // Heroes are stored as a list of their numbers: 5 alone, or 5 and 6 when a stronger band gains
    // a hero.
    EXPECT_THAT(*RecordManager::FindRecord(kBattleInfo, "TeamProfession_0"), testing::MatchesRegex("\\[5(,6)?\\]"));
    // A second opening on the same day must read the stored bands back and not draw new ones.
    const std::vector<BattleTeam> again = OpenRoster(heroes);
    ASSERT_EQ(again.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(again[k].teamIndex, k);
        EXPECT_EQ(again[k].name, first[k].name);
        EXPECT_EQ(again[k].professions, first[k].professions);
        EXPECT_EQ(again[k].level, first[k].level);
        EXPECT_EQ(again[k].stageLevel, first[k].stageLevel);
    }
    // A fight is spent so that the next day has both a count and a fighting mark to clear.
    ASSERT_TRUE(SpendFight(again[2]));
    Clock::Simulate({2026, 12, 19, 0, 0, 1});
    // The count is already 0 before the new roster is opened, as it belongs to the day.
    EXPECT_EQ(UsedFights(), 0);
    OpenRoster(heroes);
    EXPECT_EQ(RecordManager::GetStringRecord(kBattleInfo, "GetResetHero_2026_12_19", ""), "False");
    // The fallback is true, so this passes only if false was really written for the new roster.
    EXPECT_FALSE(RecordManager::GetBoolRecord(kBattleInfo, "TeamFighting_2", true));
}

TEST_F(ChallengeRules, DamagedOrOutdatedRosterIsMended) {
    OpenRoster({DW});
    // Stored before stages were held to the table.
    RecordManager::SaveRecord(kBattleInfo, "TeamStage_1", 81);
    EXPECT_EQ(OpenRoster({DW})[1].stageLevel, 80);
    // The damage is of different kinds: a list cut short, a hero number outside 5 to 9, and three
    // levels where a band for a lone 典韦 has two heroes at most.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{{"TeamProfession_0", "[5,"},
                                                                                    {"TeamProfession_1", "[3]"},
                                                                                    {"TeamLevel_2", "[4,4,4]"},
                                                                                    {"TeamLevel_0", ""}}) {
        // Opened first so that each case damages a whole roster and not what the case before left
        // behind.
        OpenRoster({DW});
        RecordManager::SaveRecord(kBattleInfo, key, text);
        // The last character of the key is the band's index: "TeamLevel_2" gives 2. Loading the
        // single band must throw, while opening the roster mends it.
        EXPECT_THROW(LoadOpponent(key.back() - '0'), std::exception) << key;
        const std::vector<BattleTeam> mended = OpenRoster({DW});
        ASSERT_EQ(mended.size(), 3u) << key;
        // Loading reads the records again, which shows that the mended roster was stored and not
        // just returned.
        EXPECT_NO_THROW(LoadOpponent(key.back() - '0')) << key;
    }
}

TEST_F(ChallengeRules, FiveFightsASetThenRefused) {
    const std::vector<BattleTeam> roster = OpenRoster({DW});
    // All five fights go to the same band. The refusal of another band afterwards shows that the
    // limit is shared by the roster.
    for (int fight = 1; fight <= 5; ++fight) {
        ASSERT_TRUE(SpendFight(roster[0]));
        EXPECT_EQ(UsedFights(), fight);
    }
    EXPECT_EQ(GameData::Instance().battleTeam->name, roster[0].name);
    EXPECT_TRUE(RecordManager::GetBoolRecord(kBattleInfo, "TeamFighting_0", false));
    EXPECT_FALSE(RecordManager::GetBoolRecord(kBattleInfo, "TeamFighting_1", false));
    // Cleared so that a refused fight that still chose an opponent would be noticed.
    GameData::Instance().battleTeam.reset();
    EXPECT_FALSE(SpendFight(roster[1]));
    EXPECT_EQ(UsedFights(), 5);
    EXPECT_FALSE(GameData::Instance().battleTeam);
    EXPECT_FALSE(RecordManager::GetBoolRecord(kBattleInfo, "TeamFighting_1", false));
}

TEST_F(ChallengeRules, StarsByLevel) {
    struct Case {
        int level, stars, tier, shown;
    };
    // Three stars fill a colour tier, and the next star starts a new one with a single star shown.
    // So 13 stars are four full tiers and one more: tier 5, one shown. No stars still give tier 1,
    // with none shown, and levels past 135 stay at 15 stars.
    for (const Case& c :
         {Case{-1, 0, 1, 0}, Case{5, 0, 1, 0}, Case{6, 1, 1, 1}, Case{21, 2, 1, 2}, Case{29, 3, 1, 3},
          Case{37, 4, 2, 1}, Case{115, 13, 5, 1}, Case{125, 14, 5, 2}, Case{135, 15, 5, 3}, Case{500, 15, 5, 3}}) {
        EXPECT_EQ(StarsOfLevel(c.level), c.stars) << c.level;
        EXPECT_EQ(StarColourTier(c.stars), c.tier) << c.level;
        EXPECT_EQ(StarsShown(c.stars), c.shown) << c.level;
    }
}

} // namespace
} // namespace game
