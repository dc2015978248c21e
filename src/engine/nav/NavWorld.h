#pragma once

// The scene's one navigation mesh and the enabled agents, which it moves once a frame.

#include "engine/nav/Crowd.h"

namespace engine {

class NavAgent;

class NavWorld {
public:
    static NavWorld& Get();

    const std::shared_ptr<const NavMesh>& Mesh() const { return m_mesh; }
    /// Puts every agent onto the new mesh; null takes the mesh away.
    void SetMesh(std::shared_ptr<const NavMesh> mesh);

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Step(float seconds);

private:
    void Attach(NavAgent& agent);

    std::shared_ptr<const NavMesh> m_mesh;
    /// Agents that are not solid walk in a crowd of their own, where they cannot push the others.
    std::optional<Crowd> m_solid;
    std::optional<Crowd> m_passing;
    std::vector<NavAgent*> m_agents;
};

} // namespace engine
