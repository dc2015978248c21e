#include "engine/render/Quality.h"

#include "engine/platform/Device.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<DrawQuality, DrawQuality::kLevels> kQualities{{
    // Drawing the world smaller and stretching it would save filling, but a software renderer then waits for the
    // world before it can go on: the frame takes longer. The cheapest level draws less instead.
    {.samples = 1, .shadows = false, .effectDensity = 0.5f, .coarseBelowPixels = 80},
    {.samples = 1, .shadows = true, .effectDensity = 1, .coarseBelowPixels = 40},
    {.samples = 4, .shadows = true, .effectDensity = 1, .coarseBelowPixels = 40},
}};

} // namespace

DrawQuality DrawQuality::OfLevel(int level) {
    return kQualities.at(static_cast<std::size_t>(std::clamp(level, 0, kLevels - 1)));
}

DrawQuality DrawQuality::Current() {
    return OfLevel(Device::Requests().qualityLevel);
}

} // namespace engine
