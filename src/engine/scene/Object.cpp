/*
 * Keeps the scene tree: each object is owned by the sibling list of its parent, or by one static
 * list if it has none. World transforms are not stored but worked out by walking up the parents on
 * each call, so moving a parent needs no update below it. Changes of activity, parent or
 * components are passed to `Lifecycle` once the tree itself is in order. Moving an object always
 * goes through `Detach`, which hands out its ownership until it is put into a list again.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Lifecycle.h"

#include <array>
#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace engine {
namespace {

// The list stays valid when objects are added or moved during a walk; it owns nothing.
std::vector<Object*> Snapshot(const std::vector<std::unique_ptr<Object>>& objects) {
    std::vector<Object*> snapshot;
    snapshot.reserve(objects.size());
    for (const auto& object : objects) snapshot.push_back(object.get());
    return snapshot;
}

/// A flattened axis has no inverse; what lies on it stays at 0.
Vec3 Divide(Vec3 value, Vec3 scale) {
    // (6, 5, 4) by (2, 0, 4) gives (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// Tries the object's whole name, then the path starting at it, then its children, so "Panel/Title"
// may begin at any depth. `FindChild` ignores activity, hence the second `IsActive` check.
Object* FindActive(Object& object, std::string_view path) {
    if (!object.IsActive()) return nullptr;
    const auto slash = path.find('/');
    if (object.Name() == path) return &object;
    if (slash != path.npos && object.Name() == path.substr(0, slash))
        if (Object* found = object.FindChild(path.substr(slash + 1)); found && found->IsActive()) return found;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Object* found = FindActive(object.Child(i), path)) return found;
    return nullptr;
}

} // namespace

Object::~Object() = default;

// Null stands for the top level, which lets callers treat both kinds of list alike.
Object::Siblings& Object::ChildrenOf(Object* parent) {
    // Never torn down: at exit, the systems that components refer to may already be gone.
    static auto* const topLevel = new Siblings;
    return parent ? parent->m_children : *topLevel;
}

Object& Object::Create(std::string name, Object* parent) {
    // `make_unique` cannot reach the private constructor.
    Object& object = *ChildrenOf(parent).emplace_back(new Object);
    object.m_name = std::move(name);
    object.m_parent = parent;
    // Taken from the parent directly; a new object has no components to wake, so no refresh is
    // needed.
    object.m_active = !parent || parent->m_active;
    return object;
}

void Object::SetActive(bool active) {
    // Setting the same value again does nothing. Only the own flag is written here, as `m_active`
    // also depends on the parents.
    if (std::exchange(m_activeSelf, active) != active) Lifecycle::Refresh(std::array{this});
}

void Object::Destroy(float delay) {
    Lifecycle::Doom(*this, delay);
}

void Object::DestroyChildren() {
    // Walking the live list works because `Destroy` leaves the removal to the end of the frame.
    for (const auto& child : m_children) child->Destroy();
}

std::unique_ptr<Object> Object::Detach() {
    Siblings& siblings = ChildrenOf(m_parent);
    // The object must be in its parent's list, and its place must be found before `m_parent` is
    // cleared. Dropping the returned pointer destroys the object and everything below it.
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    Lifecycle::NoteTreeChange();
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldTransform) {
    if (parent == m_parent) return;
    // A cycle would make every walk up the parents endless. `IsWithin` also covers the object
    // itself.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put inside itself");
    // Read before the move, while the old parents still determine them.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    ChildrenOf(parent).push_back(Detach());
    m_parent = parent;
    if (keepWorldTransform) {
        // These setters convert through `m_parent`, so the new parent must already be set. A world
        // scale of 6 under a parent scaled by 2 becomes a local 3.
        SetPosition(position);
        SetRotation(rotation);
        Reshape(m_rotation, parent ? Divide(scale, parent->WorldScale()) : scale);
    }
    // The new parent may differ in activity from the old one.
    Lifecycle::Refresh(std::array{this});
}

std::vector<Object*> Object::Children() const {
    return Snapshot(m_children);
}
std::vector<Object*> Object::TopLevel() {
    return Snapshot(ChildrenOf(nullptr));
}

int Object::SiblingIndex() const {
    const Siblings& siblings = ChildrenOf(m_parent);
    // Pools and effect parents hold thousands, and what leaves them was mostly added first or last: look from both
    // ends.
    const auto size = static_cast<int>(siblings.size());
    // With five siblings it looks at 0 and 4, 1 and 3, then 2. An object that isn't found gives
    // the size.
    for (int front = 0, back = size - 1; front <= back; ++front, --back) {
        if (siblings[front].get() == this) return front;
        if (siblings[back].get() == this) return back;
    }
    return size;
}

// The index counts in the list without the object: moving A to 1 in A, B, C gives B, A, C. Values
// out of range are clamped to the ends. The parent stays the same, so there is no refresh.
void Object::SetSiblingIndex(int index) {
    Object* const parent = m_parent;
    std::unique_ptr<Object> self = Detach();
    m_parent = parent;
    Siblings& siblings = ChildrenOf(parent);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::SetAsLastSibling() {
    // This is one more than the last place once the object is detached; the clamp brings it to the
    // end.
    SetSiblingIndex(static_cast<int>(ChildrenOf(m_parent).size()));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

// Settles on the first child with the name: if two are called "a", "a/b" searches only the first.
Object* Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_children)
        if (child->m_name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

// Depth first, so a match below an early child comes before a later direct child.
Object* Object::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children)
        if (Object* found = child->m_name == name ? child.get() : child->FindDescendant(name)) return found;
    return nullptr;
}

Object* Object::Find(std::string_view path) {
    for (const auto& top : ChildrenOf(nullptr))
        if (Object* found = FindActive(*top, path)) return found;
    return nullptr;
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}
Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}
void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn, as these are unit quaternions: to reach 90 degrees
    // under a parent at 30 about the same axis, the local turn is 60.
    Reshape(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation, m_scale);
}
Vec3 Object::WorldScale() const {
    // A scale of 1 leaves a product as it is, so only the others are multiplied, from the top down as the chain gives.
    constexpr int kMostScaled = 16;
    std::array<const Object*, kMostScaled> scaled{};
    int count = 0;
    for (const Object* at = this; at; at = at->m_parent) {
        if (at->m_scale == Vec3(1)) continue;
        // A seventeenth scaled object doesn't fit the array, so one step is done by recursion and
        // the parent tries again with a shorter chain.
        if (count == kMostScaled) return m_parent->WorldScale() * m_scale;
        scaled[static_cast<std::size_t>(count++)] = at;
    }
    Vec3 product(1);
    while (count > 0) product *= scaled[static_cast<std::size_t>(--count)]->m_scale;
    return product;
}
Mat4 Object::WorldMatrix() const {
    return m_parent ? m_parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Object::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction));
}

// Scales, turns, then moves at each level: (1, 0, 0) in an unturned top-level object at (5, 0, 0)
// with scale 2 becomes (7, 0, 0).
Vec3 Object::TransformPoint(Vec3 point) const {
    // Up the chain in a loop; most parents neither turn nor scale, and for them the sum alone gives the same result.
    for (const Object* at = this; at; at = at->m_parent) {
        if (!at->m_isPlain) point = at->m_rotation * (point * at->m_scale);
        point = at->LocalPosition() + point;
    }
    return point;
}

// Undoes the outermost parent first, then moves, turns and scales back: 7 becomes (7 - 5) / 2 = 1.
// An axis scaled to 0 comes back as 0, so its coordinate is lost.
Vec3 Object::InverseTransformPoint(Vec3 point) const {
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(point) : point;
    return Divide(glm::conjugate(m_rotation) * (inParent - LocalPosition()), m_scale);
}

// The component is stored and adopted before the refresh that may bring it alive. The reference is
// to the component, not its place in the vector, so it survives the vector growing meanwhile.
Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    Lifecycle::Adopt(*this, attached);
    Lifecycle::Refresh(attached);
    return attached;
}

std::vector<Component*> Object::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> all;
    // The lambda gets itself as an argument in order to recurse. The starting object is included
    // even when inactive; only those below it are tested.
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.m_components) all.push_back(component.get());
        for (const auto& child : object.m_children)
            if (includeInactive || child->m_activeSelf) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), boost::core::demangle(type.name())));
}

} // namespace engine
