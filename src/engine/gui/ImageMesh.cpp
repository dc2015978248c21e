/*
 * Appends textured triangles to a list, with y pointing up in both the area and the picture.
 * Sliced and tiled pictures are cut into rectangles that go through AddQuad, while a sweep makes
 * its own fan about the centre.
 */
#include "engine/gui/ImageMesh.h"

namespace engine {

void AddQuad(Triangles& triangles, const Rect& area, const Rect& uv, Color color) {
    constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Vec2 corner : kCorners)
        triangles.push_back({area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner, color});
}

void AddSliced(Triangles& triangles, const Rect& area, Vec2 pictureSize, const Insets& borders) {
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const Vec2 room = area.Size() / glm::max(borders.Total(), Vec2(1e-3f));
    // With left and right borders of 30 each in an area 40 wide, room.x is 0.67 and each border
    // shrinks to 20. The picture coordinates below keep the full borders, so corners are scaled,
    // not cropped.
    const float scale = std::min({1.f, room.x, room.y});
    const Vec2 at[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const Vec2 uv[] = {Vec2(0), low / pictureSize, 1.f - high / pictureSize, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part = Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            if (part.IsEmpty()) continue;
            AddQuad(triangles, part, Rect::FromCorners({uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}));
        }
    }
}

void AddTiled(Triangles& triangles, const Rect& area, Vec2 pictureSize) {
    const glm::ivec2 count = glm::ceil(area.Size() / pictureSize);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Rows go down from the top edge. An area 250 wide with a picture of 100 makes three
            // columns; the last is cut to 50 and its picture coordinates end at 0.5, so it is not
            // squeezed.
            const Vec2 corner = Vec2(area.x, area.Max().y) + pictureSize * Vec2(column, -row - 1);
            const Rect part = Rect::FromCorners(corner, corner + pictureSize).Intersect(area);
            AddQuad(triangles, part,
                    Rect::FromCorners((part.Min() - corner) / pictureSize, (part.Max() - corner) / pictureSize));
        }
    }
}

void AddSweep(Triangles& triangles, const Rect& area, float amount, bool clockwise) {
    // One triangle for each eighth of a turn, so that none has to go round a corner.
    constexpr int kEighths = 8;
    const auto vertex = [&](Vec2 uv) { return Vertex2D{area.Min() + area.Size() * uv, uv, kWhite}; };
    const auto rim = [&](float eighths) {
        const float angle = eighths * 2 * kPi / kEighths;
        const Vec2 direction{std::sin(clockwise ? angle : -angle), std::cos(angle)};
        // Dividing by the larger component pushes the circle's point out to the square: at one
        // eighth, (0.71, 0.71) becomes (1, 1), the corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float end = amount * kEighths;
    // An amount of 0.3 gives end = 2.4: two full eighths and a third triangle from 2 to 2.4.
    for (int i = 0; i < end; ++i)
        triangles.insert(triangles.end(), {vertex(Vec2(0.5f)), rim(i), rim(std::min(i + 1.f, end))});
}

} // namespace engine
