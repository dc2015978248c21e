#pragma once

// Base of every window. The manager calls its hooks as it opens, pauses and closes, and waits for its three animations.
// A subclass describes itself with `d.Extends<UIWindowBase>()` and is the `class` of a `<window>` element.

#include "ui/UIBase.h"
#include "ui/UITypes.h"

#include <boost/describe/enum.hpp>

namespace engine {
class Tween;
}

namespace game {

/// With `Default` a window bounces in, hears `OnShow`, and is hidden while paused. `BaseThenWait` looks the same, but
/// its routines last until the end of the frame. With `Immediate` it does none of that, and stays in view while paused.
BOOST_DEFINE_ENUM_CLASS(WindowAnimation, Default, BaseThenWait, Immediate)

class UIWindowBase : public UIBase {
public:
    static void Describe(Description<UIWindowBase>& description);

    /// Runs at every open, before the enter animation.
    virtual void OnOpen() {}
    /// Runs when a close completes, before the window is hidden.
    virtual void OnClose() {}
    /// Runs whenever the window bounces in, also when it is resumed.
    virtual void OnShow() {}
    virtual void OnRefresh() {}

    virtual void OnClickClose();
    virtual void OnClickNull() { OnClickClose(); }

    /// An override must call `complete` exactly once; until then the open, pause or close does not go on.
    virtual Routine EnterAnim(UIAnimCallBack complete);
    virtual Routine PauserAnim(UIAnimCallBack complete);
    virtual Routine ExitAnim(UIAnimCallBack complete);
    virtual void OnCompleteEnterAnim() {}
    virtual void OnCompletePauserAnim() {}
    virtual void OnCompleteExitAnim() {}

    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    void Refresh(const EventArgs& args = {});
    using UIBase::AddEventListener;
    /// Refreshes the window at each such event until it closes.
    void AddEventListener(const EventKey& event);
    void RemoveAllListener() override;

    /// These slide a named child in from beyond one side of the window, or out past it.
    void MoveInByUp(const std::string& name, float seconds) { MoveIn(name, {0, 1}, seconds); }
    void MoveInByDown(const std::string& name, float seconds) { MoveIn(name, {0, -1}, seconds); }
    void MoveInByLeft(const std::string& name, float seconds) { MoveIn(name, {-1, 0}, seconds); }
    void MoveInByRigth(const std::string& name, float seconds) { MoveIn(name, {1, 0}, seconds); }
    void MoveOutByUp(const std::string& name, float seconds) { MoveOut(name, {0, 1}, seconds); }
    void MoveOutByDown(const std::string& name, float seconds) { MoveOut(name, {0, -1}, seconds); }
    void MoveOutByLeft(const std::string& name, float seconds) { MoveOut(name, {-1, 0}, seconds); }
    /// Hides the window afterwards.
    void MoveOutByRigth(const std::string& name, float seconds);

    std::string cameraKey; ///< The set of layers that takes it; empty for the first.
    UIType m_UIType = UIType::GameUI;
    WindowStatus windowStatus = WindowStatus::Create;
    Ref<Object> m_bgMask;
    Ref<Object> m_uiRoot; ///< What bounces.
    /// False for banners and toasts, which neither ask for the player's attention nor make popups wait.
    bool modal = true;

private:
    void Bounce() const;
    Vec2 Beyond(const std::string& name, Vec2 side);
    void MoveIn(const std::string& name, Vec2 side, float seconds);
    Tween& MoveOut(const std::string& name, Vec2 side, float seconds);

    WindowAnimation m_animation = WindowAnimation::Default;
    std::vector<EventKey> m_EventNames;
};

} // namespace game
