/*
 * Draws a ring flat on the ground by appending bands of triangles to a draw list. Nothing is added
 * when the view misses the circle. The glow goes in first as one unbroken band, and then each
 * piece of the rim gets a soft inner edge, a solid middle and a soft outer edge.
 */
#include "engine/render/GroundCircle.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

constexpr float kGlowStrength = 0.35f;
constexpr float kDashShare = 0.6f;
constexpr float kSoftEdgePixels = 1.5f;

} // namespace

void GroundCircle::Describe(Description<GroundCircle>& description) {
    description.Extends<Visual>();
    description.Field("radius", &GroundCircle::radius);
    description.Field("width", &GroundCircle::width);
    description.Field("glow", &GroundCircle::glow);
    description.Field("dashes", &GroundCircle::dashes);
    description.Field("color", &GroundCircle::color);
}

void GroundCircle::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const Vec3 center = Owner().Position() * Vec3(1, 0, 1);
    if (!view.Sees(center, radius)) return;

    const Patch patch = PatchAt(view.toPixels, 0, center, Plane::Ground);
    std::vector<Vertex2D>& triangles = list.Triangles({Plane::Ground, sortingOrder});
    const int sides = CircleSides(patch, radius);
    const Color clear = color.WithAlpha(0);
    // The soft edge is fixed in pixels, so its width in the world depends on the zoom: at 50
    // pixels a unit it is 0.03.
    const float inner = radius - width, soft = kSoftEdgePixels / view.pixelsPerUnit;
    if (glow > 0)
        AppendBand(triangles, patch, {inner - glow, inner, clear, color.WithAlpha(color.a * kGlowStrength)}, sides);

    // With 3 dashes each piece covers 72 of its 120 degrees, so the second runs from 120 to 192.
    // With 0 a single piece runs the full 360.
    const int pieces = std::max(dashes, 1);
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = 360.f * piece / pieces, to = from + (dashes > 0 ? kDashShare : 1) * 360 / pieces;
        AppendBand(triangles, patch, {inner - soft, inner, clear, color, from, to}, sides);
        AppendBand(triangles, patch, {inner, radius, color, color, from, to}, sides);
        AppendBand(triangles, patch, {radius, radius + soft, color, clear, from, to}, sides);
    }
}

} // namespace engine
