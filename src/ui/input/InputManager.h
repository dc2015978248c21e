#pragma once

// Keeps one dispatcher for each class of input event, under the class's name, and makes it on first use.

#include "core/TypeName.h"
#include "ui/input/InputDispatcher.h"

namespace game::InputManager {

/// Given to each dispatcher as it is made; those that exist already keep what they have.
inline std::vector<InputEventCallBack> OnEveryEventDispatch;

/// Starts the polling for operation events.
void Init();

using DispatcherFactory = std::shared_ptr<IInputDispatcher> (*)();
void RegisterEventClass(const std::string& name, DispatcherFactory create);
/// Lets a class of events be found by its name, and returns that. The interface's events are known from the start.
template <class T>
std::string RegisterEventClass() {
    std::string name = TypeName(typeid(T));
    RegisterEventClass(name,
                       []() -> std::shared_ptr<IInputDispatcher> { return std::make_shared<InputDispatcher<T>>(); });
    return name;
}

/// Both throw when the name is no event class; loading also when the dispatcher exists.
IInputDispatcher& GetDispatcher(const std::string& name);
IInputDispatcher& LoadDispatcher(const std::string& name);
void RemoveDispatcher(const std::string& name);

void AddListener(const std::string& name, const std::string& key, IInputDispatcher::AnyHandle handle);
void RemoveListener(const std::string& name, const std::string& key, const IInputDispatcher::AnyHandle& handle);
void AddAllEventListener(const std::string& name, InputEventCallBack callback);
void RemoveAllEventListener(const std::string& name, const InputEventCallBack& callback);
void Dispatch(const std::string& name, IInputEventBase& event);

template <class T>
InputDispatcher<T>& GetDispatcher() {
    return static_cast<InputDispatcher<T>&>(GetDispatcher(RegisterEventClass<T>()));
}
template <class T>
InputDispatcher<T>& LoadDispatcher() {
    return GetDispatcher<T>();
}
template <class T>
void RemoveDispatcher() {
    RemoveDispatcher(TypeName(typeid(T)));
}
template <class T>
void UnLoadDispatcher() {
    RemoveDispatcher<T>();
}

template <class T>
void AddListener(const std::string& key, InputEventHandle<T> handle) {
    GetDispatcher<T>().AddListener(key, std::move(handle));
}
template <class T>
void RemoveListener(const std::string& key, const InputEventHandle<T>& handle) {
    GetDispatcher<T>().RemoveListener(key, handle);
}
/// The key is the name of the class.
template <class T>
void AddListener(InputEventHandle<T> handle) {
    AddListener<T>(TypeName(typeid(T)), std::move(handle));
}
template <class T>
void RemoveListener(const InputEventHandle<T>& handle) {
    RemoveListener<T>(TypeName(typeid(T)), handle);
}

template <class T>
void AddAllEventListener(InputEventHandle<T> handle) {
    GetDispatcher<T>().OnEventDispatch.push_back(std::move(handle));
}
template <class T>
void RemoveAllEventListener(const InputEventHandle<T>& handle) {
    RemoveLast(GetDispatcher<T>().OnEventDispatch, handle);
}
template <class T>
void Dispatch(T& event) {
    Dispatch(RegisterEventClass<T>(), event);
}

} // namespace game::InputManager
