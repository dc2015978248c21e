#pragma once

// The rules of raising units that a test can call without a scene: breakthrough gates, hero stars and awakening, the
// copies bar of an item, and the texts that several pages share.

#include "data/Enums.h"
#include "services/ADType.h"

#include <memory>
#include <string>

namespace game {

class CountDown;

/// Every tenth level is a breakthrough gate, waited out on a named countdown or skipped with an advert.
namespace Gate {
/// "Soldier_Archer_2" at level 20; from level 50 on every gate shares the countdown ending in "_50".
std::string Name(CharacterProfession unit, int level);
bool At(int level);
/// The gate's countdown, started now if it never ran. None before the time service has answered.
std::shared_ptr<CountDown> Fetch(CharacterProfession unit, int level);
/// Whether an advert could end the unit's gate now: the server's time is known and its countdown has started.
bool Running(CharacterProfession unit);
/// After a level change: keeps the phase of a countdown already loaded when the new level is a gate again.
void Restart(CharacterProfession unit, int level);
/// Ends the gate that the unit stands at now; a countdown not loaded since the last scene change stays as it is.
void End(CharacterProfession unit);
/// The advert that skips a soldier kind's gate, or the chosen hero's.
ADType Advert(CharacterProfession unit);
} // namespace Gate

/// The level at which a hero at stage `stage` (0 to 2) may awaken: 40, 80, 120.
int HeroAwakenLevel(int stage);
/// Shards that awakening from `stage` to the next takes.
int HeroAwakenShards(CharacterProfession hero, int stage);
/// Whether the hero may awaken now: unlocked, below the last stage, old and rich enough.
bool HeroCanAwaken(CharacterProfession hero);

/// The hero's star count at a level, from the star-up table.
int HeroStarAt(int level);
/// Diamonds for the star-up offered at this level, 0 where none is offered.
int HeroStarPrice(int level);
/// How three star pictures show a star count: the tier of their pictures (1 to 5) and how many show (0 to 3).
struct StarDisplay {
    int tier;
    int shown;
};
StarDisplay StarsOf(int stars);

/// The copies of an item against those that a merge takes, as the bar, its text and its dot show them.
struct CopiesBar {
    float fill;
    std::string text;
    /// The full bar's picture.
    bool full;
    /// A merge is due.
    bool due;
};
CopiesBar CopiesOf(int quality, int needed, int num);

/// "<color=#13bfff>text</color>".
std::string Coloured(const std::string& text, const std::string& colour);
/// The tier and its level at a player level, followed by "解锁".
std::string UnlockText(int playerLevel);
/// The unit level that the player's rivals suggest, at least 1.
int SuggestedLevel(int playerLevel);
/// The hero portrait, unlocked or locked.
std::string HeroPortrait(CharacterProfession hero, bool unlocked);
/// The soldier kind's picture.
std::string SoldierPicture(CharacterProfession kind);

} // namespace game
