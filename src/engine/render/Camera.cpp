/*
 * Converts points between the world and a camera's picture, and keeps the list from which All
 * picks the running cameras and Main the first that has no target.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Device.h"
#include "engine/render/Picture.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// Every camera that has ever run and may still exist.
std::vector<Ref<Camera>> s_cameras;

} // namespace

void Camera::Describe(Description<Camera>& description) {
    description.Field("size", &Camera::orthographicSize);
    description.Field("background", &Camera::background);
    description.Field("depth", &Camera::depth);
}

void Camera::OnEnable() {
    // Removing its own entry first keeps a camera that is enabled again from being listed twice.
    // Entries of destroyed cameras go too; disabled ones stay, and All passes over them.
    std::erase_if(s_cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    s_cameras.emplace_back(this);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> all;
    for (const Ref<Camera>& camera : s_cameras)
        if (camera && camera->IsRunning()) all.push_back(camera.Get());
    // The sort is stable, so of two cameras with equal depth the one enabled later comes later.
    std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return all;
}

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (!camera->target) return camera;
    return nullptr;
}

float Camera::Aspect() const {
    const Vec2 size = target ? target->Size() : Vec2(Device::ScreenSize());
    return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // With size 5 and aspect 2, a point 10 to the right and 5 up gives 10 / 2 / 10 + 0.5 = 1 and 5
    // / 10 + 0.5 = 1, the top right corner.
    return {Vec2(local) / Vec2(Aspect(), 1) / (2 * orthographicSize) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 local = (Vec2(point) - 0.5f) * Vec2(Aspect(), 1) * (2 * orthographicSize);
    return Owner().Position() + Owner().Rotation() * Vec3(local, point.z);
}

Vec3 Camera::ViewportToGround(Vec2 point) const {
    const Vec2 local = (point - 0.5f) * Vec2(Aspect(), 1) * (2 * orthographicSize);
    const Vec3 eye = Owner().Position() + Owner().Rotation() * Vec3(local, 0);
    const Vec3 sight = Owner().Forward();
    // From a height of 10 with sight.y = -0.5 the point moves 20 units along the sight. A level
    // sight never meets the ground, so the starting point is returned.
    return sight.y == 0 ? eye : eye - sight * (eye.y / sight.y);
}

} // namespace engine
