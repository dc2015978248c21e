/*
 * Starts a window's enter, pause or exit animation and builds the closure that the window's
 * animation routine receives. Each start announces itself through UISystemEvent, then runs the
 * routine. When the routine calls the closure, the matching Ending supplies the completion event,
 * the hook and the new status, and the caller's callback comes last.
 */
#include "ui/UIAnimManager.h"

#include "ui/LogFailure.h"
#include "ui/UISystemEvent.h"
#include "ui/UIWindowBase.h"

namespace game {
namespace {

/// What follows the end of one kind of animation.
struct Ending {
    UIEvent event;
    void (UIWindowBase::*hook)();
    WindowStatus status;
};

constexpr Ending kEntered{UIEvent::OnCompleteEnterAnim, &UIWindowBase::OnCompleteEnterAnim, WindowStatus::Open};
constexpr Ending kPaused{UIEvent::OnCompletePauseAnim, &UIWindowBase::OnCompletePauserAnim, WindowStatus::Pause};
constexpr Ending kExited{UIEvent::OnCompleteExitAnim, &UIWindowBase::OnCompleteExitAnim, WindowStatus::Close};

// The event and the hook run while windowStatus still holds its old value; the caller's callback
// runs after the change. The lambda keeps a reference to the window, hence the WhileAlive wrapper.
UIAnimCallBack Completion(const Ending& ending, UIWindowBase& window, UICallBack callback, EventArgs objs) {
    return WhileAlive(&window, [ending, &window, callback = std::move(callback), objs = std::move(objs)] {
        UISystemEvent::Dispatch(&window, ending.event);
        (window.*ending.hook)();
        window.windowStatus = ending.status;
        // The status is already set, so a throwing callback is logged without undoing the step.
        LogFailure("", [&] { callback(window, objs); });
    });
}

} // namespace

void UIAnimManager::StartEnterAnim(UIWindowBase& window, UICallBack callback, EventArgs objs) {
    UISystemEvent::Dispatch(&window, UIEvent::OnStartEnterAnim);
    window.Show();
    StartRoutine(window.EnterAnim(Completion(kEntered, window, std::move(callback), std::move(objs))));
}

void UIAnimManager::StartPauseAnim(UIWindowBase& window, UICallBack callback, EventArgs objs) {
    UISystemEvent::Dispatch(&window, UIEvent::OnStartPauseAnim);
    StartRoutine(window.PauserAnim(Completion(kPaused, window, std::move(callback), std::move(objs))));
}

void UIAnimManager::StartExitAnim(UIWindowBase& window, UICallBack callback, EventArgs objs) {
    UISystemEvent::Dispatch(&window, UIEvent::OnStartExitAnim);
    StartRoutine(window.ExitAnim(Completion(kExited, window, std::move(callback), std::move(objs))));
}

} // namespace game
