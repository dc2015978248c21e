#pragma once

// The list behind physics: every enabled collider with its shape in the world, in the order they were enabled. A plain
// walk over this list answers a query about a thousand units in a few microseconds.

#include "engine/physics/Collider.h"

namespace engine {

class Colliders {
public:
    struct Entry {
        /// Of the shape seen from above, for a quick first test.
        Vec2 center;
        float reach;
        std::uint32_t layerBit;
        Collider* collider;
        Shape shape;
        /// The collider's own, kept beside it so that a trigger's step need not look them up for each one inside.
        const Object* owner = nullptr;
        std::uint64_t serial = 0;
    };

    static Colliders& All();
    static Entry MakeEntry(const Shape& shape, std::uint32_t layerBit = 0, Collider* collider = nullptr);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the shapes measured again before they are next read.
    void Invalidate() { m_isMeasured = false; }
    const std::vector<Entry>& Entries();
    /// Calls `visit` with each entry in `layers` whose footprint meets that of `probe`, in the order of the list.
    template <class Visit>
    void ForEachNear(const Entry& probe, std::uint32_t layers, Visit&& visit);
    /// Calls `visit` with each entry in `layers` that touches `probe`, in the order of the list.
    template <class Visit>
    void ForEachTouching(const Entry& probe, std::uint32_t layers, Visit&& visit);

    /// Tells the listeners of every trigger what has entered, stays and has left.
    void Step();

private:
    /// What one trigger met in a step. Plain pointers will do, since nothing is destroyed before the frame ends.
    struct Report {
        Collider* trigger = nullptr;
        std::vector<Collider*> left, entered, inside;
    };
    /// The quick first test of an entry, packed apart from the shapes so that a walk over a thousand stays in cache.
    struct Footprint {
        Vec2 center;
        float reach;
        std::uint32_t layerBit;
    };

    void Examine(const Entry& trigger, Report& report);
    /// Tells the listeners that are running now, since those told before may have switched some of them.
    void Deliver(const Report& report, const std::vector<Collider*>& others, TriggerEvent heard,
                 void (TriggerListener::*event)(Collider&));

    std::vector<Collider*> m_enabled;
    std::vector<Entry> m_entries;
    std::vector<Footprint> m_footprints;
    /// Kept from step to step, with the room their lists took: a step then allocates nothing.
    std::vector<Report> m_reports;
    std::vector<Collider::Contact> m_before;
    std::vector<TriggerListener*> m_listeners;
    std::uint64_t m_lastSerial = 0;
    bool m_isMeasured = false;
};

template <class Visit>
void Colliders::ForEachNear(const Entry& probe, std::uint32_t layers, Visit&& visit) {
    // Read once: the compiler cannot tell that a visit leaves the lists alone, and would load them at every step.
    const Entry* const entries = Entries().data();
    const Footprint* const footprints = m_footprints.data();
    const std::size_t count = m_footprints.size();
    const Vec2 center = probe.center;
    const float reach = probe.reach;
    for (std::size_t i = 0; i < count; ++i) {
        const Footprint& footprint = footprints[i];
        if (!(footprint.layerBit & layers)) continue;
        const float reaches = reach + footprint.reach;
        if (SquaredLength(center - footprint.center) <= reaches * reaches) visit(entries[i]);
    }
}

template <class Visit>
void Colliders::ForEachTouching(const Entry& probe, std::uint32_t layers, Visit&& visit) {
    ForEachNear(probe, layers, [&](const Entry& entry) {
        if (Overlap(probe.shape, entry.shape)) visit(entry);
    });
}

} // namespace engine
