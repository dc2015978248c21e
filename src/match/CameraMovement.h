#pragma once

// The rig of the battle camera. It follows a target with critically damped smoothing, keeps a fixed downward pitch and
// turns its yaw with the target's sideways position. Who it follows and how far it is zoomed are others' business.

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class CameraMovement : public Component {
public:
    static void Describe(Description<CameraMovement>& description);

    static inline Ref<CameraMovement> instance;
    /// The rig's camera, or the main one in a scene without a rig.
    static Camera* ActiveCamera();
    /// One frame of the closing zoom after game over, which takes the camera to an orthographic size of 12 in 80
    /// frames at a fifth of the speed. Its first frame sets `started` and works out `step`, the size taken off per
    /// frame. False once the zoom is over and the speed is back to normal.
    static bool CloseIn(bool& started, float& step);

    /// Multiplies `height` by `zoomHeightMultiplier`, or divides it.
    void Zoom(bool zoomIn);
    /// Follows `newTarget` for `duration` seconds with smoothing `smooth`, then the old target, and 1 s later goes
    /// back to the old smoothing.
    void SwitchTargetTemp(Object& newTarget, float duration, float smooth);
    /// Shakes the rig by up to `amount` on each axis for `duration` seconds; the offsets stay.
    Routine Shake(float duration, float amount);

    Ref<Object> mainCamera;
    bool isSetRotation = false;
    /// Behind the target along -z, and above it, world units.
    float distance = 30;
    float height = 21;
    /// Smoothing time, seconds.
    float smoothness = 0.5f;
    /// Yaw in degrees per unit of the target's x.
    float rotationForce = 0;
    float zoomHeightMultiplier = 1;
    /// Yaw and x position in fixed-rotation mode.
    float rotationy = 0;
    float positionx = 0;
    Ref<Camera> camera;
    Ref<Object> camTarget;
    Vec3 velocity{0};
    float starttime = 0;

private:
    void OnAlive() override;
    void OnLateFrame() override;
    Routine Switch(Ref<Object> newTarget, float duration, float smooth);
};

/// One step of critically damped smoothing toward `target` with no speed limit; `velocity` carries over.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace game
