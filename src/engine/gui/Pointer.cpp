/*
 * Turns raw pointer input into presses, clicks, drags and wheel turns for the objects on the
 * screen. `Dispatch` feeds each input to `Deliver`, which keeps one `Touch` per finger and runs it
 * through `Press`, `Move` and `Lift`. Targets are found by casting a point through the placed
 * interface and walking up the parents to the nearest running listener. The press and drag targets
 * are chosen when the finger goes down, and may be different objects.
 */
#include "engine/gui/Pointer.h"

#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/gui/Canvas.h"
#include "engine/platform/Input.h"

#include <map>

namespace engine {
namespace {

/// How far a finger may slip, in pixels, and still tap.
constexpr float kDragThreshold = 10;

/// One finger from going down to being lifted.
struct Touch {
    PointerEvent event;
    // Gets the up and click messages; forgotten when another object takes over with a drag.
    Ref<Object> pressed;
    Ref<Object> under; ///< The pressed object, until the finger leaves it.
    Ref<Object> dragged;
    bool isDragging = false;
};

// By finger. An entry lives from the press until the lift.
std::map<int, Touch> s_touches;

template <class Listener>
Listener* RunningListener(const Object& object) {
    for (const auto& component : object.Components())
        if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsRunning())
            return listener;
    return nullptr;
}

template <class Listener>
Object* NearestWith(Object* object) {
    while (object && !RunningListener<Listener>(*object)) object = object->Parent();
    return object;
}

template <class Listener>
void SendToAll(Object& target, void (Listener::*message)(const PointerEvent&), const PointerEvent& event) {
    // By index: a listener may add components.
    for (size_t i = 0; i < target.Components().size(); ++i) {
        Component& component = *target.Components()[i];
        if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsRunning())
            Guarded("a touch", [&] { (listener->*message)(event); });
    }
}

bool IsHit(const PlacedObject& placed, Vec2 point) {
    // A point outside the clip misses even if it lies within the box.
    if (!placed.box || (placed.clip && !placed.clip->Contains(point))) return false;
    // Tested in the box's own space, so scaled or turned boxes work too. A transform that can't be
    // undone gives no hit.
    const std::optional<Vec2> local = Unapply(placed.toScreen, point);
    if (!local || !placed.box->LocalRect().Contains(*local)) return false;
    // A box that neither blocks nor listens lets the point through to what lies behind it.
    return placed.box->blocks || RunningListener<PointerListener>(*placed.object) ||
           RunningListener<DragListener>(*placed.object);
}

Object* Foremost(Vec2 point) {
    const std::vector<Object*> hits = Pointer::RayCast(point);
    return hits.empty() ? nullptr : hits.front();
}

/// Tells the object, if there still is one, and forgets it.
void SendLast(Ref<Object>& object, void (PointerListener::*message)(const PointerEvent&), const PointerEvent& event) {
    // Forgotten before the message goes out, so the same touch can't tell it twice.
    if (const Ref<Object> target = std::exchange(object, nullptr)) Pointer::Send(*target, message, event);
}

Touch Press(Vec2 position) {
    Object* hit = Foremost(position);
    // Raised before the press is delivered, and with null when nothing was hit.
    Guarded("a touch", [&] { Pointer::Pressed()(hit); });
    Object* pressed = NearestWith<PointerListener>(hit);
    const Touch touch{{position, Vec2(0), position}, pressed, pressed, NearestWith<DragListener>(hit)};
    if (pressed) Pointer::Send(*pressed, &PointerListener::OnPointerDown, touch.event);
    return touch;
}

bool StartsDrag(const Touch& touch) {
    const DragListener* listener = RunningListener<DragListener>(*touch.dragged);
    // Measured from where the finger came down, not from its last position, so slow slips add up:
    // (6, 8) away is 10 and starts a drag.
    return (listener && listener->DragsAtOnce()) ||
           Distance(touch.event.position, touch.event.pressPosition) >= kDragThreshold;
}

