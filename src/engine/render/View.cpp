/*
 * Derives a camera's matrices to clip space and to pixels, and uses the pixel matrix to cull
 * spheres and to lay flat patches on the picture.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// How far a camera sees, behind itself too: a wide view of slanted ground must not be cut off near the bottom.
constexpr float kDepthRange = 400;

} // namespace

Patch Patch::Turned(float degrees) const {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {origin, x * cosine + y * sine, y * cosine - x * sine};
}

// A picture 1080 pixels high with an orthographicSize of 5 has 108 pixels to the unit. `size` must
// stay declared before `pixelsPerUnit`, which is computed from it.
View::View(const Camera& camera, glm::ivec2 pixels)
    : size(pixels), pixelsPerUnit(size.y / 2 / camera.orthographicSize) {
    const Mat4 toCamera = glm::inverse(Compose(camera.Owner().Position(), camera.Owner().Rotation(), Vec3(1)));
    toClip = glm::scale(Mat4(1), Vec3(2 * pixelsPerUnit / size, 1 / kDepthRange)) * toCamera;
    // Only x and y become pixels; z keeps its clip depth, which Sees compares with 1.
    toPixels = Compose(Vec3(size / 2.f, 0), kNoRotation, Vec3(size / 2.f, 1)) * toClip;
}

bool View::Sees(Vec3 center, float radius) const {
    const Vec3 at = toPixels * Vec4(center, 1);
    // Distance past the nearest edge, negative inside: at width 1920, x = 2000 gives |2000 - 960|
    // - 960 = 80.
    const Vec2 beyond = glm::abs(Vec2(at) - size / 2.f) - size / 2.f;
    return std::max(beyond.x, beyond.y) <= radius * pixelsPerUnit && std::abs(at.z) <= 1 + radius / kDepthRange;
}

Patch PatchAt(const Mat4& toPixels, float pixelsPerUnit, Vec3 point, Plane plane) {
    const Vec2 origin = toPixels * Vec4(point, 1);
    if (plane == Plane::Screen) return {origin, {pixelsPerUnit, 0}, {0, pixelsPerUnit}};
    // A column of the matrix is the step in pixels for one unit along that axis.
    return {origin, toPixels[0], toPixels[plane == Plane::Local ? 1 : 2]};
}

float LargestScale(const Mat4& matrix) {
    return std::sqrt(std::max({SquaredLength(matrix[0]), SquaredLength(matrix[1]), SquaredLength(matrix[2])}));
}

} // namespace engine
