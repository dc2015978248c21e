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
    };

    static Colliders& All();
    static Entry MakeEntry(const Shape& shape, std::uint32_t layerBit = 0, Collider* collider = nullptr);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the shapes measured again before they are next read.
    void Invalidate() { m_isMeasured = false; }
    const std::vector<Entry>& Entries();
    /// Calls `visit` with each entry in `layers` that touches `probe`, in the order of the list.
    template <class Visit>
    void ForEachTouching(const Entry& probe, std::uint32_t layers, Visit&& visit);

    /// Tells the listeners of every trigger what has entered, stays and has left.
    void Step();

private:
    struct Report;
    /// The quick first test of an entry, packed apart from the shapes so that a walk over a thousand stays in cache.
    struct Footprint {
        Vec2 center;
        float reach;
        std::uint32_t layerBit;
    };

    Report Examine(const Entry& trigger);

    std::vector<Collider*> m_enabled;
    std::vector<Entry> m_entries;
    std::vector<Footprint> m_footprints;
    std::uint64_t m_lastSerial = 0;
    bool m_isMeasured = false;
};

template <class Visit>
void Colliders::ForEachTouching(const Entry& probe, std::uint32_t layers, Visit&& visit) {
    const std::vector<Entry>& entries = Entries();
    for (std::size_t i = 0; i < m_footprints.size(); ++i) {
        const Footprint& footprint = m_footprints[i];
        if (!(footprint.layerBit & layers)) continue;
        const float reaches = probe.reach + footprint.reach;
        if (SquaredLength(probe.center - footprint.center) <= reaches * reaches &&
            Overlap(probe.shape, entries[i].shape))
            visit(entries[i]);
    }
}

} // namespace engine
