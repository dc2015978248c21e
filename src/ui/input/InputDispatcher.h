#pragma once

// Routes the events of one class: first to the handlers of the event's key, then to those that take every event of the
// class, then to the every-event callbacks. An exception is logged and ends only its own one of the three steps.

#include "core/events/Delegate.h"
#include "ui/LogFailure.h"
#include "ui/input/InputEvents.h"

#include <algorithm>
#include <map>

namespace game {

template <class T>
using InputEventHandle = Delegate<T&>;
using InputEventCallBack = Delegate<const std::string&, IInputEventBase&>;

class IInputDispatcher {
public:
    using AnyHandle = InputEventHandle<IInputEventBase>;

    virtual ~IInputDispatcher() = default;

    /// Throws for a handler that this dispatcher already has.
    virtual void AddUntypedListener(const std::string& key, AnyHandle handle) = 0;
    /// Throws for a handler that it does not have.
    virtual void RemoveUntypedListener(const std::string& key, const AnyHandle& handle) = 0;
    /// Throws for an event of another class.
    virtual void Dispatch(IInputEventBase& event) = 0;

    std::vector<InputEventCallBack> m_OnAllEventDispatch;
};

template <class T>
class InputDispatcher : public IInputDispatcher {
public:
    using Handle = InputEventHandle<T>;

    void AddListener(const std::string& key, Handle handle) { m_Listeners[key].push_back(std::move(handle)); }
    void RemoveListener(const std::string& key, const Handle& handle) {
        if (const auto found = m_Listeners.find(key); found != m_Listeners.end()) RemoveLast(found->second, handle);
    }

    void AddUntypedListener(const std::string& key, AnyHandle handle) override {
        if (FindWrapper(handle) != m_ListenerHash.end())
            throw std::invalid_argument("The handler is already listening, eventKey: ->" + key + "<-");
        const Handle wrapper = [handle](T& event) { handle(event); };
        m_ListenerHash.emplace_back(std::move(handle), wrapper);
        AddListener(key, wrapper);
    }

    void RemoveUntypedListener(const std::string& key, const AnyHandle& handle) override {
        const auto found = FindWrapper(handle);
        if (found == m_ListenerHash.end())
            throw std::out_of_range("RemoveListener Exception: dont find Listener Hash ! eventKey: ->" + key + "<-");
        RemoveListener(key, found->second);
        m_ListenerHash.erase(found);
    }

    void Dispatch(IInputEventBase& untyped) override {
        T& event = dynamic_cast<T&>(untyped);
        const std::string key = event.EventKey();
        if (const auto found = m_Listeners.find(key); found != m_Listeners.end()) CallChain(found->second, event);
        CallChain(OnEventDispatch, event);
        CallChain(m_OnAllEventDispatch, key, untyped);
    }

    std::vector<Handle> OnEventDispatch;

private:
    using Wrapped = std::pair<AnyHandle, Handle>;

    auto FindWrapper(const AnyHandle& handle) { return std::ranges::find(m_ListenerHash, handle, &Wrapped::first); }

    /// The chain is copied, since handlers may add and remove handlers.
    static void CallChain(const auto chain, auto&... arguments) {
        LogFailure("", [&] {
            for (const auto& handle : chain) handle(arguments...);
        });
    }

    std::map<std::string, std::vector<Handle>> m_Listeners;
    std::vector<Wrapped> m_ListenerHash;
};

} // namespace game
