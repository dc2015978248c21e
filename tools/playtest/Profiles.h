#pragma once

// Ready-made saves for `--profile` and `--level`, written before the game starts. A prepared player has finished the
// guides, signed in today and seen every notice that its level has earned, so that the lobby opens without a popup.

#include <string_view>

namespace game {

/// Replaces all records with the profile "new", "middling" or "finished". Any other name throws.
void PrepareProfile(std::string_view name);

/// Puts the player at the first star of a level (1 to 80), with every unit at the level that the game suggests there,
/// or that many levels above it.
void PrepareLevel(int level, int unitsAbove = 0);

} // namespace game
