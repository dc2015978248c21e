#pragma once

// The primitives from which meshes are built, as corners and flat faces.

#include "engine/base/Math.h"

#include <vector>

namespace engine {

struct MarkupNode;

struct Solid {
    /// Indexes of a convex polygon's corners a, b, c...; (b - a) x (c - a) points outwards.
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

/// How finely round shapes are cut. `Coarse` takes about two thirds of the sides and one ring fewer, for figures that
/// show only a few pixels tall.
enum class Detail { Full, Coarse };

/// Builds the shape that the element names, about the origin.
Solid BuildShape(const MarkupNode& node, Detail detail = Detail::Full);

} // namespace engine
