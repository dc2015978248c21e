#pragma once

// The one shape that physics knows: an upright box, turned about the vertical, with a skin of some radius all round.
// A sphere is a point with a skin, a capsule an upright line with a skin, and a plain box has no skin.

#include "engine/base/Math.h"

#include <algorithm>
#include <optional>

namespace engine {

/// A point seen from above, as (x, z), and back.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 AtHeight(Vec2 ground, float y) {
    return {ground.x, y, ground.y};
}

struct Shape {
    Vec3 center{0};
    /// Half the size of the box along its own axes.
    Vec3 extents{0};
    /// The box's own x axis on the ground, as a unit (x, z).
    Vec2 axis{1, 0};
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    /// Whether the shape looks like a circle from above.
    bool IsRound() const { return extents.x == 0 && extents.z == 0; }
    /// The box's own z axis on the ground.
    Vec2 CrossAxis() const { return {-axis.y, axis.x}; }
    /// The radius of a circle on the ground that holds the whole shape.
    float Reach() const { return IsRound() ? radius : radius + Length(Vec2(extents.x, extents.z)); }
    /// The point of the box, without its skin, that is nearest to `point`.
    Vec3 NearestCorePoint(Vec3 point) const;
};

struct ShapeHit {
    /// How far the sphere's centre travelled.
    float distance = 0;
    /// Where the sphere touches the surface.
    Vec3 point{0};
};

/// Moves a sphere along a unit direction until it touches the target. A target that it overlaps at the start is missed.
std::optional<ShapeHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float reach, const Shape& target);

namespace detail {

/// Half the length of the box's shadow on a line of the ground.
inline float HalfSpan(const Shape& box, Vec2 line) {
    return box.extents.x * std::abs(glm::dot(box.axis, line)) +
           box.extents.z * std::abs(glm::dot(box.CrossAxis(), line));
}

/// The distance on the ground between two cores; for two boxes, the widest gap along one of their axes.
inline float GroundGap(const Shape& a, const Shape& b) {
    if (b.IsRound()) return Distance(OnGround(a.NearestCorePoint(b.center)), OnGround(b.center));
    if (a.IsRound()) return GroundGap(b, a);
    const Vec2 offset = OnGround(b.center - a.center);
    float gap = 0;
    for (const Vec2 line : {a.axis, a.CrossAxis(), b.axis, b.CrossAxis()})
        gap = std::max(gap, std::abs(glm::dot(offset, line)) - HalfSpan(a, line) - HalfSpan(b, line));
    return gap;
}

} // namespace detail

inline Vec3 Shape::NearestCorePoint(Vec3 point) const {
    const Vec3 offset = point - center;
    const float y = std::clamp(offset.y, -extents.y, extents.y);
    if (IsRound()) return center + kUp * y;
    const Vec2 ground = axis * std::clamp(glm::dot(OnGround(offset), axis), -extents.x, extents.x) +
                        CrossAxis() * std::clamp(glm::dot(OnGround(offset), CrossAxis()), -extents.z, extents.z);
    return center + AtHeight(ground, y);
}

/// The square of the distance between the two cores, skins left out.
inline float SquaredCoreGap(const Shape& a, const Shape& b) {
    const float heightGap = std::max(0.f, std::abs(a.center.y - b.center.y) - a.extents.y - b.extents.y);
    // Most pairs are two round shapes, whose cores stand at their centres on the ground: the gap that `GroundGap`
    // finds, worked out here without a call.
    const float groundGap =
        a.IsRound() && b.IsRound() ? Distance(OnGround(a.center), OnGround(b.center)) : detail::GroundGap(a, b);
    return SquaredLength(Vec2(groundGap, heightGap));
}

/// Shapes that only touch count as overlapping. Inline, since every query and trigger runs it for each collider near.
inline bool Overlap(const Shape& a, const Shape& b) {
    const float skins = a.radius + b.radius;
    return SquaredCoreGap(a, b) <= skins * skins;
}

} // namespace engine
