#include "engine/physics/Physics.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Colliders::Entry sphere = Colliders::MakeEntry(Shape::Sphere(center, radius));
    std::vector<Collider*> found;
    Colliders::All().ForEachTouching(sphere, layers,
                                     [&](const Colliders::Entry& entry) { found.push_back(entry.collider); });
    return found;
}

std::optional<Physics::Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                                LayerMask layers) {
    direction = Normalized(direction);
    std::optional<Hit> first;
    for (const Colliders::Entry& entry : Colliders::All().Entries()) {
        if (!(entry.layerBit & layers)) continue;
        const auto hit = CastSphere(origin, radius, direction, reach, entry.shape);
        if (hit && (!first || hit->distance < first->distance)) first = Hit{entry.collider, hit->point, hit->distance};
    }
    return first;
}

void InstallPhysics() {
    RegisterComponent<Collider>("Collider");
    RegisterElement("collider", {"Collider"});
    World::AddSystem(Phase::Input, [] { Colliders::All().Invalidate(); });
    World::AddSystem(Phase::Physics, [] { Colliders::All().Step(); });
}

} // namespace engine
