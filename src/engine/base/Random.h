#pragma once

// The game's one random source: the same seed and the same input give the same match. Whatever is only drawn or heard
// uses a `RandomStream` of its own, so that looking at a match does not change it.

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : m_state(seed) {}

    /// From `min` up to but excluding `max`; an empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [0, 1).
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

namespace Random {

RandomStream& Source();
inline void Seed(std::uint64_t seed) {
    Source() = RandomStream(seed);
}
inline int Range(int min, int max) {
    return Source().Range(min, max);
}
inline float Range(float min, float max) {
    return Source().Range(min, max);
}
inline float Value() {
    return Source().Value();
}
inline Vec2 InsideUnitCircle() {
    return Source().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Source().InsideUnitSphere();
}

} // namespace Random
} // namespace engine
