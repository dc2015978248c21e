#include "engine/platform/Display.h"

#include "engine/anim/Tween.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Presence.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <chrono>
#include <fmt/format.h>
#include <malloc.h>
#include <thread>
#include <utility>

namespace engine::Display {
namespace {

using Timer = std::chrono::steady_clock;

constexpr glm::ivec2 kPortrait{720, 1280};
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr float kShareOfMonitor = 0.92f;
constexpr std::chrono::milliseconds kBackgroundRest{100};

// The window and its context last as long as the process: drivers do not survive being unloaded before the caches.
SDL_Window* s_window = nullptr;
bool s_hasContext = false;
bool s_visible = false;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// A software renderer frees megabytes after every frame. Were they handed back to the system each time, faulting
/// them in again would cost more than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
#endif
}

void CreateContext(glm::ivec2 size, Uint32 flags) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    s_window = SDL_CreateWindow(Device::kProductName.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, SDL_WINDOW_OPENGL | flags);
    if (!s_window || !SDL_GL_CreateContext(s_window)) Fail("OpenGL ES 3 is not available");
    s_hasContext = true;
    std::atexit([] {
        Renderer::Finish();
        s_hasContext = false;
    });
}

glm::ivec2 SizeThatFits() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kPortrait;
    const Vec2 fit = Vec2(room.w, room.h) * kShareOfMonitor / Vec2(kPortrait);
    return Vec2(kPortrait) * std::min(fit.x, fit.y);
}

void Present() {
    Renderer::DrawFrame();
    SDL_GL_SwapWindow(s_window);
}

/// Sleeps until `due`; while resting, the first event ends the wait, so that a touch is answered at once.
void WaitUntil(Timer::time_point due, bool resting) {
    if (!resting) {
        std::this_thread::sleep_until(due);
        return;
    }
    for (Timer::time_point now = Timer::now(); now < due; now = Timer::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()))) return;
    }
}

} // namespace

void OpenWindow(std::optional<glm::ivec2> size) {
    Font::Get(FontFace::Body);
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display to open a window on");
    // Left to itself, the library would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    CreateContext(size.value_or(SizeThatFits()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    s_visible = true;
    SDL_SetWindowMinimumSize(s_window, kSmallestWindow.x, kSmallestWindow.y);
    // The loop keeps the pace, so that the monitor's rate cannot change the game's.
    SDL_GL_SetSwapInterval(0);
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(s_window, &pixels.x, &pixels.y);
    Device::SetScreenSize(pixels);
}

bool HasWindow() {
    return s_visible;
}

void RunMainLoop() {
    if (!HasWindow()) OpenWindow();
    WindowEvents events(*s_window);
    FramePacer pacer;
    const ScreenRequests& requests = Device::Requests();
    Timer::time_point due = Timer::now(), previous = due - pacer.FrameLength(requests);
    std::string scene = Scenes::ActiveName();
    for (bool input = events.Poll(); !Device::IsQuitRequested(); input = events.Poll()) {
        if (Presence::IsAway()) {
            // The picture stands still, but is drawn again when the window is uncovered or resized.
            if (SDL_WaitEventTimeout(nullptr, kBackgroundRest.count()) && SDL_HasEvent(SDL_WINDOWEVENT)) {
                events.Poll();
                Present();
            }
            previous = Timer::now() - pacer.FrameLength(requests);
            continue;
        }
        const Timer::time_point now = Timer::now();
        const bool sceneChanged = std::exchange(scene, Scenes::ActiveName()) != Scenes::ActiveName();
        pacer.Note(now, input, sceneChanged || Tween::AnyEnding());
        // Woken early by a touch, the frame goes now.
        if (input) due = std::min(due, now);
        World::RunFrame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        Present();
        // A late frame is not made up for with hurried ones.
        due = std::max(due + pacer.FrameLength(requests), Timer::now());
        WaitUntil(due, pacer.IsResting(requests));
    }
    Presence::Close();
}

void RequireContext() {
    if (s_hasContext) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot draw without a window");
    CreateContext({1, 1}, SDL_WINDOW_HIDDEN);
}

bool HasContext() {
    return s_hasContext;
}

} // namespace engine::Display
