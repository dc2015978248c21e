#pragma once

// Walks its object over the navigation mesh to a destination, round obstacles and out of the way of other agents, and
// turns it the way it goes. Everything here is cheap to set in every frame. An enabled agent steps onto the nearest
// point of the mesh as soon as there is one, and again whenever something else has moved its object.

#include "engine/nav/Route.h"
#include "engine/scene/Component.h"

namespace engine {

class Crowd;

class NavAgent : public Component {
public:
    static void Describe(Description<NavAgent>& description);

    /// False while the agent is disabled or there is no mesh.
    bool IsOnNavMesh() const { return m_crowd != nullptr; }
    /// Does nothing off the mesh. For a point off the mesh the agent goes to the nearest one on it.
    void SetDestination(Vec3 destination);
    /// Where the way ends; the agent's own position when it has no destination.
    Vec3 Destination() const;
    bool HasPath() const { return m_destination.has_value(); }
    /// Gives up the destination.
    void Stop() { m_destination.reset(); }
    Vec3 Velocity() const;

    /// In world units, up to `Crowd::kLargestRadius`.
    float radius = 0.5f;
    /// In world units per second.
    float speed = 3.5f;
    /// In degrees per second.
    float angularSpeed = 720;
    /// The agent comes to rest just inside this distance from its destination.
    float stoppingDistance = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    void Attach(Crowd& crowd, const NavMesh& mesh);
    void Detach();
    void Steer(const NavMesh& mesh, float seconds);
    void Follow(float seconds);
    void MoveObject(Vec3 position);

    /// An agent that is not solid passes through all others.
    bool m_isSolid = true;
    Crowd* m_crowd = nullptr;
    int m_body = 0;
    /// The local position that the agent last gave its object.
    Vec3 m_placedAt{0};
    std::optional<Vec3> m_destination;
    bool m_isWalking = false;
    Route m_route;
};

} // namespace engine
