#pragma once

// What a scene says about where agents can walk: level floors, obstacles on them, and a surface that bakes them all
// into the scene's mesh.

#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A walkable rectangle round its object, along the world's axes.
class NavFloor : public Component {
public:
    static void Describe(Description<NavFloor>& description);

    Rect Area() const;

    /// Along x and z, in world units.
    Vec2 size{100};
};

/// Cuts the footprint of its object's collider out of the floors.
class NavObstacle : public Component {};

class NavSurface : public Component {
public:
    static void Describe(Description<NavSurface>& description);

    /// Makes the mesh from the scene's active floors and obstacles. The mesh goes when the surface does.
    void Bake();

protected:
    void OnAlive() override;
    void OnDestroy() override;

private:
    /// Bakes as the scene comes alive, before any other component does.
    bool m_isReady = false;
    std::shared_ptr<const NavMesh> m_mesh;
};

namespace Navigation {

/// The nearest walkable point, if there is a mesh and such a point within the distance.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

} // namespace Navigation

void InstallNavigation();

} // namespace engine
