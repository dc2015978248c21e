/*
 * Keeps the enabled agents and spreads them over two crowds that share one mesh. Both crowds exist
 * just as long as there is a mesh, which `Attach` and `Step` rely on.
 */
#include "engine/nav/NavWorld.h"

#include "engine/nav/NavAgent.h"

namespace engine {
namespace {

// Agents beyond these numbers stay off the mesh.
constexpr int kMostSolidAgents = 2048;
constexpr int kMostPassingAgents = 64;

} // namespace

NavWorld& NavWorld::Get() {
    // Never destroyed: agents leave it for as long as the program is shutting down.
    static auto& world = *new NavWorld;
    return world;
}

void NavWorld::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    // Agents point into the crowds and the crowds into the mesh, so they are let go in that order.
    for (NavAgent* agent : m_agents) agent->Detach();
    m_solid.reset();
    m_passing.reset();
    m_mesh = std::move(mesh);
    if (!m_mesh) return;
    m_solid.emplace(*m_mesh, kMostSolidAgents);
    m_passing.emplace(*m_mesh, kMostPassingAgents);
    for (NavAgent* agent : m_agents) Attach(*agent);
}

void NavWorld::Add(NavAgent& agent) {
    m_agents.push_back(&agent);
    if (m_mesh) Attach(agent);
}

void NavWorld::Remove(NavAgent& agent) {
    agent.Detach();
    std::erase(m_agents, &agent);
}

void NavWorld::Attach(NavAgent& agent) {
    agent.Attach(agent.m_isSolid ? *m_solid : *m_passing, *m_mesh);
}

void NavWorld::Step(float seconds) {
    if (!m_mesh || seconds <= 0) return;
    // All agents steer before either crowd advances, so that each crowd moves its bodies by this
    // frame's wishes.
    for (NavAgent* agent : m_agents)
        if (agent->IsOnNavMesh()) agent->Steer(*m_mesh, seconds);
    m_solid->Advance(seconds);
    m_passing->Advance(seconds);
    for (NavAgent* agent : m_agents)
        if (agent->IsOnNavMesh()) agent->Follow(seconds);
}

} // namespace engine
