#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <vector>

namespace engine {

/// A list of callbacks that are called in the order they were added. A call runs over a snapshot, so callbacks may add
/// and remove callbacks. Each has a key, any address, by which it is removed; a callback whose key is an object or a
/// component is dropped when that is destroyed. An exception ends the whole call and reaches the caller.
template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(Callback callback) { m_slots.push_back({nullptr, nullptr, false, std::move(callback)}); }
    void Add(const void* key, Callback callback) { m_slots.push_back({key, nullptr, false, std::move(callback)}); }
    template <std::derived_from<Tracked> Owner>
    void Add(Owner* owner, Callback callback) {
        m_slots.push_back({owner, owner, true, std::move(callback)});
    }

    /// Removes the callback most recently added under the key.
    void Remove(const void* key) {
        for (auto slot = m_slots.end(); slot != m_slots.begin();) {
            if ((--slot)->key != key) continue;
            m_slots.erase(slot);
            return;
        }
    }
    void Clear() { m_slots.clear(); }
    bool IsEmpty() const { return m_slots.empty(); }

    void operator()(Arguments... arguments) {
        std::erase_if(m_slots, [](const Slot& slot) { return slot.IsOrphan(); });
        const std::vector<Slot> snapshot = m_slots;
        for (const Slot& slot : snapshot)
            if (!slot.IsOrphan()) slot.callback(arguments...);
    }

private:
    struct Slot {
        const void* key;
        Ref<Tracked> owner;
        bool owned;
        Callback callback;

        bool IsOrphan() const { return owned && !owner; }
    };

    std::vector<Slot> m_slots;
};

} // namespace engine
