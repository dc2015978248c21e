#pragma once

// Base of everything that draws inside a canvas. The canvas calls `Draw` on enabled graphics in sibling order, with the
// painter already clipped.

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

struct DrawContext {
    Painter& painter;
    Mat4 toScreen; ///< From the object's own units to pixels.
    Color tint;    ///< The graphic's colour, faded by the boxes around it.

    /// Draws triangles given in the object's own units; they are moved and tinted in place.
    void Paint(const Picture* picture, std::span<Vertex2D> triangles, PaintMode mode = PaintMode::Normal) const;
    void Paint(const gl::Texture& texture, std::span<Vertex2D> triangles) const;
    float PixelsPerUnit() const;
};

class Graphic : public Component {
public:
    virtual void Draw(const DrawContext& context) = 0;

    Color color;
};

/// A component beside an image that rewrites its triangles before they are drawn. A quad is six vertices: bottom left,
/// top left, top right, top right, bottom right, bottom left.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(std::vector<Vertex2D>& triangles) = 0;
};

/// Draws every canvas into the bound target.
void DrawInterface(glm::ivec2 pixels);

} // namespace engine
