#pragma once

// One layer of an effect: a number of like pictures, rings or meshes (see docs/models.md). It keeps no state: where a
// piece is follows from the effect's age and seed.

#include "engine/anim/Curve.h"
#include "engine/render/Flats.h"

namespace engine {

class Mesh;
class RandomStream;

struct EffectLayer {
    /// One piece at one moment, in the effect's own space.
    struct Piece {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float progress; ///< Through its life, 0 to 1.
        Color color;
    };

    /// What a playing effect hands to each of its layers.
    struct Moment {
        float age; ///< Seconds.
        unsigned seed;
        Color tint;
        bool inInterface = false; ///< Its axis is z and everything stays in x and y.
        /// Share of the pieces that are drawn, 0 to 1, spread evenly over them; the first always is.
        float density = 1;
    };

    explicit EffectLayer(const MarkupNode& node);

    /// The pieces that are alive.
    std::vector<Piece> Pieces(const Moment& moment) const;
    /// Adds the triangles of pictures or rings, for an effect whose space `toPixels` maps.
    void Append(std::vector<Vertex2D>& triangles, std::span<const Piece> pieces, const Mat4& toPixels,
                float pixelsPerUnit) const;
    const gl::Texture& Texture(float pixelsPerUnit) const;
    bool IsOver(float age) const { return !loop && age > delay + over + life.y; }

    std::shared_ptr<const Picture> image;
    std::shared_ptr<const Mesh> mesh;
    Plane plane;
    PaintMode mode;
    int count;
    float delay, over;
    bool loop, even, align;
    Vec2 life, speed, outward, radius, angle, spin; ///< Each is a least and a greatest value.
    Vec3 at, box, direction;
    float spread, orbit, gravity, drag;
    float aspect, vary, arc;
    Vec2 pivot;
    Curve<float> size, width, alpha;
    Curve<Color> color;
    float reach; ///< No piece gets further from the effect's origin.

private:
    Piece Launch(int index, float seconds, float lifetime, RandomStream& random, bool inInterface) const;
    void AppendRing(std::vector<Vertex2D>& triangles, const Patch& patch, const Piece& piece) const;
    float LargestSize() const;
};

} // namespace engine
