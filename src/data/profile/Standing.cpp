/*
 * Converts a star count into a level and tier, and a level back into its last star. Levels 1 to 60
 * take 5 stars each, later ones 7.
 */
#include "data/profile/Standing.h"

namespace game {
namespace {

/// A run of levels that each take the same number of stars.
struct Band {
    int levelsBefore;
    int starsBefore;
    int starsPerLevel;
};

constexpr Band kLowBand{0, 0, 5};
constexpr Band kHighBand{60, 300, 7};

} // namespace

Standing StandingOf(int stars) {
    const Band& band = stars <= kHighBand.starsBefore ? kLowBand : kHighBand;
    // Counting from 0 keeps a level's last star in that level. Star 308 has index 7, hence level
    // 62, star 1.
    const int starIndex = stars - band.starsBefore - 1;
    const int levelIndex = band.levelsBefore + starIndex / band.starsPerLevel;
    return {.level = levelIndex + 1,
            .tier = levelIndex / kLevelsPerTier + 1,
            .starsPerLevel = band.starsPerLevel,
            .starInLevel = starIndex % band.starsPerLevel + 1,
            .levelInTier = levelIndex % kLevelsPerTier + 1};
}

// Level 62 ends at 300 + 2 * 7 = 314.
int LastStarOf(int level) {
    const Band& band = level <= kHighBand.levelsBefore ? kLowBand : kHighBand;
    return band.starsBefore + (level - band.levelsBefore) * band.starsPerLevel;
}

} // namespace game
