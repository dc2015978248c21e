/*
 * Animates objects a little each frame on the unscaled clock, changing their transforms relative
 * to what they already are.
 */
#include "engine/gui/Decorations.h"

#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Swings smoothly from 0 to 1 and back in each period.
float Swing(float period) {
    // Gives 0 at the start of a period, 0.5 after a quarter and 1 halfway.
    return 0.5f - 0.5f * std::cos(2 * kPi * Time::UnscaledNow() / period);
}

} // namespace

void Spin::Describe(Description<Spin>& d) {
    d.Field("spin-speed", &Spin::speed);
}

void Spin::OnFrame() {
    const Quat step = AngleAxis(-speed * Time::UnscaledDelta(), kForward);
    // Normalizing keeps rounding errors from building up over many frames.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * step));
}

void Pulse::Describe(Description<Pulse>& d) {
    d.Field("pulse-scale", &Pulse::scale);
    d.Field("pulse-period", &Pulse::period);
}

void Pulse::OnFrame() {
    Apply(Mix(1.f, scale, Swing(period)));
}

void Pulse::Apply(float factor) {
    // Divides out the last factor: 2.2 with 1.1 applied becomes 2.4 at 1.2, so the object's own
    // scale of 2 survives.
    Owner().SetLocalScale(Owner().LocalScale() * (factor / std::exchange(m_applied, factor)));
}

void Bob::Describe(Description<Bob>& d) {
    d.Field("bob-offset", &Bob::offset);
    d.Field("bob-period", &Bob::period);
}

void Bob::OnFrame() {
    Apply(offset * Swing(period));
}

void Bob::Apply(Vec2 shift) {
    // Adds only the difference from the last shift, so movement from elsewhere is kept.
    Owner().SetOffset(Owner().Offset() + Vec3(shift - std::exchange(m_applied, shift), 0));
}

} // namespace engine
