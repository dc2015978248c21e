/*
 * Works out match decisions from plain values, without touching a scene. Of the functions here
 * only DrawWeighted is random; the others give the same result for the same arguments. StepBox
 * keeps its state in the caller's variables, which must be handed back unchanged on the next
 * frame.
 */
#include "match/MatchRules.h"

#include <algorithm>
#include <numeric>

namespace game {

Battlefield BattlefieldOf(int level) {
    if (level <= 10) return {0, "蛮荒草原"};
    if (level <= 20) return {1, "狂风沙漠"};
    if (level <= 30) return {2, "极寒之地"};
    return {3, "剧毒沼泽"};
}

// With weights 2, 3, 5 and a draw of 4, the sums 2 and 5 pick index 1. An entry of weight 0 is not
// picked by a draw of 0 or more, and an empty list gives `fallback`.
int WeightedIndex(const std::vector<int>& weights, int draw, int fallback) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if ((sum += weights[i]) > draw) return static_cast<int>(i);
    return fallback;
}

int DrawWeighted(const std::vector<int>& weights, int fallback) {
    return WeightedIndex(weights, Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0)), fallback);
}

std::vector<int> AscendingOrder(const std::vector<float>& capacities) {
    std::vector<int> order(capacities.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return capacities[static_cast<std::size_t>(i)]; });
    return order;
}

// Counts down from the weakest team. For capacities 5, 9, 5 and player index 0, the order is 0, 2,
// 1, so the player is met first and gets rank 2, the last place.
int RankOf(const std::vector<float>& capacities, int playerIndex) {
    int rank = static_cast<int>(capacities.size());
    for (const int team : AscendingOrder(capacities)) {
        --rank;
        if (team == playerIndex) break;
    }
    return rank;
}

// The side that exceeds the 720 x 1280 shape grows and the other stays: 1536 x 2048 has aspect
// 0.75 and gives 960 x 1280. The screen height must not be 0.
std::optional<glm::ivec2> DesignResolution(glm::ivec2 screen) {
    constexpr int kWidth = 720, kHeight = 1280;
    constexpr float kRatio = static_cast<float>(kWidth) / kHeight;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    glm::ivec2 design{kWidth, kHeight};
    if (aspect > kRatio)
        design = {static_cast<int>(std::floor(aspect * kHeight)), kHeight};
    else if (aspect < kRatio)
        design = {kWidth, static_cast<int>(std::floor(kWidth / aspect))};
    if (design.x >= screen.x) return std::nullopt;
    return design;
}

// std::clamp needs its lower bound not above the upper one, so the canvas must be at least 70 wide
// and 30 high.
Vec2 ClampToCanvas(Vec2 position, Vec2 size) {
    constexpr float kSideInset = 35, kEdgeInset = 15;
    return {std::clamp(position.x, -size.x / 2 + kSideInset, size.x / 2 - kSideInset),
            std::clamp(position.y, -size.y / 2 + kEdgeInset, size.y / 2 - kEdgeInset)};
}

// Any count other than 1 or 2, including 0, gets the three-button row.
std::vector<Vec2> SkillButtonPositions(int count) {
    if (count == 1) return {{0, 0}};
    if (count == 2) return {{-150, 0}, {150, 0}};
    return {{-220, 0}, {0, 0}, {220, 0}};
}

std::vector<int> OffsetLevels(const std::vector<int>& levels, int offset) {
    std::vector<int> result;
    for (const int level : levels) result.push_back(std::max(1, level + offset));
    return result;
}

// At most one shrink falls due per call, and `scaleSpeed` is a step per call, not per second. The
// last step may carry the side past the target by less than one step.
bool StepBox(const BoxRule& rule, float t, float& nextScaleTime, float& startBoxWidth, float& boxWidth) {
    if (t > nextScaleTime && nextScaleTime < rule.gameTime) {
        nextScaleTime += rule.scaleTime;
        startBoxWidth -= rule.scaleSize;
    }
    if (startBoxWidth >= boxWidth) return false;
    boxWidth -= rule.scaleSpeed;
    return true;
}

} // namespace game
