/*
 * Fits the camera's size to the screen's shape once per InitScale call, and shakes an object by
 * timer ticks. A shake lives in the single record s_shake: CameraTool::shake fills it, TickShake
 * moves the target, and EndShake puts the target back and stops the timer.
 */
#include "ui/widgets/CameraWidgets.h"

#include "core/Timer.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kShakeTick = 0.01f; // seconds
constexpr float kShakeFade = 0.2f;  // world units of amplitude lost over a whole shake

struct Shake {
    Ref<Object> target;
    Vec3 restPosition{0};
    float amplitude = 0;
    float lossPerTick = 0;
    float length = 0;
    float elapsed = 0;
    TimerHandle timer;
};

Shake s_shake;

void EndShake() {
    // The record is emptied first, and without a shake under way both steps below are skipped, so
    // this may be called at any time.
    const Shake ended = std::exchange(s_shake, {});
    if (ended.target) ended.target->SetPosition(ended.restPosition);
    if (ended.timer) Timer::DestroyTimer(ended.timer);
}

void TickShake() {
    if (!s_shake.target || s_shake.elapsed > s_shake.length) return EndShake();
    // Offsets start from the rest position, not the current one, so the object can't drift away.
    s_shake.target->SetPosition(s_shake.restPosition + Random::InsideUnitSphere() * s_shake.amplitude);
    s_shake.amplitude -= s_shake.lossPerTick;
    s_shake.elapsed += kShakeTick;
}

} // namespace

void ImageEffectGrey::Describe(Description<ImageEffectGrey>& d) {
    d.Extends<ScreenEffect>();
    d.Field("grayScaleAmount", &ImageEffectGrey::grayScaleAmount);
}

void ImageEffectGrey::OnAlive() {
    if (!shader) SetEnabled(false);
}

void Resolution::Describe(Description<Resolution>& d) {
    d.Field("devWidth", &Resolution::devWidth);
}

void Resolution::InitScale(int gridHeight) {
    constexpr float kWideScreenShare = 0.9f;
    constexpr float kDropPerCell = 0.38f;
    constexpr float kLift = 0.4f;

    float& size = Ref(Camera::Main())->orthographicSize;
    const float aspect = static_cast<float>(Device::ScreenSize().x) / Device::ScreenSize().y;
    const float cameraWidth = 2 * size * aspect;
    Console::Info(fmt::format("cameraWidth = {}  devWidth  {}", cameraWidth, devWidth));
    const bool isNarrow = cameraWidth < devWidth;
    // The size is half the view's height. At size 5 and aspect 0.5 the width is 5, under 7.2, so
    // the size becomes 7.2 / (2 x 0.5) = 7.2 and the width 7.2. At aspect 0.75 the width is 7.5,
    // and the size becomes 0.9 x 7.2 = 6.48.
    size = isNarrow ? devWidth / (2 * aspect) : kWideScreenShare * devWidth;
    Console::Info(fmt::format("new orthographicSize = {}{}", size, isNarrow ? "" : fmt::format("    {}", aspect)));
    Owner().SetPosition({0, kLift - gridHeight * kDropPerCell, 0});
}

float Resolution::GetPosY() const {
    return Owner().Position().y;
}

void CameraTool::shake(Object& target, float intensity, float time) {
    // Must come before the position is read, or a shaken position would be taken for the rest
    // position.
    EndShake();
    const float length = intensity * time;
    s_shake = {&target, target.Position(), intensity, kShakeTick / length * kShakeFade, length};
    s_shake.timer = Timer::CallBackOfIntervalTimer(kShakeTick, TickShake);
}

} // namespace game
