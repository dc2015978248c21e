#pragma once

// Finds one walker's way to a destination that may change every frame. Most destinations are in plain sight and cost
// one ray; only a blocked walker gets a path, at once, and keeps it while the destination stays near.

#include "engine/nav/NavMesh.h"

class dtPathCorridor;

namespace engine {

class Route {
public:
    struct Leg {
        /// The next point to walk straight at.
        Vec3 corner{0};
        /// The distance left to the end of the way; too low while more than one bend is ahead.
        float remaining = 0;
    };

    Route();
    ~Route();

    /// The way ends at the reachable point nearest to the destination.
    Leg Next(const NavMesh& mesh, const NavMesh::Spot& from, Vec3 destination);
    /// Drops the path, for a walker that was put somewhere else.
    void Forget() { m_plannedFor.reset(); }

private:
    void Plan(const NavMesh& mesh, const NavMesh::Spot& from, Vec3 destination);
    bool Follow(const NavMesh& mesh, const NavMesh::Spot& from, Vec3 destination);

    std::unique_ptr<dtPathCorridor> m_corridor;
    std::optional<Vec3> m_plannedFor;
};

} // namespace engine
