#pragma once

// A small map that keeps its keys in the order they were first inserted, which is the order saved files list them in.
// Look-ups are linear, and an insertion invalidates references.

#include "core/Game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// A missing key is appended.
    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : m_entries.emplace_back(key, Value{}).second;
    }
    Value& at(const Key& key) { return Checked(find(key), end())->second; }
    const Value& at(const Key& key) const { return Checked(find(key), end())->second; }

    auto find(const Key& key) { return std::ranges::find(m_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(m_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    void erase(const Key& key) {
        std::erase_if(m_entries, [&](const value_type& entry) { return entry.first == key; });
    }

    bool operator==(const OrderedMap&) const = default;

private:
    template <class Iterator>
    static Iterator Checked(Iterator entry, Iterator end) {
        if (entry == end) throw std::out_of_range("The key is not in the map");
        return entry;
    }

    std::vector<value_type> m_entries;
};

} // namespace game
