/*
 * Pointer events become scale tweens on the button's own object, and the click handlers run only
 * when such a tween ends. OnPointerDown decides whether the press may click and starts the shrink,
 * OnPointerUp springs back, and OnPointerClick spends the permission. The static isButtonDown is
 * shared by all instances, so a second button ignores a press while the first is held. A breath is
 * a single pass, started by the ButtonScale event or by the end of a breathing button's spring.
 */
#include "ui/widgets/ButtonAnimation.h"

#include "core/audio/AudioPlayManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/gui/GuiTweens.h"
#include "engine/gui/Image.h"
#include "engine/scene/Description.h"

namespace game {
namespace {

constexpr Vec3 kRestScale{1};
constexpr Vec3 kPressedScale{0.9f, 0.9f, 1};
constexpr Vec3 kInhaledScale{1.04f, 1.04f, 1};
constexpr Vec3 kExhaledScale{0.97f, 0.97f, 1};

// Seconds.
constexpr float kPressTime = 0.1f;
constexpr float kResetTime = 0.01f;
constexpr float kBreathingUpTime = 0.03f;
constexpr float kOtherUpTime = 0.045f;
constexpr float scaleTime1 = 0.5f;
constexpr float scaleTime2 = 0.7f;

} // namespace

void ButtonAnimation::Describe(Description<ButtonAnimation>& d) {
    d.Field("btntype", &ButtonAnimation::btntype);
    d.Field("btnstate", &ButtonAnimation::btnstate);
    d.Optional("glowImg", &ButtonAnimation::glowImg);
    d.Optional("Animation", &ButtonAnimation::Animation);
    d.Field("click", &ButtonAnimation::m_OnClick);
}

void ButtonAnimation::OnAlive() {
    GlobalEvent::AddEvent(GameEventEnum::ButtonScale, {this, &ButtonAnimation::ReceviceButtonScale});
    SetType(btntype, "");
}

void ButtonAnimation::OnDisable() {
    // Hidden under the finger, it would never hear the release, and would stay pressed and lock the others out.
    if (!isPointDown) return;
    isButtonDown = isPointDown = isPointDownCheck = isCallBack = false;
    Tweens::Kill(Owner());
    Owner().SetLocalScale(kRestScale);
}

void ButtonAnimation::SetType(BtnType type, const std::string& animName) {
    if (!Animation) return;
    AnimationStaticName = animName;
    if (std::exchange(btntype, type) == type) return;

    const bool breathes = type == BtnType::BREATHE;
    UpBtnTime = breathes ? kBreathingUpTime : kOtherUpTime;
    if (glowImg) glowImg->Owner().SetActive(breathes);
    if (breathes) Tweens::Scale(Owner(), kRestScale, kResetTime);
    if (breathes && glowImg) Tweens::Fade(*glowImg, 0, kResetTime);

    // A given name wins over the type. Without one only a static button plays something; the
    // others leave the skeleton as it is.
    if (!AnimationStaticName.empty())
        Animation->Play(0, AnimationStaticName, true);
    else if (type == BtnType::STATIC)
        Animation->Play(0, "stand");
}

void ButtonAnimation::ReceviceButtonScale(const EventArgs&) {
    if (btntype == BtnType::STATIC) return;
    if (glowImg) glowImg->Owner().SetActive(true);
    if (btnstate == BtnState::Nomal) ButtonPingpong();
}

void ButtonAnimation::OnPointerDown(const PointerEvent&) {
    if (btnstate == BtnState::Nomal && IsPressInProgress()) return;
    // While another animated button is held the press is ignored whole: the press flags stay clear
    // and no shrink starts.
    isCallBack = btnstate == BtnState::Nomal && !isButtonDown;
    if (!isCallBack) return;
    isButtonDown = isPointDownCheck = isPointDown = true;
    // A breath or an older spring still running would pull at the same scale as the shrink.
    Tweens::Kill(Owner());
    // Kept so that OnPointerUp can stop it: after a release 0.02 s into the 0.1 s press, it would
    // outlast a 0.045 s spring by 0.035 s.
    m_shrink = &Tweens::Scale(Owner(), kPressedScale, kPressTime);
}

void ButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (btnstate == BtnState::Disabled) {
        isCallBack = false;
        return;
    }
    isPointDown = false;
    // A spring back shorter than the rest of a quick press would end first, and leave the button small.
    if (m_shrink) m_shrink->Kill();
    // The turn is started, and so ends, first, so that the breath finds the press over.
    Tweens::Rotate(Owner(), Vec3(0), UpBtnTime).OnComplete(WhileAlive(this, [this] {
        isPointDown = isPointDownCheck = false;
    }));
    Tween& spring = Tweens::Scale(Owner(), kRestScale, UpBtnTime);
    if (btntype == BtnType::BREATHE) spring.OnComplete(WhileAlive(this, [this] { ButtonPingpong(); }));
}

void ButtonAnimation::OnPointerExit(const PointerEvent&) {
    if (btnstate == BtnState::Disabled)
        isCallBack = false;
    else
        isButtonDown = false;
}

void ButtonAnimation::OnPointerClick(const PointerEvent&) {
    // Taken before the state is looked at, so that one press runs the handlers at most once and a
    // disabled button keeps no permission for later.
    const bool mayClick = std::exchange(isCallBack, false);
    if (btnstate == BtnState::Disabled) return;
    isButtonDown = false;
    AudioPlayManager::PlaySFX2D("button");
    if (!mayClick) return;
    Tweens::Scale(Owner(), kRestScale, UpBtnTime).OnComplete(WhileAlive(this, [this] {
        m_OnClick();
        clicked();
    }));
}

void ButtonAnimation::ButtonPingpong() {
    if (glowImg) {
        Tweens::Fade(*glowImg, 1, scaleTime1).SetEase(Ease::InSine);
        // Both fades are created at once; the delay makes this one begin as the first ends, so a
        // breath takes 0.5 + 0.7 = 1.2 s.
        Tweens::Fade(*glowImg, 0, scaleTime2).SetDelay(scaleTime1);
    }
    // The glow may run during a press, but the scale belongs to the press until its release has
    // ended.
    if (IsPressInProgress()) return;
    Tweens::Scale(Owner(), kInhaledScale, scaleTime1).SetEase(Ease::InSine);
    Tweens::Scale(Owner(), kExhaledScale, scaleTime2).SetDelay(scaleTime1);
}

} // namespace game
