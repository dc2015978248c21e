#pragma once

// Whether a component is a T, and where its T part lies. Every component of one concrete class gives the same answer,
// so the class tree is walked once per class and the answer is then looked up: a search over an object's components
// for one that is missing costs a few loads for each, rather than a walk of each one's class tree.

#include "engine/scene/Component.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

/// From a concrete class to where its part of one kind lies, measured from its component part.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();

    /// Null for a class not yet asked about.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t at = SlotOf(type);; at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at].type == type) return &m_slots[at].offset;
            if (!m_slots[at].type) return nullptr;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNone;
    };

    std::size_t SlotOf(const std::type_info* type) const {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * kSpread) >> m_shift);
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    int m_shift = 64;
};

} // namespace detail

/// As `dynamic_cast<T*>`, for components.
template <class T>
T* ComponentCast(const Component* component) {
    using Plain = std::remove_const_t<T>;
    static_assert(std::is_polymorphic_v<Plain>);
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<Plain, Component>) {
        return const_cast<Component*>(component);
    } else {
        // Kept per thread, so that no lock is needed.
        thread_local detail::CastOffsets offsets;
        auto* bytes = reinterpret_cast<std::byte*>(const_cast<Component*>(component));
        const std::type_info* type = &typeid(*component);
        const std::ptrdiff_t* known = offsets.Find(type);
        if (!known) {
            Plain* found = dynamic_cast<Plain*>(const_cast<Component*>(component));
            offsets.Add(type, found ? reinterpret_cast<std::byte*>(found) - bytes : detail::CastOffsets::kNone);
            return found;
        }
        return *known == detail::CastOffsets::kNone ? nullptr : reinterpret_cast<Plain*>(bytes + *known);
    }
}

} // namespace engine
