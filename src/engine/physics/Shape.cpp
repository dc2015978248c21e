#include "engine/physics/Shape.h"

namespace engine {
namespace {

constexpr int kMostCastSteps = 24;
constexpr float kCastTolerance = 1e-3f;

} // namespace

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
