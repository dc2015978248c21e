/*
 * Holds two tables keyed by class name: factories that can make a dispatcher, and the dispatchers
 * made so far. Adding a listener or dispatching an event looks in the second table and, on a miss,
 * has LoadDispatcher build one from the first. The typed GetDispatcher and Dispatch of the header
 * register their class and then come here too.
 */
#include "ui/input/InputManager.h"

#include "ui/input/InputOperationEventProxy.h"

namespace game::InputManager {
namespace {

std::map<std::string, DispatcherFactory> s_eventClasses;
std::map<std::string, std::shared_ptr<IInputDispatcher>> s_dispatcher;

template <class... Events>
void RegisterEventClasses() {
    (RegisterEventClass<Events>(), ...);
}

} // namespace

void Init() {
    InputOperationEventProxy::Init();
}

void RegisterEventClass(const std::string& name, DispatcherFactory create) {
    // The first factory for a name stays, so the typed calls can register their class again each
    // time without effect.
    s_eventClasses.try_emplace(name, create);
}

IInputDispatcher& GetDispatcher(const std::string& name) {
    const auto found = s_dispatcher.find(name);
    return found != s_dispatcher.end() ? *found->second : LoadDispatcher(name);
}

IInputDispatcher& LoadDispatcher(const std::string& name) {
    if (s_dispatcher.contains(name)) throw std::logic_error(name + " Dispatcher has exist!");
    // Registered before the lookup, so that these classes can be found by name even when no typed
    // call has named them.
    RegisterEventClasses<InputUIOnClickEvent, InputUILongPressEvent, InputUIOnScrollEvent, InputUIOnDragEvent,
                         InputUIOnBeginDragEvent, InputUIOnEndDragEvent>();
    const auto eventClass = s_eventClasses.find(name);
    if (eventClass == s_eventClasses.end()) throw std::invalid_argument(name + " is not IInputDispatcher subclass!");
    IInputDispatcher& dispatcher = *(s_dispatcher[name] = eventClass->second());
    // This is a copy, so callbacks added to this dispatcher later do not reach the shared list.
    dispatcher.m_OnAllEventDispatch = OnEveryEventDispatch;
    return dispatcher;
}

void RemoveDispatcher(const std::string& name) {
    // Its listeners go with it; the next use of the name makes a new dispatcher without them.
    s_dispatcher.erase(name);
}

void AddListener(const std::string& name, const std::string& key, IInputDispatcher::AnyHandle handle) {
    GetDispatcher(name).AddUntypedListener(key, std::move(handle));
}

void RemoveListener(const std::string& name, const std::string& key, const IInputDispatcher::AnyHandle& handle) {
    GetDispatcher(name).RemoveUntypedListener(key, handle);
}

void AddAllEventListener(const std::string& name, InputEventCallBack callback) {
    GetDispatcher(name).m_OnAllEventDispatch.push_back(std::move(callback));
}

void RemoveAllEventListener(const std::string& name, const InputEventCallBack& callback) {
    RemoveLast(GetDispatcher(name).m_OnAllEventDispatch, callback);
}

void Dispatch(const std::string& name, IInputEventBase& event) {
    if (!s_dispatcher.contains(name)) LoadDispatcher(name);
    // The copy keeps the dispatcher alive should a handler remove it.
    const auto dispatcher = s_dispatcher.at(name);
    dispatcher->Dispatch(event);
}

} // namespace game::InputManager
