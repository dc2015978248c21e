#pragma once

// The list behind physics: every enabled collider with its shape in the world, in the order they were enabled. A plain
// walk over this list answers a query about a thousand units in a few microseconds.

#include "engine/physics/Collider.h"

#include <bit>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    /// The quick first test of four entries side by side, packed apart from the shapes so that a walk over a thousand
    /// stays in cache and tests four at once. A lane past the last entry is in no layer.
    struct alignas(16) Footprints {
        static constexpr std::size_t kLanes = 4;
        float x[kLanes];
        float z[kLanes];
        float reach[kLanes];
        std::uint32_t layerBit[kLanes];
    };

    void Examine(const Entry& trigger, Report& report);
    /// Tells the listeners that are running now, since those told before may have switched some of them.
    void Deliver(const Report& report, const std::vector<Collider*>& others, TriggerEvent heard,
                 void (TriggerListener::*event)(Collider&));

    std::vector<Collider*> m_enabled;
    std::vector<Entry> m_entries;
    std::vector<Footprints> m_footprints;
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
    const Footprints* const footprints = m_footprints.data();
    const std::size_t count = m_footprints.size();
    // Each lane works out just what a test of one entry alone would, in the same order, so the same entries are met.
#if defined(__SSE2__)
    const __m128 x = _mm_set1_ps(probe.center.x);
    const __m128 z = _mm_set1_ps(probe.center.y);
    const __m128 reach = _mm_set1_ps(probe.reach);
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(layers));
    for (std::size_t block = 0; block < count; ++block) {
        const Footprints& four = footprints[block];
        const __m128 dx = _mm_sub_ps(x, _mm_load_ps(four.x));
        const __m128 dz = _mm_sub_ps(z, _mm_load_ps(four.z));
        const __m128 reaches = _mm_add_ps(reach, _mm_load_ps(four.reach));
        const __m128 near =
            _mm_cmple_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dz, dz)), _mm_mul_ps(reaches, reaches));
        const __m128i elsewhere =
            _mm_cmpeq_epi32(_mm_and_si128(_mm_load_si128(reinterpret_cast<const __m128i*>(four.layerBit)), wanted),
                            _mm_setzero_si128());
        for (auto met = static_cast<unsigned>(_mm_movemask_ps(_mm_andnot_ps(_mm_castsi128_ps(elsewhere), near))); met;
             met &= met - 1)
            visit(entries[block * Footprints::kLanes + static_cast<std::size_t>(std::countr_zero(met))]);
    }
#else
    const Vec2 center = probe.center;
    for (std::size_t block = 0; block < count; ++block) {
        const Footprints& four = footprints[block];
        for (std::size_t lane = 0; lane < Footprints::kLanes; ++lane) {
            if (!(four.layerBit[lane] & layers)) continue;
            const float reaches = probe.reach + four.reach[lane];
            if (SquaredLength(center - Vec2(four.x[lane], four.z[lane])) <= reaches * reaches)
                visit(entries[block * Footprints::kLanes + lane]);
        }
    }
#endif
}

template <class Visit>
void Colliders::ForEachTouching(const Entry& probe, std::uint32_t layers, Visit&& visit) {
    ForEachNear(probe, layers, [&](const Entry& entry) {
        if (Overlap(probe.shape, entry.shape)) visit(entry);
    });
}

} // namespace engine
