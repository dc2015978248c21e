#include "engine/nav/Crowd.h"

#include <DetourCrowd.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kBodyHeight = 2;
/// Keeps the crowd's searches for neighbours and walls well defined for a body without a radius.
constexpr float kLeastRange = 1e-3f;
constexpr float kNudge = 1e-3f;

/// Two bodies that stand on the very same point have no direction to part in, so each gets one of its own.
void NudgeIfStacked(dtCrowdAgent& agent, int body) {
    // The nearest neighbour comes first, with its distance squared.
    if (agent.nneis == 0 || agent.neis[0].dist > kNudge * kNudge) return;
    agent.npos[0] += kNudge * std::cos(static_cast<float>(body));
    agent.npos[2] += kNudge * std::sin(static_cast<float>(body));
}

} // namespace

dtCrowdAgentParams Crowd::BodySettings(float radius, float speed) {
    dtCrowdAgentParams settings{};
    settings.radius = std::min(radius, kLargestRadius);
    settings.height = kBodyHeight;
    settings.maxAcceleration = kAcceleration;
    settings.maxSpeed = speed;
    settings.collisionQueryRange = radius > 0 ? settings.radius + kLargestRadius : kLeastRange;
    return settings;
}

Crowd::Crowd(const NavMesh& mesh, int capacity) : m_crowd(std::make_unique<dtCrowd>()) {
    if (!m_crowd->init(capacity, kLargestRadius, &mesh.Polygons())) throw std::runtime_error("No memory for a crowd");
}

Crowd::~Crowd() = default;

std::optional<int> Crowd::Add(const NavMesh::Spot& spot) {
    const dtCrowdAgentParams settings = BodySettings(0, 0);
    const int body = m_crowd->addAgent(&spot.position.x, &settings);
    if (body < 0) return std::nullopt;
    Place(body, spot);
    return body;
}

void Crowd::Remove(int body) {
    m_crowd->removeAgent(body);
}

void Crowd::Place(int body, const NavMesh::Spot& spot) {
    dtCrowdAgent& agent = *m_crowd->getEditableAgent(body);
    agent.corridor.reset(spot.polygon, &spot.position.x);
    agent.boundary.reset();
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    std::copy_n(&spot.position.x, 3, agent.npos);
}

void Crowd::Steer(int body, Vec3 velocity, float radius) {
    const dtCrowdAgentParams settings = BodySettings(radius, Length(velocity));
    m_crowd->updateAgentParameters(body, &settings);
    m_crowd->requestMoveVelocity(body, &velocity.x);
    if (radius > 0) NudgeIfStacked(*m_crowd->getEditableAgent(body), body);
}

void Crowd::Advance(float seconds) {
    m_crowd->update(seconds, nullptr);
}

NavMesh::Spot Crowd::SpotOf(int body) const {
    const dtCrowdAgent& agent = *m_crowd->getAgent(body);
    return {{agent.npos[0], agent.npos[1], agent.npos[2]}, agent.corridor.getFirstPoly()};
}

Vec3 Crowd::VelocityOf(int body) const {
    const float* velocity = m_crowd->getAgent(body)->vel;
    return {velocity[0], velocity[1], velocity[2]};
}

} // namespace engine
