/*
 * Collects floors and obstacles from the active top-level objects, bakes them into a mesh and
 * hands it to `NavWorld`. It also registers the components and elements for scenes, and the system
 * that steps the agents each frame.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kSurfaceOrder = -1000;

NavLayout SceneLayout() {
    NavLayout layout;
    for (const Object* top : Object::TopLevel()) {
        if (!top->IsActive()) continue;
        for (const NavFloor* floor : top->GetAllInChildren<NavFloor>()) {
            layout.floors.push_back(floor->Area());
            // The mesh has one level, and the last floor visited sets it.
            layout.level = floor->Owner().Position().y;
        }
        for (const NavObstacle* obstacle : top->GetAllInChildren<NavObstacle>())
            layout.obstacles.push_back(obstacle->Owner().Require<Collider>().WorldShape());
    }
    return layout;
}

} // namespace

void NavFloor::Describe(Description<NavFloor>& description) {
    description.Field("size", &NavFloor::size);
}

Rect NavFloor::Area() const {
    const Vec2 center = OnGround(Owner().Position());
    // A size of 100 by 100 round (10, 0) covers x from -40 to 60 and z from -50 to 50.
    return Rect::FromCorners(center - size / 2.f, center + size / 2.f);
}

void NavSurface::Describe(Description<NavSurface>& description) {
    description.Order(kSurfaceOrder);
    description.Field("ready", &NavSurface::m_isReady);
}

void NavSurface::Bake() {
    // A failed bake throws here, before anything is replaced, so agents keep the mesh they had.
    m_mesh = std::make_shared<NavMesh>(SceneLayout());
    NavWorld::Get().SetMesh(m_mesh);
}

void NavSurface::OnAlive() {
    if (m_isReady) Bake();
}

void NavSurface::OnDestroy() {
    // Another surface may have put its own mesh in place since, and that one must stay.
    if (NavWorld::Get().Mesh() == m_mesh) NavWorld::Get().SetMesh(nullptr);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const auto& mesh = NavWorld::Get().Mesh();
    const auto spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

void InstallNavigation() {
    RegisterComponent<NavAgent>("NavAgent");
    RegisterComponent<NavFloor>("NavFloor");
    RegisterComponent<NavObstacle>("NavObstacle");
    RegisterComponent<NavSurface>("NavSurface");
    RegisterElement("floor", {"NavFloor"});
    // The collider comes along because `SceneLayout` requires one beside each obstacle.
    RegisterElement("obstacle", {"Collider", "NavObstacle"});
    World::AddSystem(Phase::Navigation, [] { NavWorld::Get().Step(Time::Delta()); });
}

} // namespace engine
