#pragma once

// What a total of tier stars amounts to. A level takes five stars up to level 60 and seven from there on, and ten
// levels make a tier.

namespace game {

inline constexpr int kMaxLevel = 80;
inline constexpr int kMaxStars = 440;
inline constexpr int kLevelsPerTier = 10;

struct Standing {
    int level;
    int tier;
    int starsPerLevel;
    /// From 1; 0 only for a player without any star.
    int starInLevel;
    int levelInTier;

    bool operator==(const Standing&) const = default;
};

Standing StandingOf(int stars);
/// The total at which the level's last star is won.
int LastStarOf(int level);

} // namespace game
