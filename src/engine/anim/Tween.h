#pragma once

// Values that move over time. A tween belongs to a target, an object or a component: it runs while that is hidden, and
// ends quietly when that is destroyed. It reads its start value when its delay ends.
//
//     Tweens::Scale(object, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { ... });

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <functional>

namespace engine {

class Object;

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack,
                        InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// The eased progress for a time from 0 to 1.
float Evaluate(Ease ease, float t);

enum class Axis { X, Y, Z };

/// Keep a `Ref<Tween>` to kill it later; the handle reads as null once the tween is over.
class Tween : public Tracked {
public:
    /// Applies an eased progress.
    using Apply = std::function<void(float)>;
    static constexpr int kForever = -1;

    /// `begin` runs when the delay ends.
    static Tween& Start(Tracked& target, float seconds, std::function<Apply()> begin);

    /// The default is `OutQuad`.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// With `yoyo` every second pass runs backwards.
    Tween& SetLoops(int passes, bool yoyo = false);
    Tween& IgnoreTimeScale();
    Tween& OnComplete(std::function<void()> done);
    /// Stops it where it is, without completion.
    void Kill() { ExpireHandles(); }

    /// Called by the loop in each frame.
    static void AdvanceAll();
    static void KillAll(const Tracked& target);
    /// Whether a tween that will end is running: something is on its way somewhere, beyond what loops for ever.
    static bool AnyEnding();

private:
    void Advance();

    Ref<Tracked> m_target;
    std::function<Apply()> m_begin;
    Apply m_apply;
    std::function<void()> m_done;
    Ease m_ease = Ease::OutQuad;
    float m_seconds = 0;
    float m_delay = 0;
    float m_elapsed = 0;
    int m_passes = 1;
    bool m_yoyo = false;
    bool m_unscaled = false;
};

namespace Tweens {

/// Moves whatever `get` reads and `set` writes to `end`.
template <class Value, class Get, class Set>
Tween& To(Tracked& target, Get get, Set set, Value end, float seconds) {
    return Tween::Start(target, seconds, [=]() -> Tween::Apply {
        return [=, start = Value(get())](float t) { set(t == 1 ? end : Mix(start, end, t)); };
    });
}

Tween& Move(Object& object, Vec3 end, float seconds);
Tween& Move(Object& object, Axis axis, float end, float seconds);
Tween& LocalMove(Object& object, Vec3 end, float seconds);
Tween& LocalMove(Object& object, Axis axis, float end, float seconds);
/// Moves the offset from the anchor.
Tween& AnchoredMove(Object& object, Vec2 end, float seconds);
Tween& AnchoredMove(Object& object, Axis axis, float end, float seconds);
Tween& Scale(Object& object, Vec3 end, float seconds);
Tween& Scale(Object& object, float end, float seconds);
Tween& Scale(Object& object, Axis axis, float end, float seconds);
/// Each angle turns the short way round.
Tween& Rotate(Object& object, Vec3 endDegrees, float seconds);
Tween& LocalRotate(Object& object, Vec3 endDegrees, float seconds);
/// Adds the angles, which may be more than a turn.
Tween& LocalRotateBy(Object& object, Vec3 degrees, float seconds);

/// Kills the tweens of exactly this target: an object's do not include its components'.
inline void Kill(const Tracked& target) {
    Tween::KillAll(target);
}

} // namespace Tweens
} // namespace engine