void Move(Touch& touch, Vec2 position) {
    if (position == touch.event.position) return;
    touch.event.delta = position - std::exchange(touch.event.position, position);
    // The exit is sent once; coming back does not restore `under`.
    if (touch.under && touch.under != Pointer::PressTarget(position))
        SendLast(touch.under, &PointerListener::OnPointerExit, touch.event);
    if (!touch.dragged) return;
    if (!touch.isDragging && StartsDrag(touch)) {
        touch.isDragging = true;
        // The slips that led here count as one movement, so that its direction can be trusted.
        touch.event.delta = position - touch.event.pressPosition;
        Pointer::Send(*touch.dragged, &DragListener::OnBeginDrag, touch.event);
        // A button inside a scroll view is let go here, so lifting the finger can't click it. If
        // one object does both, it stays pressed until the lift.
        if (touch.pressed != touch.dragged) SendLast(touch.pressed, &PointerListener::OnPointerUp, touch.event);
    }
    if (touch.isDragging) Pointer::Send(*touch.dragged, &DragListener::OnDrag, touch.event);
}

void Lift(Touch touch, bool mayClick) {
    // Decided before any message is sent, since a handler for the release may move or remove
    // things. A click needs the finger to lift over the object that it pressed.
    const bool clicks = mayClick && touch.pressed && touch.pressed == Pointer::PressTarget(touch.event.position);
    if (touch.pressed) Pointer::Send(*touch.pressed, &PointerListener::OnPointerUp, touch.event);
    if (clicks) SendLast(touch.pressed, &PointerListener::OnPointerClick, touch.event);
    if (touch.isDragging && touch.dragged) Pointer::Send(*touch.dragged, &DragListener::OnEndDrag, touch.event);
    SendLast(touch.under, &PointerListener::OnPointerExit, touch.event);
}

void TurnWheel(const PointerInput& input) {
    // Bubbles up from the foremost object until a listener accepts the turn.
    for (const Object* object = Foremost(input.position); object; object = object->Parent())
        if (auto* listener = object->Get<WheelListener>(); listener && listener->OnWheel(input.wheel.y)) return;
}

void Deliver(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    if (input.kind == Kind::Wheel) return TurnWheel(input);
    if (const auto held = s_touches.find(input.finger); held != s_touches.end()) {
        // A lift may come at a new position, so it is first handled as a movement.
        if (input.kind == Kind::Move || input.kind == Kind::Up) Move(held->second, input.position);
        // Taken out of the map before the messages go out. Anything but a proper lift, such as a
        // second press by a finger still held, ends the touch without a click.
        if (input.kind != Kind::Move) Lift(s_touches.extract(held).mapped(), input.kind == Kind::Up);
    }
    if (input.kind == Kind::Down) s_touches[input.finger] = Press(input.position);
}

} // namespace

std::vector<Object*> Pointer::RayCast(Vec2 screenPoint) {
    std::vector<Object*> hits;
    for (const PlacedObject& placed : PlaceInterface())
        if (IsHit(placed, screenPoint)) hits.push_back(placed.object);
    // Placed in drawing order, so reversing puts the foremost first, as `Foremost` expects.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Object* Pointer::PressTarget(Vec2 screenPoint) {
    return NearestWith<PointerListener>(Foremost(screenPoint));
}

bool Pointer::ListensForPresses(const Object& object) {
    return RunningListener<PointerListener>(object) != nullptr;
}

void Pointer::Send(Object& target, void (PointerListener::*message)(const PointerEvent&), const PointerEvent& event) {
    SendToAll(target, message, event);
}

void Pointer::Send(Object& target, void (DragListener::*message)(const PointerEvent&), const PointerEvent& event) {
    SendToAll(target, message, event);
}

Signal<Object*>& Pointer::Pressed() {
    static Signal<Object*> pressed;
    return pressed;
}

void Pointer::Dispatch() {
    for (const PointerInput& input : Input::PointerEvents()) Guarded("a touch", [&] { Deliver(input); });
}

} // namespace engine
