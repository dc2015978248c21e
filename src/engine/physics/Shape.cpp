#include "engine/physics/Shape.h"

namespace engine {
namespace {

constexpr int kMostCastSteps = 24;
constexpr float kCastTolerance = 1e-3f;

/// Half the length of the box's shadow on a line of the ground.
float HalfSpan(const Shape& box, Vec2 line) {
    return box.extents.x * std::abs(glm::dot(box.axis, line)) +
           box.extents.z * std::abs(glm::dot(box.CrossAxis(), line));
}

/// The distance on the ground between two cores; for two boxes, the widest gap along one of their axes.
float GroundGap(const Shape& a, const Shape& b) {
    if (b.IsRound()) return Distance(OnGround(a.NearestCorePoint(b.center)), OnGround(b.center));
    if (a.IsRound()) return GroundGap(b, a);
    const Vec2 offset = OnGround(b.center - a.center);
    float gap = 0;
    for (const Vec2 line : {a.axis, a.CrossAxis(), b.axis, b.CrossAxis()})
        gap = std::max(gap, std::abs(glm::dot(offset, line)) - HalfSpan(a, line) - HalfSpan(b, line));
    return gap;
}

} // namespace

Vec3 Shape::NearestCorePoint(Vec3 point) const {
    const Vec3 offset = point - center;
    const float y = std::clamp(offset.y, -extents.y, extents.y);
    if (IsRound()) return center + kUp * y;
    const Vec2 ground = axis * std::clamp(glm::dot(OnGround(offset), axis), -extents.x, extents.x) +
                        CrossAxis() * std::clamp(glm::dot(OnGround(offset), CrossAxis()), -extents.z, extents.z);
    return center + AtHeight(ground, y);
}

bool Overlap(const Shape& a, const Shape& b) {
    const float heightGap = std::max(0.f, std::abs(a.center.y - b.center.y) - a.extents.y - b.extents.y);
    const float skins = a.radius + b.radius;
    return SquaredLength(Vec2(GroundGap(a, b), heightGap)) <= skins * skins;
}

std::optional<ShapeHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float reach, const Shape& target) {
    // The gap to a convex shape is convex along a line, so Newton's steps close in on the first touch and never pass
    // it.
    float travelled = 0;
    for (int step = 0; step < kMostCastSteps && travelled <= reach; ++step) {
        const Vec3 center = origin + direction * travelled;
        const Vec3 core = target.NearestCorePoint(center);
        const Vec3 normal = Normalized(center - core);
        const float gap = Distance(center, core) - target.radius - radius;
        if (step == 0 && gap <= 0) break;
        if (gap < kCastTolerance) return ShapeHit{travelled, core + normal * target.radius};
        const float closing = -glm::dot(normal, direction);
        if (closing <= 0) break;
        travelled += gap / closing;
    }
    return std::nullopt;
}

} // namespace engine
