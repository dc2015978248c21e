/*
 * Runs timed changes to objects' values. The functions in Tweens wrap a getter and a setter in
 * closures and hand them to Tween::Start, which stores the tween in a shared list and returns it
 * for further settings. AdvanceAll steps that list: once its delay is over, a tween reads its
 * start value and then applies eased progress until its passes are done. Killing just marks a
 * tween; AdvanceAll drops the marked ones after its loop.
 */
#include "engine/anim/Tween.h"

#include "engine/base/Console.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Makes up for rounding in the summed frame times, which could otherwise cost a tween one more
// frame.
constexpr float kTolerance = 1e-5f;

std::vector<std::unique_ptr<Tween>> s_tweens;

float InBounce(float t) {
    const float x = 2.75f * (1 - t);
    const auto arc = [x](float middle, float floor) { return 1 - floor - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" curve of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 8> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    InBounce,
};

using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

Tween& Whole(Object& object, Getter get, Setter set, Vec3 end, float seconds) {
    return Tweens::To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, seconds);
}

// The other axes are read afresh at each step, so tweens on X and Y of the same object can run
// together.
Tween& OneAxis(Object& object, Getter get, Setter set, Axis axis, float end, float seconds) {
    const int index = static_cast<int>(axis);
    const auto write = [=, &object](float value) {
        Vec3 whole = (object.*get)();
        whole[index] = value;
        (object.*set)(whole);
    };
    return Tweens::To(
        object, [=, &object] { return (object.*get)()[index]; }, write, end, seconds);
}

Tween& Turn(Object& object, Getter get, Setter set, Vec3 end, float seconds) {
    return Tween::Start(object, seconds, [=, &object]() -> Tween::Apply {
        const Vec3 start = (object.*get)();
        // Wraps the change into -180 up to 180: from 350 to 10 it is 20, so the angle runs on to
        // 370. An exact half turn gives -180.
        const Vec3 change = glm::mod(end - start + 180.f, 360.f) - 180.f;
        return [=, &object](float t) { (object.*set)(start + change * t); };
    });
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // After Linear each family takes three places: OutQuad is 5, so index 4 picks family 1 and
    // form 1, and t = 0.5 gives 1 - 0.25 = 0.75. The order of Ease and of kFamilies must agree.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

Tween& Tween::Start(Tracked& target, float seconds, std::function<Apply()> begin) {
    Tween& tween = *s_tweens.emplace_back(std::make_unique<Tween>());
    tween.m_target = &target;
    tween.m_seconds = seconds;
    tween.m_begin = std::move(begin);
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds;
    return *this;
}
Tween& Tween::SetLoops(int passes, bool yoyo) {
    m_passes = passes;
    m_yoyo = yoyo;
    return *this;
}
Tween& Tween::IgnoreTimeScale() {
    m_unscaled = true;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> done) {
    m_done = std::move(done);
    return *this;
}

void Tween::Advance() {
    const float delta = m_unscaled ? Time::UnscaledDelta() : Time::Delta();
    m_elapsed += delta;
    if (delta == 0 || m_elapsed < m_delay) return;
    // Runs once, on the first moving frame after the delay, so changes made during the delay count
    // for the start value.
    if (!m_apply) m_apply = m_begin();

    // Progress is counted in passes: a length of 0.5, a delay of 0.2 and 0.8 elapsed give about
    // 1.2, which is pass 1 at t = 0.2, or 0.8 when yoyo turns it round. The last step uses t = 1
    // exactly, so two yoyo passes end on the start value.
    const float played = m_seconds > 0 ? (m_elapsed - m_delay + kTolerance) / m_seconds : 1;
    const bool isOver = m_seconds <= 0 || (m_passes != kForever && played >= static_cast<float>(m_passes));
    const int pass = isOver ? m_passes - 1 : static_cast<int>(played);
    const float t = isOver ? 1 : played - static_cast<float>(pass);
    m_apply(Evaluate(m_ease, m_yoyo && pass % 2 == 1 ? 1 - t : t));
    if (!isOver) return;
    // Comes before the callback, so that m_done already finds the tween over.
    Kill();
    if (m_done) m_done();
}

void Tween::AdvanceAll() {
    // The count is fixed first, so tweens started by a callback wait for the next call. An index
    // is used because the list may grow and move its storage meanwhile.
    for (std::size_t i = 0, count = s_tweens.size(); i < count; ++i) {
        Tween& tween = *s_tweens[i];
        if (tween.IsDestroyed()) continue;
        if (!tween.m_target || !Guarded("tween", [&] { tween.Advance(); })) tween.Kill();
    }
    std::erase_if(s_tweens, [](const auto& tween) { return tween->IsDestroyed(); });
}

// The list itself is left alone, so this can be called from a callback while AdvanceAll walks it.
void Tween::KillAll(const Tracked& target) {
    for (const auto& tween : s_tweens)
        if (tween->m_target == &target) tween->Kill();
}

// Tweens still waiting for their delay count as well.
bool Tween::AnyEnding() {
    return std::any_of(s_tweens.begin(), s_tweens.end(), [](const auto& tween) {
        return !tween->IsDestroyed() && tween->m_target && tween->m_passes != kForever;
    });
}

namespace Tweens {

Tween& Move(Object& object, Vec3 end, float seconds) {
    return Whole(object, &Object::Position, &Object::SetPosition, end, seconds);
}
Tween& Move(Object& object, Axis axis, float end, float seconds) {
    return OneAxis(object, &Object::Position, &Object::SetPosition, axis, end, seconds);
}
Tween& LocalMove(Object& object, Vec3 end, float seconds) {
    return Whole(object, &Object::LocalPosition, &Object::SetLocalPosition, end, seconds);
}
Tween& LocalMove(Object& object, Axis axis, float end, float seconds) {
    return OneAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, end, seconds);
}
// The end takes its z from the offset at the time of this call, not from when the delay ends.
Tween& AnchoredMove(Object& object, Vec2 end, float seconds) {
    return Whole(object, &Object::Offset, &Object::SetOffset, {end, object.Offset().z}, seconds);
}
Tween& AnchoredMove(Object& object, Axis axis, float end, float seconds) {
    return OneAxis(object, &Object::Offset, &Object::SetOffset, axis, end, seconds);
}
Tween& Scale(Object& object, Vec3 end, float seconds) {
    return Whole(object, &Object::LocalScale, &Object::SetLocalScale, end, seconds);
}
Tween& Scale(Object& object, float end, float seconds) {
    return Scale(object, Vec3(end), seconds);
}
Tween& Scale(Object& object, Axis axis, float end, float seconds) {
    return OneAxis(object, &Object::LocalScale, &Object::SetLocalScale, axis, end, seconds);
}
Tween& Rotate(Object& object, Vec3 endDegrees, float seconds) {
    return Turn(object, &Object::Euler, &Object::SetEuler, endDegrees, seconds);
}
Tween& LocalRotate(Object& object, Vec3 endDegrees, float seconds) {
    return Turn(object, &Object::LocalEuler, &Object::SetLocalEuler, endDegrees, seconds);
}

// The angles are not wrapped: 720 makes two full turns. Each step is worked out from the start
// value, so no error builds up.
Tween& LocalRotateBy(Object& object, Vec3 degrees, float seconds) {
    return Tween::Start(object, seconds, [=, &object]() -> Tween::Apply {
        return [=, &object, start = object.LocalEuler()](float t) { object.SetLocalEuler(start + degrees * t); };
    });
}

} // namespace Tweens
} // namespace engine
