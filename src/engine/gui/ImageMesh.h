#pragma once

// The triangles of a picture in a rectangle: whole, nine-sliced, tiled or partly filled.

#include "engine/gui/Placement.h"
#include "engine/render/Painter.h"

namespace engine {

using Triangles = std::vector<Vertex2D>;

inline constexpr Rect kWholePicture{0, 0, 1, 1};

/// Appends six vertices in the order that `MeshModifier` promises.
void AddQuad(Triangles& triangles, const Rect& area, const Rect& uv = kWholePicture, Color color = kWhite);
/// Borders too large for the area shrink together, so that corners keep their shape.
void AddSliced(Triangles& triangles, const Rect& area, Vec2 pictureSize, const Insets& borders);
/// Repeats the picture from the top left corner.
void AddTiled(Triangles& triangles, const Rect& area, Vec2 pictureSize);
/// A share, 0 to 1, of a sweep that starts at the top.
void AddSweep(Triangles& triangles, const Rect& area, float amount, bool clockwise);

} // namespace engine
