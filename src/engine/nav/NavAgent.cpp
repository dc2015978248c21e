/*
 * Walks an object by giving a crowd body a velocity before the crowd advances and copying the
 * body's position back afterwards. `Steer` does the first half and `Follow` the second; both use
 * `m_crowd` unchecked, so the agent must be attached. A destination exists only while attached,
 * since `Detach` clears it with the route.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavWorld.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// How far inside its stopping distance an agent aims, so that it has arrived by any test.
constexpr float kArrivalMargin = 0.05f;
constexpr float kRestDistance = 0.005f;
/// Below this speed the way that an agent moves says little about the way it should face.
constexpr float kLeastTurningSpeed = 0.3f;

/// The highest speed from which an agent still stops within the distance, frame by frame.
float BrakingSpeed(float distance, float seconds) {
    // Solves v * v / (2a) + v * seconds / 2 = distance for v. With a = 60, 0.02 s and 1 unit to
    // go, loss is 0.6 and the speed about 10.4. At 0.01 units the first limit wins, 0.01 / 0.02 =
    // 0.5, so one frame cannot overshoot.
    const float loss = Crowd::kAcceleration * seconds / 2;
    return std::min(distance / seconds, std::sqrt(loss * loss + 2 * Crowd::kAcceleration * distance) - loss);
}

} // namespace

void NavAgent::Describe(Description<NavAgent>& description) {
    description.Field("radius", &NavAgent::radius);
    description.Field("speed", &NavAgent::speed);
    description.Field("angularSpeed", &NavAgent::angularSpeed);
    description.Field("stoppingDistance", &NavAgent::stoppingDistance);
    description.Field("solid", &NavAgent::m_isSolid);
}

void NavAgent::SetDestination(Vec3 destination) {
    if (IsOnNavMesh()) m_destination = destination;
}

Vec3 NavAgent::Destination() const {
    return m_destination ? NavWorld::Get().Mesh()->Nearest(*m_destination).position : Owner().Position();
}

Vec3 NavAgent::Velocity() const {
    return m_crowd ? m_crowd->VelocityOf(m_body) : Vec3(0);
}

void NavAgent::OnEnable() {
    NavWorld::Get().Add(*this);
}

void NavAgent::OnDisable() {
    NavWorld::Get().Remove(*this);
}

void NavAgent::Attach(Crowd& crowd, const NavMesh& mesh) {
    const NavMesh::Spot spot = mesh.Nearest(Owner().Position());
    const std::optional<int> body = crowd.Add(spot);
    // In a full crowd the agent keeps a null `m_crowd` and stays off the mesh.
    if (!body) return;
    m_crowd = &crowd;
    m_body = *body;
    MoveObject(spot.position);
}

void NavAgent::Detach() {
    if (m_crowd) std::exchange(m_crowd, nullptr)->Remove(m_body);
    m_destination.reset();
    m_route.Forget();
}

void NavAgent::Steer(const NavMesh& mesh, float seconds) {
    // Local positions are compared, so an object carried along by its parent does not count as
    // moved.
    if (Owner().LocalPosition() != m_placedAt) {
        m_crowd->Place(m_body, mesh.Nearest(Owner().Position()));
        m_route.Forget();
    }
    Vec3 velocity(0);
    if (m_destination) {
        const NavMesh::Spot spot = m_crowd->SpotOf(m_body);
        const Route::Leg leg = m_route.Next(mesh, spot, *m_destination);
        // A stopping distance of 1 makes the agent brake for a point 0.95 from the end; one of 0
        // makes it go all the way.
        const float toGo = leg.remaining - std::max(0.f, stoppingDistance - kArrivalMargin);
        if (toGo > kRestDistance)
            velocity = Normalized(leg.corner - spot.position) * std::clamp(speed, 0.f, BrakingSpeed(toGo, seconds));
    }
    m_isWalking = velocity != Vec3(0);
    m_crowd->Steer(m_body, velocity, m_isSolid ? radius : 0);
}

void NavAgent::Follow(float seconds) {
    MoveObject(m_crowd->SpotOf(m_body).position);
    const Vec2 heading = OnGround(Velocity());
    // An agent that stands still may be pushed by its neighbours, but does not turn with the push.
    if (!m_isWalking || Length(heading) < kLeastTurningSpeed) return;
    const Vec3 forward = Owner().Forward();
    const float yaw = std::atan2(forward.x, forward.z);
    // The remainder picks the short way round: from 170 to -170 degrees the difference of -340
    // becomes 20.
    const float turn = std::remainder(std::atan2(heading.x, heading.y) - yaw, 2 * kPi);
    const float most = glm::radians(angularSpeed) * seconds;
    Owner().SetRotation(glm::angleAxis(yaw + std::clamp(turn, -most, most), kUp));
}

void NavAgent::MoveObject(Vec3 position) {
    Owner().SetPosition(position);
    // Read back from the object, because `Steer` tests for exact equality.
    m_placedAt = Owner().LocalPosition();
}

} // namespace engine
