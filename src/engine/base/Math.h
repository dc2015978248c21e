#pragma once

// Vectors, rotations, colours and rectangles. The world is left-handed: +x right, +y up, +z forward.
// Angles are in degrees.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersect(const Rect& other) const {
        return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends without limiting `t`, so that eases can overshoot.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
inline Quat Mix(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, t);
}

/// Blends with `t` limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

template <class Vector>
float SquaredLength(const Vector& v) {
    return glm::dot(v, v);
}
template <class Vector>
float Length(const Vector& v) {
    return glm::length(v);
}
template <class Vector>
float Distance(const Vector& a, const Vector& b) {
    return glm::length(a - b);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// Steps towards the target and never past it.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The same direction as an angle in [0, 360).
float WrapAngle(float degrees);
/// The unsigned angle between two directions.
float AngleBetween(Vec3 a, Vec3 b);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
