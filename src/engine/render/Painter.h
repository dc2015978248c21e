#pragma once

// Draws flat triangles over whatever is in the bound target, in the order given, in as few batches as it can.
// Positions are pixels from the bottom left corner; (0, 0) of a texture is its bottom left corner too. Batches wait
// until they are sent, and an opaque rectangle over the whole target drops those before it, which nobody would see.

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Picture;
namespace gl {
class Texture;
}

struct Vertex2D {
    Vec2 position{0};
    Vec2 uv{0};
    Color color; ///< multiplies the texture; not premultiplied
};

enum class PaintMode { Normal, Additive, Grey };

/// Appends two triangles; the corners go round the quad.
void AppendQuad(std::vector<Vertex2D>& triangles, const std::array<Vertex2D, 4>& corners);
void AppendQuad(std::vector<Vertex2D>& triangles, const Rect& area, const Rect& uv, Color color);

class Painter {
public:
    /// For the target that is bound, which has that size.
    explicit Painter(glm::ivec2 pixels);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    glm::ivec2 Size() const { return m_size; }

    /// Nothing is drawn outside the rectangle until it is changed.
    void SetClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& Clip() const { return m_clip; }

    /// Three vertices a triangle. The picture is rasterised as finely as the triangles need; null paints plain colour.
    void Draw(const Picture* picture, std::span<const Vertex2D> triangles, PaintMode mode = PaintMode::Normal);
    /// The same with a texture of premultiplied alpha, such as a glyph's.
    void Draw(const gl::Texture& texture, std::span<const Vertex2D> triangles, PaintMode mode = PaintMode::Normal);
    void DrawRect(const Picture* picture, const Rect& area, Color color = kWhite, PaintMode mode = PaintMode::Normal);

    /// Sends what is waiting. Call it before drawing by other means in between.
    void Flush();

private:
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        const gl::Texture* texture = nullptr;
        bool grey = false;
        std::optional<Rect> clip;
        std::vector<PackedVertex> vertices;
    };

    /// What cannot be seen is not worth rasterising.
    bool IsVisible(std::span<const Vertex2D> triangles) const;
    /// Whether nothing drawn before these triangles would show through them.
    bool HidesTarget(const gl::Texture& texture, std::span<const Vertex2D> triangles, PaintMode mode) const;
    Rect VisibleArea() const;
    void Send(const Batch& batch) const;

    glm::ivec2 m_size;
    std::optional<Rect> m_clip;
    std::vector<Batch> m_batches; ///< The last takes what is drawn with its texture next.
};

} // namespace engine
