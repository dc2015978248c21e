#pragma once

// Flat shapes on a patch, as triangles for the painter.

#include "engine/render/Painter.h"
#include "engine/render/View.h"

namespace engine {

/// The strip between two circles about a patch's origin, or a stretch of it.
struct Band {
    float innerRadius, outerRadius;
    Color innerColor, outerColor;
    float from = 0, to = 360; ///< Degrees clockwise from the patch's y axis.
    bool tapers = false;      ///< It thins out towards both ends, as a sword's sweep does.
};

/// How many sides make a circle of that radius look round.
int CircleSides(const Patch& patch, float radius);
/// `sides` are those of the whole circle; bands that touch need the same number, or cracks open between them.
void AppendBand(std::vector<Vertex2D>& triangles, const Patch& patch, const Band& band, int sides);
void AppendQuad(std::vector<Vertex2D>& triangles, const Patch& patch, const Rect& area, Color color,
                const Rect& uv = {0, 0, 1, 1});

/// The texture for showing a picture about that many pixels wide; plain white for none.
const gl::Texture& TextureFor(const Picture* picture, float pixelWidth = 0);

} // namespace engine
