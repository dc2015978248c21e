/*
 * Each touch is pushed into Input and followed by one frame, so that the world has handled it
 * before the next arrives. Names are looked up afresh on each call, and rectangles are in screen
 * pixels.
 */
#pragma once

// Builds a canvas from markup and touches it as a finger would.

#include "engine/gui/Gui.h"
#include "engine/platform/Input.h"
#include "engine/scene/Builder.h"
#include "engine/scene/World.h"

namespace engine::screen {

inline void Frames(int count = 1) {
    // The step is fixed at 1/60 s, so 60 frames make one second whatever the real time.
    for (int i = 0; i < count; ++i) World::RunFrame(1.f / 60);
}

inline Object& Show(const std::string& contents) {
    // Objects remember the nodes that they were built from.
    static std::vector<std::shared_ptr<Markup>> kept;
    // The list is static and only grows, so the markup outlives the canvas built from it. The
    // frame that follows gives the new objects one update before the caller touches them.
    kept.push_back(Markup::FromText("<canvas>" + contents + "</canvas>", "test"));
    Object& canvas = Builder::BuildTemplate(kept.back()->root, nullptr);
    Frames();
    return canvas;
}

template <class T>
T& Named(std::string_view name) {
    return Ref<Object>(Object::Find(name))->Require<T>();
}
inline Rect RectOf(std::string_view name) {
    return Named<Box>(name).ScreenRect();
}
inline Vec2 Middle(std::string_view name) {
    return RectOf(name).Center();
}

inline void Touch(PointerInput::Kind kind, Vec2 position, int finger = 0) {
    Input::Push(PointerInput{kind, position, finger});
    Frames();
}
inline void Down(Vec2 position, int finger = 0) {
    Touch(PointerInput::Kind::Down, position, finger);
}
inline void Up(Vec2 position, int finger = 0) {
    Touch(PointerInput::Kind::Up, position, finger);
}

inline void Tap(Vec2 position) {
    Down(position);
    Up(position);
}

/// Presses and moves, and leaves the finger down.
inline void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Down(from);
    // Starts at 1 because the press already stands at the start, and the last move lands on the
    // target: 100 px in 10 frames is 10 px a frame.
    for (int i = 1; i <= frames; ++i) Touch(PointerInput::Kind::Move, Mix(from, to, static_cast<float>(i) / frames));
}

inline void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Pull(from, to, frames);
    // Released right after the last move with no pause, so a scroll view still has speed to coast
    // with.
    Up(to);
}

} // namespace engine::screen
