/*
 * Turns bands and rectangles on a patch into triangles added to the caller's list, and picks the
 * texture to draw them with. Shapes are laid out in the patch's own coordinates and then mapped by
 * the patch. The number of sides follows the size in pixels, so that large circles look round and
 * small ones stay cheap.
 */
#include "engine/render/Flats.h"

#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

/// A circle of r pixels is off by about a quarter of a pixel with this many sides times the root of r.
constexpr float kSidesPerRootPixel = 4.5f;
constexpr int kFewestTaperedSteps = 8;

} // namespace

// A radius of 100 pixels gives 45 sides. The longer axis of the patch decides, so a tilted circle
// is still fine enough.
int CircleSides(const Patch& patch, float radius) {
    const float pixels = std::abs(radius) * std::max(Length(patch.x), Length(patch.y));
    return static_cast<int>(kSidesPerRootPixel * std::sqrt(pixels));
}

void AppendBand(std::vector<Vertex2D>& triangles, const Patch& patch, const Band& band, int sides) {
    // A quarter of a 40-sided circle takes 10 steps. There is at least one even for 0 sides, and
    // tapered bands get more so that their curve shows.
    const int steps = std::max(band.tapers ? kFewestTaperedSteps : 1,
                               static_cast<int>(std::ceil(sides * (band.to - band.from) / 360)));
    Vertex2D lastInner, lastOuter;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = glm::radians(Mix(band.from, band.to, share));
        const Vec2 outwards(std::sin(angle), std::cos(angle));
        // The sine is 0 at both ends and 1 in the middle, so a tapered band's inner edge meets the
        // outer one at its tips.
        const float innerRadius =
            Mix(band.outerRadius, std::max(band.innerRadius, 0.f), band.tapers ? std::sin(share * kPi) : 1);
        const Vertex2D inner{patch.At(outwards * innerRadius), {}, band.innerColor};
        const Vertex2D outer{patch.At(outwards * band.outerRadius), {}, band.outerColor};
        if (step > 0) AppendQuad(triangles, {lastInner, lastOuter, outer, inner});
        lastInner = inner;
        lastOuter = outer;
    }
}

void AppendQuad(std::vector<Vertex2D>& triangles, const Patch& patch, const Rect& area, Color color, const Rect& uv) {
    const std::size_t first = triangles.size();
    AppendQuad(triangles, area, uv, color);
    // Only the vertices just added are mapped; earlier ones are already in place.
    for (Vertex2D& vertex : std::span(triangles).subspan(first)) vertex.position = patch.At(vertex.position);
}

const gl::Texture& TextureFor(const Picture* picture, float pixelWidth) {
    return picture ? picture->Texture(pixelWidth / picture->Size().x) : gl::WhiteTexture();
}

} // namespace engine
