/*
 * Answers overlap and cast questions from the shared collider list and hooks that list into the
 * world's phases. Overlaps compare footprints on the ground first, then the gap between the cores
 * with the two skins; the cast walks the whole list and keeps the nearest hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

#include <optional>

namespace engine {
namespace {

std::vector<Colliders::Entry>& SphereScratch() {
    static std::vector<Colliders::Entry> spheres;
    return spheres;
}

} // namespace

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Colliders::Entry sphere = Colliders::MakeEntry(Shape::Sphere(center, radius));
    std::vector<Collider*> found;
    Colliders::All().ForEachTouching(sphere, layers,
                                     [&](const Colliders::Entry& entry) { found.push_back(entry.collider); });
    return found;
}

void Physics::OverlapSpheres(Vec3 center, std::span<const SphereQuery> queries) {
    // The widest sphere's footprint holds those of all the others, which are then tested as they would be alone.
    float widest = 0;
    LayerMask layers = 0;
    for (const SphereQuery& query : queries) {
        query.found->clear();
        widest = std::max(widest, query.radius);
        layers |= query.layers;
    }
    std::vector<Colliders::Entry>& spheres = SphereScratch();
    spheres.clear();
    for (const SphereQuery& query : queries)
        spheres.push_back(Colliders::MakeEntry(Shape::Sphere(center, query.radius)));
    const Colliders::Entry outline = Colliders::MakeEntry(Shape::Sphere(center, widest));
    // The spheres share their centre, so the distances to a collider, of the footprints and of the cores, are the same
    // for all of them: each is found once, when the first sphere needs it.
    Colliders::All().ForEachNear(outline, layers, [&](const Colliders::Entry& entry) {
        const float apart = SquaredLength(outline.center - entry.center);
        std::optional<float> coreGap;
        for (std::size_t i = 0; i < queries.size(); ++i) {
            const Colliders::Entry& sphere = spheres[i];
            const float reaches = sphere.reach + entry.reach;
            // The walk used the union of the masks and the widest sphere, so each query's own
            // layers and reach are tested here.
            if (!(entry.layerBit & queries[i].layers) || !(apart <= reaches * reaches)) continue;
            if (!coreGap) coreGap = SquaredCoreGap(sphere.shape, entry.shape);
            const float skins = sphere.shape.radius + entry.shape.radius;
            // For a sphere of radius 0.5 that hangs 5 straight above the centre, the squared gap
            // is 25: a query of radius 2 misses it with 2.5 * 2.5 = 6.25, one of radius 5 finds it
            // with 30.25.
            if (*coreGap <= skins * skins) queries[i].found->push_back(entry.collider);
        }
    });
}

std::optional<Physics::Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                                LayerMask layers) {
    // CastSphere counts distance in lengths of the direction, so it must be a unit for the reach
    // and the hit distance to hold.
    direction = Normalized(direction);
    std::optional<Hit> first;
    for (const Colliders::Entry& entry : Colliders::All().Entries()) {
        if (!(entry.layerBit & layers)) continue;
        const auto hit = CastSphere(origin, radius, direction, reach, entry.shape);
        // At equal distances the collider that was enabled first wins.
        if (hit && (!first || hit->distance < first->distance)) first = Hit{entry.collider, hit->point, hit->distance};
    }
    return first;
}

void InstallPhysics() {
    RegisterComponent<Collider>("Collider");
    RegisterElement("collider", {"Collider"});
    // Drops the shapes in the input phase, so that the next question measures objects where they
    // stand by then.
    World::AddSystem(Phase::Input, [] { Colliders::All().Invalidate(); });
    World::AddSystem(Phase::Physics, [] { Colliders::All().Step(); });
}

} // namespace engine
