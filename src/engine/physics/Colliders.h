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

        bool Touches(const Entry& other) const {
            const float reaches = reach + other.reach;
            return SquaredLength(center - other.center) <= reaches * reaches && Overlap(shape, other.shape);
        }
    };

    static Colliders& All();
    static Entry MakeEntry(const Shape& shape, std::uint32_t layerBit = 0, Collider* collider = nullptr);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the shapes measured again before they are next read.
    void Invalidate() { m_isMeasured = false; }
    const std::vector<Entry>& Entries();

    /// Tells the listeners of every trigger what has entered, stays and has left.
    void Step();

private:
    struct Report;

    Report Examine(const Entry& trigger);

    std::vector<Collider*> m_enabled;
    std::vector<Entry> m_entries;
    std::uint64_t m_lastSerial = 0;
    bool m_isMeasured = false;
};

} // namespace engine
