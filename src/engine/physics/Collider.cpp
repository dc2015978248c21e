/*
 * Turns a collider's fields and its object's transform into one world shape, and lists the
 * collider while it is enabled. The list keeps measured shapes, so a change made by a setter here
 * marks them stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Description.h"

namespace engine {

void Collider::Describe(Description<Collider>& description) {
    description.Field("radius", &Collider::m_radius);
    description.Field("height", &Collider::m_height);
    description.Field("size", &Collider::m_size);
    description.Field("center", &Collider::m_center);
    description.Field("trigger", &Collider::m_isTrigger);
}

void Collider::SetRadius(float radius) {
    if (std::exchange(m_radius, radius) != radius) Colliders::All().Invalidate();
}

void Collider::SetHeight(float height) {
    m_height = height;
    Colliders::All().Invalidate();
}

void Collider::SetSize(Vec3 size) {
    m_size = size;
    Colliders::All().Invalidate();
}

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    Colliders::All().Invalidate();
}

Shape Collider::WorldShape() const {
    const Object& object = Owner();
    const Vec3 scale = glm::abs(object.WorldScale());
    Shape shape{.center = object.TransformPoint(m_center)};
    if (m_size == Vec3(0)) {
        shape.radius = m_radius * std::max(scale.x, scale.z);
        // The height runs from tip to tip and the skin covers both ends: height 2 and radius 0.5
        // at scale 1 leave extents.y at 0.5, while height 0 clamps to a sphere.
        shape.extents.y = std::max(0.f, m_height * scale.y / 2 - shape.radius);
        return shape;
    }
    shape.extents = m_size * scale / 2.f;
    // A right vector with no direction on the ground leaves the default unit axis.
    if (const Vec2 right = Normalized(OnGround(object.Right())); right != Vec2(0)) shape.axis = right;
    return shape;
}

void Collider::OnEnable() {
    Colliders::All().Add(*this);
}

void Collider::OnDisable() {
    Colliders::All().Remove(*this);
}

} // namespace engine
