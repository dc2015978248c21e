/*
 * Drains the SDL queue at each Poll and passes the events on to Input, Presence and Device. Window
 * points, counted from the top, become pixels counted from the bottom, by the scale that
 * MeasureScreen stored last. Mouse events are dropped while the game is away.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Presence.h"

namespace engine {
namespace {

/// By its place on the keyboard, so that WASD is the same four keys in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // SDL calls these "Return" and "Keypad Enter", which match no enumerator, so the lookup by
    // name below cannot find them.
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) return Key::Enter;
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    return ParseEnum<Key>(SDL_GetScancodeName(code));
}

} // namespace

WindowEvents::WindowEvents(SDL_Window& window) : m_window(window) {
    // Otherwise an input method would swallow the keys that steer.
    SDL_StopTextInput();
    // The first Poll converts its events before it measures, so the scale has to be known by now.
    MeasureScreen();
}

bool WindowEvents::Poll() {
    FollowTypingField();
    bool acted = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
        // This range of event types takes in keyboard, text and mouse events.
        acted = acted || (event.type >= SDL_KEYDOWN && event.type < SDL_JOYAXISMOTION) ||
                (event.type == SDL_WINDOWEVENT && event.window.event != SDL_WINDOWEVENT_MOVED);
    }
    MeasureScreen();
    return acted;
}

void WindowEvents::Handle(const SDL_Event& event) {
    using enum PointerInput::Kind;
    switch (event.type) {
    case SDL_QUIT: Device::RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT:
        m_composing = false;
        Input::Push(TextInput{TextInput::Kind::Commit, event.text.text});
        break;
    case SDL_TEXTEDITING:
        // Empty text means that nothing is being composed any more, so key presses count again.
        m_composing = event.edit.text[0] != '\0';
        Input::Push(TextInput{TextInput::Kind::Compose, event.edit.text});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || Presence::IsAway()) break;
        Input::Push(
            PointerInput{event.button.state == SDL_PRESSED ? Down : Up, ToScreen(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (!Presence::IsAway()) Input::Push(PointerInput{Move, ToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        if (Presence::IsAway()) break;
        Input::Push(PointerInput{.kind = Wheel,
                                 .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                 .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: m_focusLost = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_focusLost = m_minimised = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: m_minimised = false; break;
    default: return;
    }
    // Either cause is enough to be away. A window restored without focus stays away until the
    // focus arrives too; Presence ignores the repeated Leave.
    if (m_focusLost || m_minimised)
        Presence::Leave();
    else
        Presence::Return();
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // While text is composed, key presses belong to the input method. Releases still pass, or a
    // key pressed earlier would stay held.
    if (down && m_composing) return;
    // Pasting goes by the letter in the player's layout, not by the key's place. The V itself is
    // not pushed, and its later release is ignored because it was never held.
    if (down && m_typingField && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        Input::Push(TextInput{TextInput::Kind::Commit, Device::Clipboard()});
    else if (const auto key = KeyAt(event.keysym.scancode))
        Input::PushKey(*key, down);
}

void WindowEvents::MeasureScreen() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(&m_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(&m_window, &points.x, &points.y);
    Device::SetScreenSize(pixels);
    // 1600 pixels across 800 points give a scale of 2. The lower bound of 1 avoids a division by
    // zero for a window without size.
    m_pixelsPerPoint = Vec2(Device::ScreenSize()) / Vec2(glm::max(points, 1));
}

void WindowEvents::FollowTypingField() {
    const std::optional<Rect> field = Input::TypingField();
    // Only a change goes on to SDL, so text input is not restarted at every Poll.
    if (field == m_typingField) return;
    m_typingField = field;
    if (!field) {
        m_composing = false;
        SDL_StopTextInput();
        return;
    }
    // SDL wants the top left corner in points: on a screen 1000 pixels high at scale 2, a field
    // whose top edge is at 900 begins at (1000 - 900) / 2 = 50.
    const glm::ivec2 corner = Vec2(field->x, Device::ScreenSize().y - field->Max().y) / m_pixelsPerPoint;
    const glm::ivec2 size = field->Size() / m_pixelsPerPoint;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

Vec2 WindowEvents::ToScreen(int x, int y) const {
    // Scaling comes before the flip because the screen height is in pixels: at scale 2 and height
    // 1000, y = 100 becomes 1000 - 200 = 800.
    const Vec2 fromTop = Vec2(x, y) * m_pixelsPerPoint;
    return {fromTop.x, Device::ScreenSize().y - fromTop.y};
}

} // namespace engine
