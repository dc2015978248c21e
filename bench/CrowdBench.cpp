// Twelve marching formations whose agents are re-aimed at their slots in every frame. `BareCrowd` is the floor for a
// match frame: the crowd library alone, with the game's settings. `EngineCrowd` is a whole frame of the same march as
// objects with agents and colliders, among rocks, with three trigger volumes to each formation.

#include "engine/Engine.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kTeams = 12;
constexpr float kFrameSeconds = 1 / 30.f;
constexpr float kFieldWidth = 110;
constexpr float kMarchRadius = 32;
constexpr float kMarchSpeed = 5;
constexpr float kSlotSpacing = 1.2f;
constexpr float kAgentRadius = 0.5f;
constexpr float kAgentSpeed = 7;
constexpr int kVolumesPerTeam = 3;
constexpr float kVolumeRadius = 8;
constexpr int kRocks = 30;
constexpr float kRockRadius = 1.5f;

/// The formations march round the middle of the field, one behind the other.
Vec3 Slot(int agent, int agents, float time) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(agents) / kTeams)));
    const int place = agent / kTeams;
    const float angle = 2 * kPi * (agent % kTeams) / kTeams + time * kMarchSpeed / kMarchRadius;
    const Vec2 offset = (Vec2(place % side, place / side) - side / 2.f) * kSlotSpacing;
    return AtHeight(Vec2(std::cos(angle), std::sin(angle)) * kMarchRadius + offset, 0);
}

void BareCrowd(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    const NavMesh mesh({.floors = {{-kFieldWidth / 2, -kFieldWidth / 2, kFieldWidth, kFieldWidth}}});
    dtCrowd crowd;
    crowd.init(agents, Crowd::kLargestRadius, &mesh.Polygons());
    const dtCrowdAgentParams settings = Crowd::BodySettings(kAgentRadius, kAgentSpeed);
    for (int agent = 0; agent < agents; ++agent) {
        const Vec3 slot = Slot(agent, agents, 0);
        crowd.addAgent(&slot.x, &settings);
    }

    float time = 0;
    for (auto _ : state) {
        time += kFrameSeconds;
        for (int agent = 0; agent < agents; ++agent) {
            const Vec3 slot = Slot(agent, agents, time);
            dtPolyRef polygon = 0;
            Vec3 target;
            crowd.getNavMeshQuery()->findNearestPoly(&slot.x, crowd.getQueryHalfExtents(), crowd.getFilter(0), &polygon,
                                                     &target.x);
            crowd.requestMoveTarget(agent, polygon, &target.x);
        }
        crowd.update(kFrameSeconds, nullptr);
    }
}
BENCHMARK(BareCrowd)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

class Volume : public Component, public TriggerListener {};

Object& AddBall(Object& parent, Vec3 position, float radius) {
    Object& object = Object::Create("", &parent);
    object.SetLocalPosition(position);
    object.Add<Collider>().SetRadius(radius);
    return object;
}

/// The rocks lie on a spiral, which strews them evenly and across the line of the march.
Object& BuildField() {
    Object& field = Object::Create("Field");
    field.Add<NavFloor>().size = Vec2(kFieldWidth);
    for (int rock = 1; rock <= kRocks; ++rock) {
        const float distance = kFieldWidth / 2 * std::sqrt(static_cast<float>(rock) / kRocks);
        AddBall(field, AngleAxis(rock * 137.5f, kUp) * kForward * distance, kRockRadius).Add<NavObstacle>();
    }
    field.Add<NavSurface>().Bake();
    return field;
}

void EngineCrowd(benchmark::State& state) {
    InstallEngine();
    const int count = static_cast<int>(state.range(0));
    Object& field = BuildField();
    std::vector<NavAgent*> agents;
    for (int agent = 0; agent < count; ++agent) {
        agents.push_back(&AddBall(field, Slot(agent, count, 0), kAgentRadius).Add<NavAgent>());
        agents.back()->speed = kAgentSpeed;
    }
    for (int volume = 0; volume < kTeams * kVolumesPerTeam; ++volume) {
        Object& object = AddBall(agents.at(count / 2 + volume % kTeams)->Owner(), Vec3(0), kVolumeRadius);
        object.Require<Collider>().SetTrigger(true);
        object.Add<Volume>();
    }

    float time = 0;
    for (auto _ : state) {
        time += kFrameSeconds;
        for (int agent = 0; agent < count; ++agent) agents[agent]->SetDestination(Slot(agent, count, time));
        World::RunFrame(kFrameSeconds);
    }
    World::Clear();
}
BENCHMARK(EngineCrowd)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
