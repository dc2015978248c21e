/*
 * Gathers triangles into batches and hands them to OpenGL when Flush or the destructor runs.
 * Drawing with a picture first drops what cannot be seen and picks a texture fine enough for the
 * triangles. It then joins the path for plain textures, which packs the colours and adds them to
 * the last batch or opens a new one. A batch keeps the address of its texture and does not own it,
 * so the texture must live until the batches are sent.
 */
#include "engine/render/Painter.h"

#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

#include <limits>

namespace engine {
namespace {

// Maps pixels to clip space: on a target 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
uniform vec2 uSize;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
})";

/// A shader for each case, since a software renderer pays for every instruction at every pixel.
gl::Shader MakeShader(std::string_view color) {
    return {kVertexShader, "uniform sampler2D uTexture;\nin vec2 vUv;\nin vec4 vColor;\nout vec4 color;\n"
                           "void main() {" +
                               std::string(color) + "}"};
}

const gl::Shader& ShaderFor(bool textured, bool grey) {
    // Grey takes precedence over `textured`, so grey triangles without a picture still sample the
    // texture that is bound.
    if (grey) {
        static const gl::Shader shader = MakeShader("color = texture(uTexture, vUv) * vColor;"
                                                    "color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));");
        return shader;
    }
    // Both are built on the first call that is not grey, so a context must exist by then.
    static const gl::Shader plain = MakeShader("color = vColor;");
    static const gl::Shader tinted = MakeShader("color = texture(uTexture, vUv) * vColor;");
    return textured ? tinted : plain;
}

/// Premultiplied. With an alpha of zero the same blending adds, so glows need no batch of their own.
std::array<std::uint8_t, 4> Pack(Color color, bool additive) {
    // Colour (1, 0.5, 0) at alpha 0.5 gives the bytes 128, 64, 0 and an alpha of 128, or of 0 when
    // additive.
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + .5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

/// Pixels to the picture's unit in the least stretched triangle, which for a nine-slice is a corner.
float NeededScale(std::span<const Vertex2D> triangles, Vec2 size) {
    // Infinity means that no triangle has counted yet. It turns into 0 at the end, for which the
    // picture picks its coarsest level.
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vertex2D &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        // The columns are two edges of the triangle, in picture units and in pixels. For a picture
        // of 32 by 32 drawn over 64 by 64 they are (0, 32), (32, 32) and (0, 64), (64, 64), so
        // `stretch` doubles both axes and the scale is 2.
        const glm::mat2 inPicture((b.uv - a.uv) * size, (c.uv - a.uv) * size);
        const glm::mat2 onScreen(b.position - a.position, c.position - a.position);
        // A triangle without area has no inverse or covers nothing, so it has no say in the scale.
        if (glm::determinant(inPicture) == 0 || glm::determinant(onScreen) == 0) continue;
        const glm::mat2 stretch = onScreen * glm::inverse(inPicture);
        // The squeezed middle of a nine-slice must not make its corners coarse.
        const bool isInner = std::min({a.uv.x, b.uv.x, c.uv.x}) > 0 && std::max({a.uv.x, b.uv.x, c.uv.x}) < 1 &&
                             std::min({a.uv.y, b.uv.y, c.uv.y}) > 0 && std::max({a.uv.y, b.uv.y, c.uv.y}) < 1;
        // An inner triangle is passed over only once an earlier one has given a value, so drawing
        // just the middle of a picture still yields a scale.
        if (isInner && std::isfinite(least)) continue;
        least = std::min(least, std::max(Length(stretch[0]), Length(stretch[1])));
    }
    return std::isfinite(least) ? least : 0;
}

} // namespace

void AppendQuad(std::vector<Vertex2D>& triangles, const std::array<Vertex2D, 4>& corners) {
    // The triangles 0-1-2 and 2-3-0 share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(corners[corner]);
}

