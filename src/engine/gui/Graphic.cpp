/*
 * Walks the placed objects of the interface, skips what cannot be seen and lets each running
 * graphic draw itself through one shared painter. A graphic gets a DrawContext with its matrix and
 * faded colour, whose Paint turns local triangles into tinted pixel ones before handing them on.
 */
#include "engine/gui/Graphic.h"

#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/gui/Canvas.h"

namespace engine {
namespace {

/// How far outside its box a graphic, an outline for one, is trusted to stay, in pixels.
constexpr float kOverhang = 64;

void MoveAndTint(const DrawContext& context, std::span<Vertex2D> triangles) {
    for (Vertex2D& vertex : triangles) {
        vertex.position = Apply(context.toScreen, vertex.position);
        vertex.color = vertex.color * context.tint;
    }
}

// An object without a box has no known extent and is drawn. A box whose right edge lies at x = -50
// reaches 14 with the overhang, so it is drawn; at -70 it reaches -6 and is skipped.
bool IsOutOfSight(const PlacedObject& placed, const Rect& screen) {
    if (!placed.box) return false;
    const Rect bounds = Bounds(placed.toScreen, placed.box->LocalRect());
    const Rect reach = Rect::FromCorners(bounds.Min() - kOverhang, bounds.Max() + kOverhang);
    return reach.Intersect(placed.clip.value_or(screen)).IsEmpty();
}

} // namespace

void DrawContext::Paint(const Picture* picture, std::span<Vertex2D> triangles, PaintMode mode) const {
    MoveAndTint(*this, triangles);
    painter.Draw(picture, triangles, mode);
}

void DrawContext::Paint(const gl::Texture& texture, std::span<Vertex2D> triangles) const {
    MoveAndTint(*this, triangles);
    painter.Draw(texture, triangles);
}

float DrawContext::PixelsPerUnit() const {
    // The first two columns are the object's unit axes in pixels. A scale of 2 by 3 gives 3, the
    // larger.
    return std::max(Length(Vec2(toScreen[0])), Length(Vec2(toScreen[1])));
}

void DrawInterface(glm::ivec2 pixels) {
    const Rect screen = Rect::FromCorners(Vec2(0), pixels);
    Painter painter(pixels);
    for (const PlacedObject& placed : PlaceInterface()) {
        if (placed.opacity <= 0 || (placed.clip && placed.clip->IsEmpty()) || IsOutOfSight(placed, screen)) continue;
        for (const auto& component : placed.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsRunning() || graphic->color.a <= 0) continue;
            const Color tint = graphic->color.WithAlpha(Clamp01(graphic->color.a * placed.opacity));
            painter.SetClip(placed.clip);
            Guarded("drawing the interface", [&] { graphic->Draw({painter, placed.toScreen, tint}); });
        }
    }
    painter.Flush();
}

} // namespace engine
