#pragma once

// A node of the scene tree: a name, a transform, children and components. The tree owns its objects; everybody else
// holds a `Ref`. Destruction waits for the end of the frame, so a plain pointer is good until then.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

struct MarkupNode;

/// Gives an object an origin other than its parent's, as the anchors of an interface box do.
class Anchor {
public:
    /// In the parent's space.
    virtual Vec3 Origin() const = 0;

protected:
    ~Anchor() = default;
};

class Object final : public Tracked {
public:
    /// Makes an empty, active object.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// 0 to 31; physics queries select layers by bit mask.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    /// The object's own flag.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it and all above it are active.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame in which the scaled delay runs out.
    void Destroy(float delay = 0);
    void DestroyChildren();
    /// Whether it goes at the end of this frame.
    bool IsDoomed() const { return m_doomed; }
    /// Lets a top-level object and its children survive scene loads.
    void KeepAcrossScenes() { m_kept = true; }

    Object* Parent() const { return m_parent; }
    /// Makes it the last child; null makes it a top-level object.
    void SetParent(Object* parent, bool keepWorldTransform = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    /// A snapshot: the tree may change while it is walked.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// A child by name, or a deeper one by "a/b/c"; active or not.
    Object* FindChild(std::string_view path) const;
    /// The first with that name at any depth; active or not.
    Object* FindDescendant(std::string_view name) const;
    /// "Root/Child/Name", for messages.
    std::string Path() const;

    static std::vector<Object*> TopLevel();
    /// The first active object with that name, or with that "a/b/c" path.
    static Object* Find(std::string_view path);
    /// The first such component on an active object.
    template <class T>
    static T* FindComponent() {
        for (Object* top : TopLevel())
            if (T* found = top->m_active ? top->GetInChildren<T>() : nullptr) return found;
        return nullptr;
    }

    /// The local position measured from the anchor's origin; without an anchor the two are the same.
    Vec3 Offset() const { return m_offset; }
    void SetOffset(Vec3 offset) { m_offset = offset; }
    Anchor* GetAnchor() const { return m_anchor; }
    void SetAnchor(Anchor* anchor) { m_anchor = anchor; }

    Vec3 LocalPosition() const { return m_anchor ? m_anchor->Origin() + m_offset : m_offset; }
    void SetLocalPosition(Vec3 position) { m_offset = m_anchor ? position - m_anchor->Origin() : position; }
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation) { Reshape(rotation, m_scale); }
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    void SetLocalEuler(Vec3 degrees) { Reshape(FromEuler(degrees), m_scale); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale) { Reshape(m_rotation, scale); }
    void SetLocalScale(float scale) { Reshape(m_rotation, Vec3(scale)); }

    Vec3 Position() const { return m_parent ? m_parent->TransformPoint(LocalPosition()) : LocalPosition(); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Does nothing when the point is its own position.
    void LookAt(Vec3 point);
    /// From its own space to the world.
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Mat4 LocalMatrix() const { return Compose(LocalPosition(), m_rotation, m_scale); }
    Mat4 WorldMatrix() const;

    /// On an active object the component comes alive before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component that is a `T`, which may be any base class or interface; null if there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components)
            if (T* found = ComponentCast<T>(component.get())) return found;
        return nullptr;
    }
    /// As `Get`, but throws.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }
    /// Looks at the object itself first, then depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : m_children)
            if (T* found = includeInactive || child->m_activeSelf ? child->GetInChildren<T>(includeInactive) : nullptr)
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree(includeInactive))
            if (T* found = ComponentCast<T>(component)) all.push_back(found);
        return all;
    }
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;

private:
    friend class Builder;
    friend class Lifecycle;
    using Siblings = std::vector<std::unique_ptr<Object>>;

    Object() = default;
    static Siblings& ChildrenOf(Object* parent);
    std::unique_ptr<Object> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Reshape(Quat rotation, Vec3 scale) {
        m_rotation = rotation;
        m_scale = scale;
        m_isPlain = rotation == kNoRotation && scale == Vec3(1);
    }

    Object* m_parent = nullptr;
    Anchor* m_anchor = nullptr;
    Vec3 m_offset{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    /// Neither turned nor scaled: a point passes up through it by the position alone. Kept by `Reshape`, the only
    /// writer of the two above.
    bool m_isPlain = true;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_doomed = false;
    bool m_kept = false;
    Siblings m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
    const MarkupNode* m_source = nullptr;
};

/// Builds the template at a resource path, or returns null if there is none. Its name gets "(Clone)", its authored
/// transform is local to the parent, and its components have come alive on return.
Object* TryInstantiate(std::string_view path, Object* parent = nullptr);
/// As `TryInstantiate`, but a missing template throws.
Object& Instantiate(std::string_view path, Object* parent = nullptr);
/// Builds again an object that came from markup, with its present name, active flag and transform. Fields and clicks
/// that point inside it point into the copy; those that point outside stay.
Object& Instantiate(const Object& original, Object* parent = nullptr);

} // namespace engine
