#pragma once

// The rules of a match that need no scene: the battlefield of a level, weighted draws, spawn-point order, ranking,
// the design resolution and the closing box.

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct Battlefield {
    int index; ///< 0 grassland, 1 desert, 2 ice, 3 swamp.
    const char* title;
};

/// Grassland to level 10, desert to 20, ice to 30, swamp above.
Battlefield BattlefieldOf(int level);

/// The first index whose running sum of weights exceeds `draw`; `fallback` if none does.
int WeightedIndex(const std::vector<int>& weights, int draw, int fallback);
/// Draws from 0 up to the sum of the weights and picks by it.
int DrawWeighted(const std::vector<int>& weights, int fallback);

/// Each item goes in at a random index below the count so far, so the first item always ends last. Spawn points are
/// shuffled so on purpose: the first point always hosts the last team.
template <class T>
std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& item : list) result.insert(result.begin() + Random::Range(0, static_cast<int>(result.size())), item);
    return result;
}

/// The player's place (0 is first) among teams of these capacities, the player's at `playerIndex`. Equal capacities
/// keep their list order, so a tie counts against the player, who stands first.
int RankOf(const std::vector<float>& capacities, int playerIndex);
/// The indexes of `capacities` from the lowest up; equal ones keep their order.
std::vector<int> AscendingOrder(const std::vector<float>& capacities);

/// The place stored for a loss: the match counts eleven opponents, so a twelfth place is reported as eleventh.
constexpr int LossPlace(int rank) {
    return rank == 12 ? 11 : rank;
}

/// The design resolution for a screen, against 720 x 1280; none when the screen is not wider than it.
std::optional<glm::ivec2> DesignResolution(glm::ivec2 screen);

/// A canvas position, from the centre, kept 35 units inside the left and right edges of a canvas of `size` and 15 units
/// inside its top and bottom.
Vec2 ClampToCanvas(Vec2 position, Vec2 size);

/// Where the buttons of `count` equipped team skills sit on their bar.
std::vector<Vec2> SkillButtonPositions(int count);

/// Computer levels: each entry plus the offset, at least 1.
std::vector<int> OffsetLevels(const std::vector<int>& levels, int offset);

/// The closing box: `startBoxWidth` is its target, `boxWidth` its side.
struct BoxRule {
    float scaleTime;
    float scaleSize;
    float scaleSpeed;
    float gameTime;
};
/// One frame at match time `t`: a shrink falls due, then the side closes in by one step toward the target.
/// Returns whether the side moved.
bool StepBox(const BoxRule& rule, float t, float& nextScaleTime, float& startBoxWidth, float& boxWidth);

} // namespace game
