/*
 * Advances a 64-bit state and scrambles it into numbers, from which ranges, fractions and points
 * are drawn, so the order and count of draws decide what later calls give.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the span may exceed an `int`: -2147483648 to 2147483647 gives
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // rounding never yields 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec2 RandomStream::InsideUnitCircle() {
    // Draws from the enclosing square until a point falls inside the circle, so the number of
    // draws varies from call to call.
    for (;;)
        if (const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)}; SquaredLength(point) <= 1) return point;
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;)
        if (const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)}; SquaredLength(point) <= 1)
            return point;
}

RandomStream& Random::Source() {
    static RandomStream source;
    return source;
}

} // namespace engine
