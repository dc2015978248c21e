#pragma once

// Gives a button its feel and its click: it shrinks under the finger, springs back, sounds, and calls its handlers when
// the spring has ended. That takes scaled time, so a button that must work while the game stands still is a plain one.

#include "core/events/GlobalEvent.h"
#include "engine/anim/Tween.h"
#include "engine/gui/Inspect.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace engine {
class Image;
class Skeleton;
} // namespace engine

namespace game {

BOOST_DEFINE_ENUM_CLASS(BtnType, STATIC, BREATHE, ANIM)
BOOST_DEFINE_ENUM_CLASS(BtnState, Nomal, Disabled)

class ButtonAnimation : public Component, public PointerListener, public Inspectable {
public:
    static void Describe(Description<ButtonAnimation>& description);

    /// Changes the kind and plays the animation; does nothing for a button without a skeleton.
    void SetType(BtnType type, const std::string& animName);
    void ChangeStates(BtnState state) { btnstate = state; }
    void ReceviceButtonScale(const EventArgs&);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    std::string HandlerName() const override { return m_OnClick.Name(); }

    /// Across the whole game at most one animated button is held.
    static inline bool isButtonDown = false;

    Action m_OnClick; ///< Bound in markup.
    Signal<> clicked; ///< For code.

private:
    void OnAlive() override;
    void OnDisable() override;
    void ButtonPingpong();
    bool IsPressInProgress() const { return isPointDown || isPointDownCheck; }

    BtnType btntype = BtnType::STATIC;
    BtnState btnstate = BtnState::Nomal;
    Ref<Image> glowImg;
    Ref<Skeleton> Animation;
    std::string AnimationStaticName;
    bool isCallBack = false;       ///< This press may click.
    bool isPointDown = false;      ///< Pressed and not yet released.
    bool isPointDownCheck = false; ///< Until the release has ended.
    float UpBtnTime = 0.1f;        ///< Seconds that the spring back takes.
    Ref<Tween> m_shrink;           ///< The press's, while it runs.
};

} // namespace game
