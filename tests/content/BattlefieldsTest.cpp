/*
 * Builds the battlefields and the edge marker from their templates and probes them with navigation
 * samples and physics spheres. Each field is placed under a root object, its floor is baked, and
 * one frame runs before the queries. The world is cleared after each field, so that the next is
 * not measured against the walls and floor of the last.
 */
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// These are layer numbers, not masks: the queries turn them into masks with LayerBit.
constexpr int kWallLayer = 20;
constexpr int kPoisonLayer = 12;

/// The battle scene's spawn points: a ring of twelve, 36 from the centre.
Vec3 SpawnPoint(int index) {
    // The angle runs from the z axis towards the x axis. Index 0 lies at 15 degrees, about (9.3,
    // 0, 34.8), and index 11 at 345.
    const float angle = glm::radians(index * 30.f + 15);
    return {36 * std::sin(angle), 0, 36 * std::cos(angle)};
}

bool Walkable(Vec3 point) {
    // The search reaches 0.5, but only a hit closer than 0.3 counts. A point just inside a hole
    // finds the hole's rim and is still reported as blocked.
    const auto nearest = Navigation::SamplePosition(point, 0.5f);
    return nearest && Distance(*nearest, point) < 0.3f;
}

TEST(Battlefields, AreWalkableToTheirWallsWithTheSpawnPointsOpen) {
    for (const char* field : {"Grassland", "Desert", "Ice", "Swamp"}) {
        SCOPED_TRACE(field);
        Object& root = Object::Create("Battle");
        Instantiate(std::string("Battlefields/") + field, &root);
        root.Add<NavSurface>().Bake();
        World::RunFrame(1 / 30.f);

        for (const Vec3 edge : {Vec3(54.5f, 0, 0), Vec3(-54.5f, 0, 20), Vec3(10, 0, 54.5f), Vec3(-30, 0, -54.5f)}) {
            EXPECT_TRUE(Walkable(edge)) << edge.x << " " << edge.z;
            // Fleeing teams cast towards the edge and must meet a wall there, and only there.
            EXPECT_FALSE(Physics::OverlapSphere(edge * 1.02f + Vec3(0, 1, 0), 1.5f, LayerBit(kWallLayer)).empty());
            // For the edge at x = 54.5 the outer sphere is centred at 55.59 and the inner one at
            // 49.05, both with radius 1.5. The wall must therefore touch the span from 54.09 to
            // 57.09 and stay out of everything up to 50.55.
            EXPECT_TRUE(Physics::OverlapSphere(edge * 0.9f + Vec3(0, 1, 0), 1.5f, LayerBit(kWallLayer)).empty());
        }
        // The floor has to end before x = 56.5.
        EXPECT_FALSE(Navigation::SamplePosition({58, 0, 0}, 1.5f));
        for (int point = 0; point < 12; ++point) EXPECT_TRUE(Walkable(SpawnPoint(point))) << point;
        EXPECT_TRUE(Walkable(Vec3(0)));

        // Something stands in the way somewhere: obstacles are cut out of the floor.
        int blocked = 0;
        // The grid has 51 by 51 points, and each one that is not walkable adds 1.
        for (int x = -50; x <= 50; x += 2)
            for (int z = -50; z <= 50; z += 2) blocked += !Walkable({x, 0, z});
        EXPECT_GT(blocked, 8);
        World::Clear();
    }
}

TEST(EdgeMarker, CarriesAPoisonVolumeAlongItsLength) {
    Object& marker = Instantiate("Battlefields/EdgeMarker");
    marker.SetPosition({30, 0, 0});
    World::RunFrame(1 / 30.f);
    for (const float z : {-55.f, 0.f, 55.f}) {
        const auto found = Physics::OverlapSphere({30, 1, z}, 0.5f, LayerBit(kPoisonLayer));
        // Fatal, because the lines below read the first element.
        ASSERT_EQ(found.size(), 1u) << z;
        EXPECT_NE(found.front()->Owner().Tag().find("Poison"), std::string::npos);
        EXPECT_TRUE(found.front()->IsTrigger());
    }
    // This sphere reaches x = 26.5, so the poison must begin beyond that on this side.
    EXPECT_TRUE(Physics::OverlapSphere({26, 1, 0}, 0.5f, LayerBit(kPoisonLayer)).empty());
}

} // namespace
} // namespace engine
