#pragma once

// The rules of the hero challenge that need no scene: the daily roster of three opponents made from the player's own
// heroes, how it is stored in the record "BattleInfo" and read back, the day's attempts, and the power and star
// figures that the window shows. Windows and the fight scene call these; tests too.

#include "core/Game.h"
#include "data/GameData.h"
#include "engine/base/Random.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* kBattleInfo = "BattleInfo";
inline constexpr int kRosterSize = 3;
/// Fights in a full set; a refill starts a new set.
inline constexpr int kFightsPerSet = 5;
/// Opponents' stage levels are rows of the tier table, and never lower than this.
inline constexpr int kLowestStage = 15;
inline constexpr int kHighestStage = 80;

/// The key of today: stem followed by the day text.
std::string ChallengeDayKey(const std::string& stem);

/// The heroes 5 to 9 that the player has unlocked, in ascending order.
std::vector<CharacterProfession> UnlockedHeroes();

/// The level of each hero, as the roster reads them: the stored level, 1 for a hero the player lacks.
using HeroLevels = std::function<int(CharacterProfession)>;
HeroLevels StoredHeroLevels();

/// A stage level drawn around the player level: 15 at least, 80 at most.
int DrawStageLevel(int playerLevel);
/// Three opponents: one of the player's heroes a little weaker, two of them (perhaps with one more) a little
/// stronger; shuffled. `heroes` is never empty.
std::vector<BattleTeam> ResetHero(const std::vector<CharacterProfession>& heroes, const HeroLevels& levelOf,
                                  int playerLevel);

/// The same items in random order, drawn from a generator of its own seeded from the game clock.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list, RandomStream random) {
    std::vector<T> sorted;
    for (const T& item : list) {
        const int at = random.Range(0, static_cast<int>(sorted.size()) + 1);
        sorted.insert(sorted.begin() + at, item);
    }
    return sorted;
}
RandomStream ClockSeededStream();
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    return RandomSortList(list, ClockSeededStream());
}

/// Writes opponent k's keys, each opponent unchallenged.
void StoreRoster(const std::vector<BattleTeam>& roster);
/// Opponent k as stored, with both flags false. Throws when its keys are missing or damaged.
BattleTeam LoadOpponent(int k);
/// The window's roster for today: a new one on the day's first opening or after the new-opponents advert, else the
/// stored one; a stored roster that cannot be read is replaced by a new one.
std::vector<BattleTeam> OpenRoster(const std::vector<CharacterProfession>& heroes);

/// Fights started in the running set today.
int UsedFights();
/// The fight button's step: false and nothing changes when the set is used up; otherwise spends the attempt and
/// marks the opponent as challenged.
bool SpendFight(const BattleTeam& opponent);

/// What the shown power adds up: each hero at its level, life as given.
struct HeroPower {
    CharacterProfession hero;
    int level;
    float life;
};
float FightingPower(const std::vector<HeroPower>& heroes);
/// The power of heroes at levels, each at full life.
float FightingPower(const std::vector<CharacterProfession>& heroes, const std::vector<int>& levels);

/// The stars of a hero level by the table `UpStar`, their colour tier (1 to 5), and how many of the three show.
int StarsOfLevel(int level);
int StarColourTier(int stars);
int StarsShown(int stars);

} // namespace game
