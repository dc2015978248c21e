/*
 * Supplies what a window does unless its subclass overrides it: closing on a click, the three
 * animation routines, refreshing on events and sliding named children. Each routine reports
 * through `complete`, which lets the manager go on with its open, pause or close.
 */
#include "ui/UIWindowBase.h"

#include "engine/anim/Tween.h"
#include "engine/gui/Box.h"
#include "engine/scene/Description.h"
#include "ui/UIManager.h"
#include "ui/UISystemEvent.h"

#include <algorithm>

namespace game {
namespace {

struct BounceStep {
    float scale;
    float seconds;
    Ease ease;
};

// Played in a row these start at 0, 0.1 and 0.18 seconds and end at 0.24, back at scale 1.
constexpr std::array kBounce{BounceStep{1.01f, 0.1f, Ease::OutQuad}, BounceStep{0.99f, 0.08f, Ease::OutQuad},
                             BounceStep{1, 0.06f, Ease::OutCubic}};

} // namespace

void UIWindowBase::Describe(Description<UIWindowBase>& d) {
    d.Extends<UIBase>();
    d.Field("cameraKey", &UIWindowBase::cameraKey);
    d.Field("layer", &UIWindowBase::m_UIType);
    d.Field("animation", &UIWindowBase::m_animation);
    d.Field("modal", &UIWindowBase::modal);
    d.Optional("bgMask", &UIWindowBase::m_bgMask);
    d.Optional("uiRoot", &UIWindowBase::m_uiRoot);
    d.Handler("OnClickClose", &UIWindowBase::OnClickClose);
    d.Handler("OnClickNull", &UIWindowBase::OnClickNull);
}

void UIWindowBase::OnClickClose() {
    UIManager::CloseUIWindow(*this);
}

Routine UIWindowBase::EnterAnim(UIAnimCallBack complete) {
    // Copied first, so that both tests below see the same style whatever `OnShow` or `complete`
    // does.
    const WindowAnimation style = m_animation;
    if (style != WindowAnimation::Immediate) {
        Bounce();
        OnShow();
    }
    complete();
    if (style != WindowAnimation::Default) co_await EndOfFrame();
}

Routine UIWindowBase::PauserAnim(UIAnimCallBack complete) {
    complete();
    // Hides only after `complete` has run.
    if (m_animation != WindowAnimation::Immediate) Hide();
    if (m_animation != WindowAnimation::Default) co_await EndOfFrame();
}

Routine UIWindowBase::ExitAnim(UIAnimCallBack complete) {
    complete();
    if (m_animation != WindowAnimation::Default) co_await EndOfFrame();
}

void UIWindowBase::Bounce() const {
    if (!m_uiRoot) return;
    float start = 0;
    for (const BounceStep& step : kBounce) {
        // All the tweens are created at once; the growing delay is what puts them in sequence.
        Tweens::Scale(*m_uiRoot, step.scale, step.seconds).SetEase(step.ease).SetDelay(start);
        start += step.seconds;
    }
}

void UIWindowBase::Refresh(const EventArgs&) {
    // Outside listeners hear of the refresh before the subclass does its own.
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
    OnRefresh();
}

void UIWindowBase::AddEventListener(const EventKey& event) {
    // A second subscription to the same event would refresh the window twice each time.
    if (std::ranges::count(m_EventNames, event) > 0) return;
    m_EventNames.push_back(event);
    AddEventListener(event, {this, &UIWindowBase::Refresh});
}

void UIWindowBase::RemoveAllListener() {
    UIBase::RemoveAllListener();
    // Must be emptied along with the listeners, or a reopened window would take its events for
    // known and never subscribe again.
    m_EventNames.clear();
}

// Shifts the child by one full window size: in a window 1000 wide, a child at x 50 with side {1,
// 0} gets x 1050.
Vec2 UIWindowBase::Beyond(const std::string& name, Vec2 side) {
    return GetGameObjectPostion(name) + side * RectTransform().Size();
}

void UIWindowBase::MoveIn(const std::string& name, Vec2 side, float seconds) {
    GetRectTransform(name).SetAnchoredPosition(Beyond(name, side));
    // The target is read after the child was displaced, so the slide relies on
    // `GetGameObjectPostion` giving the resting place, not the current one.
    Tweens::AnchoredMove(GetGameObject(name), GetGameObjectPostion(name), seconds).SetEase(Ease::OutBack);
}

Tween& UIWindowBase::MoveOut(const std::string& name, Vec2 side, float seconds) {
    return Tweens::AnchoredMove(GetGameObject(name), Beyond(name, side), seconds);
}

void UIWindowBase::MoveOutByRigth(const std::string& name, float seconds) {
    // The callback holds a bare `this`, so `WhileAlive` ties it to the window's life.
    MoveOut(name, {1, 0}, seconds).OnComplete(WhileAlive(this, [this] { Hide(); }));
}

} // namespace game
