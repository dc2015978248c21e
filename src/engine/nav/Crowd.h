#pragma once

// Bodies on a navigation mesh. Each is given a velocity to aim for; the crowd speeds it up, keeps it on the mesh and
// pushes it out of its neighbours.

#include "engine/nav/NavMesh.h"

class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

class Crowd {
public:
    /// In world units per second squared. Much less, and a formation smears out in every turn.
    static constexpr float kAcceleration = 60;
    static constexpr float kLargestRadius = 0.6f;

    /// The settings of a body; one of radius 0 neither pushes nor is pushed by others like it.
    static dtCrowdAgentParams BodySettings(float radius, float speed);

    /// The mesh must outlive the crowd.
    Crowd(const NavMesh& mesh, int capacity);
    ~Crowd();

    /// Gives the new body's number, or nothing when the crowd is full.
    std::optional<int> Add(const NavMesh::Spot& spot);
    void Remove(int body);
    void Place(int body, const NavMesh::Spot& spot);
    void Steer(int body, Vec3 velocity, float radius);
    void Advance(float seconds);

    NavMesh::Spot SpotOf(int body) const;
    Vec3 VelocityOf(int body) const;

private:
    std::unique_ptr<dtCrowd> m_crowd;
};

} // namespace engine
