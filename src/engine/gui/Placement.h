#pragma once

// The small values that say where something goes in a rectangle, and how markup writes them.

#include "engine/base/Math.h"

#include <string_view>

namespace engine {

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
    bool operator==(const Insets&) const = default;
};

/// The part of its parent that a box holds on to, from (0, 0) at the bottom left to (1, 1) at the top right. Along an
/// axis where the two corners differ the box stretches.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    Vec2 Middle() const { return (min + max) / 2.f; }
};

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// "all", "vertical horizontal" or "top right bottom left".
void ReadValue(std::string_view text, Insets& value);
/// A word such as "top-left", "center", "fill" or "bottom-fill".
void ReadValue(std::string_view text, Anchors& value);
/// The point that an anchor word names, from (0, 0) at the bottom left to (1, 1).
Vec2 ReadAlignment(std::string_view word);

} // namespace engine