void AppendQuad(std::vector<Vertex2D>& triangles, const Rect& area, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 at) {
        return Vertex2D{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    AppendQuad(triangles, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

Painter::Painter(glm::ivec2 pixels) : m_size(pixels) {}

Painter::~Painter() {
    // What waits goes to the target bound at this moment, so the painter must end, or be flushed,
    // before another one is bound.
    Flush();
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    // Waiting batches keep the clip they were opened with; a changed one makes the next draw open
    // a new batch.
    m_clip = clip;
}

void Painter::Draw(const Picture* picture, std::span<const Vertex2D> triangles, PaintMode mode) {
    if (!IsVisible(triangles)) return;
    Draw(picture ? picture->Texture(NeededScale(triangles, picture->Size())) : gl::WhiteTexture(), triangles, mode);
}

void Painter::Draw(const gl::Texture& texture, std::span<const Vertex2D> triangles, PaintMode mode) {
    if (triangles.empty()) return;
    const bool grey = mode == PaintMode::Grey;
    // This must come before a batch is chosen: clearing afterwards would drop the new triangles
    // too.
    if (HidesTarget(texture, triangles, mode)) m_batches.clear();
    // Only the last batch may grow, since adding to an earlier one would change what covers what.
    // Additive needs no split because the packed alpha carries it, while grey needs another
    // shader.
    if (m_batches.empty() || m_batches.back().texture != &texture || m_batches.back().grey != grey ||
        m_batches.back().clip != m_clip)
        m_batches.push_back({&texture, grey, m_clip, {}});
    std::vector<PackedVertex>& vertices = m_batches.back().vertices;
    for (const Vertex2D& vertex : triangles)
        vertices.push_back({vertex.position, vertex.uv, Pack(vertex.color, mode == PaintMode::Additive)});
}

void Painter::DrawRect(const Picture* picture, const Rect& area, Color color, PaintMode mode) {
    std::vector<Vertex2D> triangles;
    AppendQuad(triangles, area, {0, 0, 1, 1}, color);
    Draw(picture, triangles, mode);
}

bool Painter::IsVisible(std::span<const Vertex2D> triangles) const {
    // The box starts inside out so that the first vertex sets both ends. Without vertices alpha
    // stays 0 and the answer is false before the box is used.
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    float alpha = 0;
    for (const Vertex2D& vertex : triangles) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        alpha = std::max(alpha, vertex.color.a);
    }
    return alpha > 0 && !VisibleArea().Intersect(Rect::FromCorners(min, max)).IsEmpty();
}

bool Painter::HidesTarget(const gl::Texture& texture, std::span<const Vertex2D> triangles, PaintMode mode) const {
    // Blending may leave a quarter of a pixel's width uncovered at an edge.
    constexpr float kEdge = 0.25f;
    if (mode != PaintMode::Normal || !texture.IsOpaque() || triangles.size() != 6) return false;
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vertex2D& vertex : triangles) {
        if (vertex.color.a < 1) return false;
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Two triangles fill their bounds only if they make an upright rectangle.
    float area = 0;
    // Half the cross product is a triangle's area. A rectangle of 100 by 50 adds up to 5000, equal
    // to its bounds; a diamond with the same bounds gives 2500 and is refused.
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    const Vec2 size = max - min;
    const Rect target = Rect::FromCorners({0, 0}, m_size);
    // A clip smaller than the target also refuses, because earlier drawing would stay visible
    // outside it.
    return std::abs(area - size.x * size.y) <= kEdge * (size.x + size.y) &&
           glm::all(glm::lessThanEqual(min, Vec2(kEdge))) &&
           glm::all(glm::greaterThanEqual(max, Vec2(m_size) - kEdge)) && VisibleArea() == target;
}

Rect Painter::VisibleArea() const {
    const Rect target = Rect::FromCorners({0, 0}, m_size);
    return m_clip ? target.Intersect(*m_clip) : target;
}

void Painter::Flush() {
    for (const Batch& batch : m_batches) Send(batch);
    m_batches.clear();
}

void Painter::Send(const Batch& batch) const {
    // Shared by all painters and made at the first send. The buffer comes first because the layout
    // refers to it.
    static gl::Buffer buffer;
    static const gl::VertexArray layout = [] {
        gl::VertexArray array;
        array.Attribute(buffer, 0, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
        array.Attribute(buffer, 1, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
        array.Attribute(buffer, 2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
        return array;
    }();

    const gl::Shader& shader = ShaderFor(batch.texture != &gl::WhiteTexture(), batch.grey);
    shader.Use();
    shader.Set("uSize", Vec2(m_size));
    batch.texture->Bind();
    layout.Bind();
    buffer.Upload(batch.vertices, GL_STREAM_DRAW);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colours are already multiplied by alpha, so a source factor of GL_SRC_ALPHA would darken
    // them a second time.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (batch.clip) {
        const Rect area = Rect::FromCorners({0, 0}, m_size).Intersect(*batch.clip);
        // Both corners are rounded, not the size, so clips that meet at 10.4 both end at 10 and
        // leave no gap. A negative size would be an OpenGL error, hence the 0.
        const glm::ivec2 corner = glm::round(area.Min()),
                         size = glm::max(glm::ivec2(glm::round(area.Max())) - corner, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    // A scissor left on would also cut later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
