#pragma once

// Turns what happens to the desktop window into what a phone would report: touches, keys, typing, going to the
// background and coming back.

#include "engine/base/Math.h"

#include <SDL.h>
#include <optional>

namespace engine {

class WindowEvents {
public:
    explicit WindowEvents(SDL_Window& window);

    /// Handles all that has happened since the last call; true if the player did anything.
    bool Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void MeasureScreen();
    void FollowTypingField();
    Vec2 ToScreen(int x, int y) const;

    SDL_Window& m_window;
    Vec2 m_pixelsPerPoint{1};
    std::optional<Rect> m_typingField;
    bool m_composing = false;
    bool m_focusLost = false;
    bool m_minimised = false;
};

} // namespace engine
