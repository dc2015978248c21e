#pragma once

// The physics layers that the battle's queries select, and the tags by which they tell things apart.

namespace game::BattleLayers {

/// Units' bodies.
inline constexpr int kCharacter = 10;
/// Teams' recruit circles, attack volumes and alert circles.
inline constexpr int kTrigger = 11;
/// The poison volumes of the shrinking edge, tagged "Poison".
inline constexpr int kPoison = 12;
/// The walls round the battlefield, which fleeing teams look for.
inline constexpr int kBoundary = 20;

} // namespace game::BattleLayers
