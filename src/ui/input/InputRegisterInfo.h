#pragma once

// A registration ties a control, an event key and a handler together. Connecting it registers the handler and hooks the
// control; disconnecting undoes both.

#include "engine/gui/Button.h"
#include "ui/input/Acceptors.h"
#include "ui/input/InputManager.h"

namespace game {

template <class Event>
class InputEventRegisterInfo {
public:
    InputEventRegisterInfo(const InputSource& source, InputEventHandle<Event> handle)
        : eventKey(Event::KeyOf(source)), callBack(std::move(handle)) {}
    virtual ~InputEventRegisterInfo() = default;

    virtual void AddListener() { InputManager::AddListener<Event>(eventKey, callBack); }
    virtual void RemoveListener() { InputManager::RemoveListener<Event>(eventKey, callBack); }

    const std::string eventKey;
    const InputEventHandle<Event> callBack;
};

/// A registration whose events come from one of a control's signals.
template <class Event, class Control, auto signal>
class InputControlRegisterInfo : public InputEventRegisterInfo<Event> {
public:
    using Hook = typename std::remove_reference_t<decltype(std::declval<Control&>().*signal)>::Callback;

    InputControlRegisterInfo(Control& control, const InputSource& source, InputEventHandle<Event> handle, Hook hook)
        : InputEventRegisterInfo<Event>(source, std::move(handle)), m_control(&control), m_hook(std::move(hook)) {}

    void AddListener() override {
        InputEventRegisterInfo<Event>::AddListener();
        (*m_control.*signal).Add(this, m_hook);
    }
    void RemoveListener() override {
        InputEventRegisterInfo<Event>::RemoveListener();
        if (m_control) (*m_control.*signal).Remove(this);
    }

private:
    Ref<Control> m_control;
    Hook m_hook;
};

/// A class of its own so that `UIBase` can declare it without this header.
class InputButtonClickRegisterInfo : public InputControlRegisterInfo<InputUIOnClickEvent, Button, &Button::clicked> {
public:
    using InputControlRegisterInfo::InputControlRegisterInfo;
};

using InputlongPressRegisterInfo =
    InputControlRegisterInfo<InputUILongPressEvent, LongPressAcceptor, &LongPressAcceptor::OnLongPress>;
using InputBeginDragRegisterInfo =
    InputControlRegisterInfo<InputUIOnBeginDragEvent, DragAcceptor, &DragAcceptor::m_OnBeginDrag>;
using InputDragRegisterInfo = InputControlRegisterInfo<InputUIOnDragEvent, DragAcceptor, &DragAcceptor::m_OnDrag>;
using InputEndDragRegisterInfo =
    InputControlRegisterInfo<InputUIOnEndDragEvent, DragAcceptor, &DragAcceptor::m_OnEndDrag>;
using InputScrollRegisterInfo = InputEventRegisterInfo<InputUIOnScrollEvent>;

} // namespace game
