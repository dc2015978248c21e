#pragma once

// How components hear the finger. A touch lands on the foremost box that takes touches and goes up its parents to the
// first object with an enabled listener; every enabled listener of that object hears it.

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

#include <vector>

namespace engine {

class Object;

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last event.
    Vec2 pressPosition{0};
};

class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: the finger was lifted, anywhere, or began to drag another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger has left the object that it pressed, by moving off it or by being lifted.
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragListener {
public:
    virtual ~DragListener() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Otherwise a drag begins only once the finger has moved too far for a tap.
    virtual bool DragsAtOnce() const { return false; }
};

class WheelListener {
public:
    virtual ~WheelListener() = default;
    /// Up is positive. Returns false to leave the turn to an object further out.
    virtual bool OnWheel(float notches) = 0;
};

namespace Pointer {

/// Every object under the point that takes touches, foremost first.
std::vector<Object*> RayCast(Vec2 screenPoint);
/// The object that a press at the point would reach, if any.
Object* PressTarget(Vec2 screenPoint);
bool ListensForPresses(const Object& object);

/// Hands an event to every enabled listener of the object.
void Send(Object& target, void (PointerListener::*message)(const PointerEvent&), const PointerEvent& event);
void Send(Object& target, void (DragListener::*message)(const PointerEvent&), const PointerEvent& event);

/// Raised at every press, before its listeners, with the object that it landed on or null.
Signal<Object*>& Pressed();

/// Delivers this frame's input. The loop calls it.
void Dispatch();

} // namespace Pointer
} // namespace engine
