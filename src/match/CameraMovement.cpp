/*
 * Moves the camera rig in the late step of each frame, damping it toward a point above and behind
 * the target before setting its rotation. Zooming and switching targets only change fields that
 * this step reads, so the rig glides to the new place. Shaking writes the position directly, and
 * the damping then draws it back. The closing zoom changes the camera's own size and the time
 * scale instead.
 */
#include "match/CameraMovement.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {

Camera* CameraMovement::ActiveCamera() {
    return instance ? instance->camera.Get() : Camera::Main();
}

// The caller keeps both arguments between calls and must go on calling until the result is false,
// or time stays slowed. From size 28 the step is (28 - 12) / 80 = 0.2. With no camera, or a size
// of 12 or less, the first call already ends the zoom.
bool CameraMovement::CloseIn(bool& started, float& step) {
    constexpr float kClosest = 12, kFrames = 80, kTimeScale = 0.2f;
    Camera* camera = ActiveCamera();
    if (!started) {
        started = true;
        step = camera ? (camera->orthographicSize - kClosest) / kFrames : 0;
    }
    if (camera && camera->orthographicSize > kClosest) {
        Time::SetScale(kTimeScale);
        camera->orthographicSize -= step;
        return true;
    }
    Time::SetScale(1);
    return false;
}

namespace {
constexpr float kFirstSeconds = 0.5f;
constexpr float kFirstSmoothness = 0.01f;
constexpr float kPitch = 35;
constexpr float kRaisedPitch = 37;
constexpr float kPitchSpeed = 40;
} // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    Vec3 result = target + (change + temp) * k;
    // A positive product means the step went past the target, so it lands there and drops its
    // speed instead of swinging back.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec3(0);
    }
    return result;
}

void CameraMovement::Describe(Description<CameraMovement>& d) {
    d.Field("mainCamera", &CameraMovement::mainCamera);
    d.Field("isSetRotation", &CameraMovement::isSetRotation);
    d.Field("distance", &CameraMovement::distance);
    d.Field("height", &CameraMovement::height);
    d.Field("smoothness", &CameraMovement::smoothness);
    d.Field("rotationForce", &CameraMovement::rotationForce);
    d.Field("zoomHeightMultiplier", &CameraMovement::zoomHeightMultiplier);
    d.Field("rotationy", &CameraMovement::rotationy);
    d.Field("positionx", &CameraMovement::positionx);
    d.Optional("camTarget", &CameraMovement::camTarget);
}

void CameraMovement::OnAlive() {
    instance = this;
    camera = &mainCamera->Require<Camera>();
    starttime = Time::Now();
}

void CameraMovement::Zoom(bool zoomIn) {
    height = zoomIn ? height * zoomHeightMultiplier : height / zoomHeightMultiplier;
}

void CameraMovement::SwitchTargetTemp(Object& newTarget, float duration, float smooth) {
    StartRoutine(Switch(&newTarget, duration, smooth));
}

Routine CameraMovement::Switch(Ref<Object> newTarget, float duration, float smooth) {
    const Ref<Object> oldTarget = camTarget;
    const float oldSmoothness = smoothness;
    camTarget = newTarget;
    smoothness = smooth;
    co_await Seconds(duration);
    camTarget = oldTarget;
    // The temporary smoothing outlasts the temporary target by a second, so the way back starts
    // with it too.
    co_await Seconds(1);
    smoothness = oldSmoothness;
}

Routine CameraMovement::Shake(float duration, float amount) {
    // A shake is only seen, so it must not draw from the match's source.
    static RandomStream random(7);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const Vec3 shake(random.Range(-amount, amount), random.Range(-amount, amount), random.Range(-amount, amount));
        Owner().SetPosition(Owner().Position() + shake);
        co_await NextFrame();
    }
}

void CameraMovement::OnLateFrame() {
    if (!camTarget) return;
    Object& rig = Owner();
    Vec3 euler = rig.LocalEuler();
    // Brings the angle into 0 to 360, so -5 becomes 355 and is not raised. The rise toward 37
    // builds up only in fixed-rotation mode; the other mode sets the pitch back to 35 below.
    euler.x = std::fmod(euler.x + 360, 360);
    if (euler.x < kRaisedPitch) rig.SetLocalEuler({euler.x + kPitchSpeed * Time::Delta(), euler.y, euler.z});

    const Vec3 target = camTarget->Position();
    const Vec3 desired(target.x, target.y + height, target.z - distance);
    // For the first half second the smoothing time is tiny, so the rig is at its place almost at
    // once instead of drifting in.
    const float smoothTime = Time::Now() - starttime < kFirstSeconds ? kFirstSmoothness : smoothness;
    rig.SetPosition(SmoothDamp(rig.Position(), desired, velocity, smoothTime, Time::Delta()));

    const Vec3 world = rig.Euler();
    if (!isSetRotation) {
        rig.SetEuler({kPitch, target.x * rotationForce, world.z});
    } else {
        const Vec3 position = rig.Position();
        // Overrides the damped x, so in this mode the rig follows the target only in height and
        // depth.
        rig.SetPosition({positionx, position.y, position.z});
        rig.SetEuler({world.x, rotationy, world.z});
    }
}

} // namespace game
