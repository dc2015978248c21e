#pragma once

// Keys, touches and typing. The display, a test or a tool pushes events at any time; the next frame takes them all.

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

// clang-format off
/// `Escape` is also a phone's back key.
BOOST_DEFINE_ENUM_CLASS(Key, Escape, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)
// clang-format on

struct PointerInput {
    /// `Cancel` ends a touch without a click.
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    Vec2 position{0}; ///< screen pixels from the bottom left corner
    int finger = 0;   ///< the mouse is finger 0
    Vec2 wheel{0};    ///< notches; up and right are positive
};

struct TextInput {
    /// `Commit` inserts the text; `Compose` replaces the input method's unfinished text; `Edit` is a key, repeats too.
    enum class Kind { Commit, Compose, Edit };

    Kind kind = Kind::Commit;
    std::string text;
    Key key = Key::Enter;
};

namespace Input {

/// Whether the key went down, is down, or came up in this frame.
bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);

/// This frame's events, oldest first.
std::span<const PointerInput> PointerEvents();
std::span<const TextInput> TextEvents();
/// Where the last event put the pointer, and whether it went down, is down, or came up in this frame.
Vec2 PointerPosition();
bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();

/// Turns the keyboard and the input method to a field with that place on the screen, in pixels.
void BeginTyping(const Rect& field);
void EndTyping();
std::optional<Rect> TypingField();

void Push(const PointerInput& event);
void Push(const TextInput& event);
/// While a field is being typed in, a key going down also arrives as an `Edit` event.
void PushKey(Key key, bool down);
/// Lets go of every key and cancels every touch, as when the window loses focus.
void ReleaseAll();

/// Makes what was pushed this frame's input. The loop calls it first in each frame.
void BeginFrame();

} // namespace Input
} // namespace engine
