#include "engine/scene/ComponentCast.h"

namespace engine::detail {

void CastOffsets::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // Kept at most half full, so that a search ends soon at an empty slot.
    if (2 * (m_used + 1) > m_slots.size()) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_used = 0;
        for (const Slot& slot : old)
            if (slot.type) Add(slot.type, slot.offset);
    }
    std::size_t at = SlotOf(type);
    while (m_slots[at].type) at = (at + 1) & (m_slots.size() - 1);
    m_slots[at] = {type, offset};
    ++m_used;
}

} // namespace engine::detail
