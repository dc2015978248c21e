#pragma once

// How one camera, or one canvas, puts points on its picture. There is no perspective, so the mapping is affine.

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

class Camera;

/// A flat piece of space as it lies on the picture: its origin, and a unit step along each of its axes, in pixels.
struct Patch {
    Vec2 origin, x, y;

    Vec2 At(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// Turned anticlockwise within itself.
    Patch Turned(float degrees) const;
};

struct View {
    View(const Camera& camera, glm::ivec2 pixels);

    Vec2 Project(Vec3 point) const { return toPixels * Vec4(point, 1); }
    /// Whether any of the sphere falls on the picture.
    bool Sees(Vec3 center, float radius) const;

    Mat4 toClip;
    Mat4 toPixels;
    Vec2 size; ///< Pixels.
    float pixelsPerUnit;
};

/// The plane through a point of a space that `toPixels` maps. One that faces the screen has `pixelsPerUnit` each way.
Patch PatchAt(const Mat4& toPixels, float pixelsPerUnit, Vec3 point, Plane plane);
/// By how much the matrix enlarges things at most.
float LargestScale(const Mat4& matrix);

} // namespace engine
