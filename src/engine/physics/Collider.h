#pragma once

// A volume that physics can find: a sphere, an upright capsule (give it a `height`) or a box (give it a `size`). It
// moves and scales with its object and turns with it about the vertical. Nothing bounces: colliders only meet.

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

/// A component that hears of what meets the trigger collider on its object. Every physics step reports each collider
/// inside: as entering and staying the first time, then as staying. One that is switched off does not report leaving.
enum class TriggerEvent { Enter, Stay, Exit };

class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Whether it does anything on `event`: a trigger with a crowd inside need not call each of them in vain.
    virtual bool Hears(TriggerEvent /*event*/) const { return true; }

protected:
    ~TriggerListener() = default;
};

class Collider : public Component {
public:
    static void Describe(Description<Collider>& description);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    /// Makes it a capsule of that height from tip to tip.
    void SetHeight(float height);
    /// Makes it a box.
    void SetSize(Vec3 size);
    void SetCenter(Vec3 center);
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

    Shape WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Colliders;

    struct Contact {
        std::uint64_t serial;
        Ref<Collider> other;
    };

    Vec3 m_center{0};
    Vec3 m_size{0};
    float m_radius = 0.5f;
    float m_height = 0;
    bool m_isTrigger = false;
    /// Counts up each time that any collider is enabled; 0 while this one is not.
    std::uint64_t m_serial = 0;
    /// What was inside this trigger at the last step, by serial.
    std::vector<Contact> m_contacts;
};

} // namespace engine
