/*
 * Carries a control's report to the handlers through the dispatcher rather than by a direct call.
 * A registration holds the handler and, except for scrolling, a hook; once connected, the
 * control's signal runs the hook, which calls the matching Dispatch function, and Send fills a
 * pooled event and gives it to InputManager, where the handlers are found by key. Other handlers
 * registered under the same key therefore hear the event as well.
 */
#include "ui/input/InputUIEventProxy.h"

#include "ui/input/HeapObjectPool.h"

namespace game {
namespace {

/// `fill` sets the fields that only this class of event has.
template <class Event, class Fill>
void Send(const InputSource& source, Fill fill) {
    if (!IInputProxyBase::IsActive) return;
    // The event is out of the pool while it is dispatched, so a handler that causes another event
    // of the same class gets a different object.
    std::unique_ptr<Event> event = HeapObjectPool<Event>::GetObject();
    // A reused event still caches the key of its last source; without this it would be routed
    // there again.
    event->Reset();
    // Has to come before Dispatch, which builds the key from these fields: Shop, Buy and 3 with a
    // click give Shop.Buy.3.Click.
    static_cast<InputSource&>(*event) = source;
    fill(*event);
    InputManager::Dispatch(*event);
    // From here the object may be refilled for a later event, so handlers must not keep a
    // reference to it.
    HeapObjectPool<Event>::PutObject(std::move(event));
}

template <class Event>
void SendDrag(const InputSource& source, const PointerEvent& pointer) {
    Send<Event>(source, [&](Event& event) {
        event.m_dragPosition = pointer.position;
        event.m_delta = pointer.delta;
    });
}

} // namespace

std::unique_ptr<InputButtonClickRegisterInfo>
InputUIEventProxy::GetOnClickListener(Button& button, const InputSource& source,
                                      InputEventHandle<InputUIOnClickEvent> handle) {
    // bind_front stores its own copy of source, so the hook does not depend on the caller's
    // object.
    return std::make_unique<InputButtonClickRegisterInfo>(button, source, std::move(handle),
                                                          std::bind_front(DispatchOnClickEvent, source));
}

std::unique_ptr<InputlongPressRegisterInfo>
InputUIEventProxy::GetLongPressListener(LongPressAcceptor& acceptor, const InputSource& source,
                                        InputEventHandle<InputUILongPressEvent> handle) {
    return std::make_unique<InputlongPressRegisterInfo>(acceptor, source, std::move(handle),
                                                        std::bind_front(DispatchLongPressEvent, source));
}

std::unique_ptr<InputBeginDragRegisterInfo>
InputUIEventProxy::GetOnBeginDragListener(DragAcceptor& acceptor, const InputSource& source,
                                          InputEventHandle<InputUIOnBeginDragEvent> handle) {
    return std::make_unique<InputBeginDragRegisterInfo>(acceptor, source, std::move(handle),
                                                        std::bind_front(DispatchBeginDragEvent, source));
}

std::unique_ptr<InputDragRegisterInfo>
InputUIEventProxy::GetOnDragListener(DragAcceptor& acceptor, const InputSource& source,
                                     InputEventHandle<InputUIOnDragEvent> handle) {
    return std::make_unique<InputDragRegisterInfo>(acceptor, source, std::move(handle),
                                                   std::bind_front(DispatchDragEvent, source));
}

std::unique_ptr<InputEndDragRegisterInfo>
InputUIEventProxy::GetOnEndDragListener(DragAcceptor& acceptor, const InputSource& source,
                                        InputEventHandle<InputUIOnEndDragEvent> handle) {
    return std::make_unique<InputEndDragRegisterInfo>(acceptor, source, std::move(handle),
                                                      std::bind_front(DispatchEndDragEvent, source));
}

std::unique_ptr<InputScrollRegisterInfo>
InputUIEventProxy::GetOnScrollListener(const InputSource& source, InputEventHandle<InputUIOnScrollEvent> handle) {
    auto record = std::make_unique<InputScrollRegisterInfo>(source, std::move(handle));
    // Only the handler is registered, as there is no control to hook; a second AddListener would
    // make it run twice per event.
    record->AddListener();
    return record;
}

void InputUIEventProxy::DispatchOnClickEvent(const InputSource& source) {
    Send<InputUIOnClickEvent>(source, [](auto&) {});
}

void InputUIEventProxy::DispatchLongPressEvent(const InputSource& source, InputUIEventType type) {
    // The key ends in LongPress for all three phases, so one handler gets them all and has to look
    // at m_type.
    Send<InputUILongPressEvent>(source, [type](auto& event) { event.m_type = type; });
}

void InputUIEventProxy::DispatchScrollEvent(const InputSource& source, Vec2 position) {
    Send<InputUIOnScrollEvent>(source, [position](auto& event) { event.m_pos = position; });
}

void InputUIEventProxy::DispatchBeginDragEvent(const InputSource& source, const PointerEvent& pointer) {
    SendDrag<InputUIOnBeginDragEvent>(source, pointer);
}

void InputUIEventProxy::DispatchDragEvent(const InputSource& source, const PointerEvent& pointer) {
    SendDrag<InputUIOnDragEvent>(source, pointer);
}

void InputUIEventProxy::DispatchEndDragEvent(const InputSource& source, const PointerEvent& pointer) {
    SendDrag<InputUIOnEndDragEvent>(source, pointer);
}

} // namespace game
