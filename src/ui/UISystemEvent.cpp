/*
 * Holds listeners in two static maps, one by event for all windows and one by window name and then
 * event. `Dispatch` calls the general listeners first and then those of the window's name, each
 * group in order of registration.
 */
#include "ui/UISystemEvent.h"

#include "ui/LogFailure.h"
#include "ui/UIWindowBase.h"

#include <map>

namespace game::UISystemEvent {
namespace {

using Listeners = std::map<UIEvent, std::vector<UICallBack>>;

Listeners s_allUIEvents;
std::map<std::string, Listeners> s_singleUIEvents;

void Notify(const Listeners& listeners, UIWindowBase& window, UIEvent event, const EventArgs& objs) {
    const auto found = listeners.find(event);
    if (found == listeners.end()) return;
    // The list is copied, so a listener can register or remove others while it is walked. An
    // exception ends this group only; `Dispatch` still goes on to the named one.
    LogFailure("UISystemEvent Dispatch error:", [&, snapshot = found->second] {
        for (const UICallBack& callback : snapshot) callback(window, objs);
    });
}

} // namespace

void RegisterAllUIEvent(UIEvent event, UICallBack callback) {
    s_allUIEvents[event].push_back(std::move(callback));
}

void RemoveAllUIEvent(UIEvent event, const UICallBack& callback) {
    if (const auto found = s_allUIEvents.find(event); found != s_allUIEvents.end())
        RemoveLast(found->second, callback);
    else
        Console::Error("RemoveAllUIEvent don't exits: " + EnumName(event));
}

void RegisterEvent(const std::string& windowName, UIEvent event, UICallBack callback) {
    s_singleUIEvents[windowName][event].push_back(std::move(callback));
}

void Dispatch(UIWindowBase* window, UIEvent event, const EventArgs& objs) {
    if (!window) return Console::Error("Dispatch l_UI is null!");
    Notify(s_allUIEvents, *window, event, objs);
    // Matched against the name of the window's object, not its class.
    if (const auto named = s_singleUIEvents.find(window->Owner().Name()); named != s_singleUIEvents.end())
        Notify(named->second, *window, event, objs);
}

} // namespace game::UISystemEvent
