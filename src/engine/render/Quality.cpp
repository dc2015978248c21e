#include "engine/render/Quality.h"

#include "engine/platform/Device.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<DrawQuality, DrawQuality::kLevels> kQualities{{
    // A quarter fewer pixels each way leaves the world a little soft, and saves almost half of its filling.
    {.worldScale = 0.75f, .samples = 1, .shadows = false, .effectDensity = 0.5f},
    {.worldScale = 1, .samples = 1, .shadows = true, .effectDensity = 1},
    {.worldScale = 1, .samples = 4, .shadows = true, .effectDensity = 1},
}};

} // namespace

DrawQuality DrawQuality::OfLevel(int level) {
    return kQualities.at(static_cast<std::size_t>(std::clamp(level, 0, kLevels - 1)));
}

DrawQuality DrawQuality::Current() {
    return OfLevel(Device::Requests().qualityLevel);
}

} // namespace engine
