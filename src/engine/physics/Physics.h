#pragma once

// Questions about the enabled colliders, triggers among them. Answers come in the order the colliders were enabled.
// Colliders are measured once for many questions: one that was moved in this frame may still be found where it was.

#include "engine/physics/Collider.h"

#include <optional>
#include <span>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

namespace Physics {

struct Hit {
    Collider* collider;
    Vec3 point;
    float distance;
};

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

/// One of several spheres about the same centre: what it overlaps goes into `found`, which is cleared first.
struct SphereQuery {
    float radius;
    LayerMask layers;
    std::vector<Collider*>* found;
};
/// Answers each query as `OverlapSphere` would, in one walk over the colliders.
void OverlapSpheres(Vec3 center, std::span<const SphereQuery> queries);
/// The first surface that a moving sphere touches. What it overlaps at the start is ignored.
std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask layers = kAllLayers);

} // namespace Physics

void InstallPhysics();

} // namespace engine
