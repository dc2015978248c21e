#pragma once

// A value that changes along a list of keys, written in markup with commas between them: "0 0 0, 0 1 0".

#include "engine/scene/Markup.h"

namespace engine {

template <class T>
struct Curve {
    std::vector<T> keys;
    /// When each key is reached, 0 to 1 and rising; empty spaces them evenly.
    std::vector<float> times;

    /// `t` runs from 0 to 1. With `eased` the value slows down at every key. There must be a key.
    T At(float t, bool eased = false) const {
        if (keys.size() == 1) return keys.front();
        std::size_t next = 1;
        while (next + 1 < keys.size() && t > TimeOf(next)) ++next;
        const float share = Clamp01((t - TimeOf(next - 1)) / (TimeOf(next) - TimeOf(next - 1)));
        return Mix(keys[next - 1], keys[next], eased ? share * share * (3 - 2 * share) : share);
    }

    float TimeOf(std::size_t key) const {
        return times.empty() ? static_cast<float>(key) / static_cast<float>(keys.size() - 1) : times[key];
    }
};

template <class T>
void ReadValue(std::string_view text, Curve<T>& curve) {
    curve.keys.clear();
    for (const std::string& key : Split(text, ',')) ReadValue(Trim(key), curve.keys.emplace_back());
}

} // namespace engine
