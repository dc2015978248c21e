/*
 * Converts between the engine's degrees and glm's radians, and between angles, directions,
 * quaternions and matrices, with guards for input that has no direction.
 */
#include "engine/base/Math.h"

namespace engine {

float WrapAngle(float degrees) {
    // `floor` rounds down for negatives too: -90 / 360 floors to -1, which gives 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A rounding error just below zero must not read as a whole turn.
    return wrapped > 359.9999f ? 0 : wrapped;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine of parallel vectors just past 1, where `acos` gives NaN, hence
    // the clamp.
    return lengths < 1e-10f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // In the y * x * z order of FromEuler the third column is the turned forward axis, (sin y cos
    // x, -sin x, cos y cos x), so it yields pitch and yaw.
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    Vec3 radians{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Straight up or down, yaw and roll turn about the same axis.
    if (std::abs(sinPitch) > 0.999999f) radians = {std::copysign(kPi / 2, sinPitch), std::atan2(-m[0][2], m[0][0]), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `forward` along `up` the cross product vanishes; the substitute axis gives x = (1, 0,
    // 0) both straight up and straight down.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward * -z.y + kUp * z.x : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
