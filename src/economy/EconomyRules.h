#pragma once

// The draws and small rules of the economy that need no scene: the weighted hero draw, the equipment draws of chests
// and activities, the online treasure's pay, the sign-in week and the gift-code lists. Windows call these; tests too.

#include "core/Game.h"
#include "data/Enums.h"

#include <string>
#include <vector>

namespace game {

/// The hero of a "hero#weight|..." list whose running weight first exceeds `draw` (0 to the sum - 1); hero 5 when none
/// does.
int PickWeightedHero(const std::string& list, int draw);
/// Draws a hero from the shard list of the chest table's row A21.
int DrawHeroShard();

/// The quality (0, 1, 2) of an equipment draw `q` against the weights "w0|w1|w2": 0 up to w0, 1 up to w0 + w1.
int QualityOfDraw(const std::string& weights, int q);
/// The number of the first equipment row of that slot and quality; 0 when none matches.
int FindEquip(int slot, int quality);

/// The gold and diamonds that `seconds` of online time buy at a player level; both stop at eight hours.
struct OnlineTreasure {
    double gold = 0;
    int diamonds = 0;
    double goldCap = 0;
    int diamondCap = 0;
};
OnlineTreasure OnlineTreasureFor(int seconds, int level);

/// The week of sign-in cards on show after `claimed` claims: from the fourth week on the fourth set repeats.
struct SigninWeek {
    int week = 0;     ///< uncapped, for the cards' absolute days
    int firstRow = 1; ///< table row of card 1
};
SigninWeek SigninWeekOf(int claimed, bool claimedToday);

/// The codes of a list resource, one a line. Carriage returns and empty lines are no codes.
std::vector<std::string> SplitCodes(const std::string& text);

/// "HH:MM:SS" to the next midnight of the game's local time.
std::string TimeToMidnight();
/// A counter key of today: stem + "_" + the day text.
std::string TodayKey(const std::string& stem);

} // namespace game
