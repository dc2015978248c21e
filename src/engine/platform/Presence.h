#pragma once

// Going to the background, coming back and closing, as the game hears of them. Each is delivered once, however often
// the window system repeats itself.

namespace engine::Presence {

/// Delivers focus loss and pause, lets go of keys and touches, and saves the preferences.
void Leave();
/// Delivers focus and the end of the pause. Without a `Leave` before it, it is no return.
void Return();
bool IsAway();
/// Delivers pause, unless the game is already paused, then quit, and saves the preferences.
void Close();

} // namespace engine::Presence
