#pragma once

// A small map that keeps its keys in the order they were first inserted, which is the order saved files list them in.
// A hash index beside the ordered entries makes look-ups and insertions constant time, so that records which gather a
// key a day for years cost no more to read each frame than new ones. An insertion invalidates references.

#include "core/Game.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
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
        const auto [position, isNew] = m_index.try_emplace(key, m_entries.size());
        if (isNew) m_entries.emplace_back(key, Value{});
        return m_entries[position->second].second;
    }
    Value& at(const Key& key) { return Checked(find(key), end())->second; }
    const Value& at(const Key& key) const { return Checked(find(key), end())->second; }

    auto find(const Key& key) { return Locate(*this, key); }
    auto find(const Key& key) const { return Locate(*this, key); }
    bool contains(const Key& key) const { return m_index.contains(key); }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }
    /// Moves every later key up one place, so it costs as much as the map is long.
    void erase(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return;
        const std::size_t removed = found->second;
        m_index.erase(found);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t position = removed; position < m_entries.size(); ++position)
            m_index[m_entries[position].first] = position;
    }

    /// The index follows from the entries.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    template <class Self>
    static auto Locate(Self& map, const Key& key) {
        const auto found = map.m_index.find(key);
        return found == map.m_index.end() ? map.end() : map.begin() + static_cast<std::ptrdiff_t>(found->second);
    }

    template <class Iterator>
    static Iterator Checked(Iterator entry, Iterator end) {
        if (entry == end) throw std::out_of_range("The key is not in the map");
        return entry;
    }

    std::vector<value_type> m_entries;
    /// Each key's place in the entries.
    std::unordered_map<Key, std::size_t> m_index;
};

} // namespace game
