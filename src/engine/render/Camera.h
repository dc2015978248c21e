#pragma once

// An orthographic view of the world along its object's +z axis, drawn to the screen or into a picture.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Picture;

class Camera : public Component {
public:
    static void Describe(Description<Camera>& description);

    /// The running camera of least depth that draws to the screen; null if there is none.
    static Camera* Main();
    /// Every running camera, by rising depth.
    static std::vector<Camera*> All();

    /// The width of its picture over the height.
    float Aspect() const;
    /// x and y run from 0 to 1 across the picture, from its bottom left corner; z is the distance in front.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The point at that viewport position and distance in front: the inverse of `WorldToViewport`.
    Vec3 ViewportToWorld(Vec3 point) const;
    /// Where the line of sight through a viewport point meets the plane y = 0.
    Vec3 ViewportToGround(Vec2 point) const;

    float orthographicSize = 5; ///< Half the height seen, in world units.
    Color background = kBlack;
    int depth = 0;
    unsigned cullingMask = ~0u; ///< One bit for each layer that it draws.
    /// A picture made blank with a size in pixels; none draws to the screen.
    std::shared_ptr<const Picture> target;

protected:
    void OnEnable() override;
};

} // namespace engine
