#pragma once

// The loop. A frame runs the phases below in order; whoever owns the display decides when, and draws afterwards.

#include <functional>

namespace engine {

enum class Phase {
    Input,      ///< Pointer and key events, network answers.
    Physics,    ///< After the components' fixed step, as many times as fit the scaled frame time.
    Update,     ///< After the components' frame step, the delayed calls and the routines: tweens.
    Navigation, ///< Agents move.
    Animation,  ///< Animators and effects advance; the components' late frame step follows.
    Layout,     ///< The interface is laid out; the components' GUI step and the end-of-frame routines follow.
    EndOfFrame, ///< After the frame's destructions and scene load.
};

namespace World {

/// Systems of one phase run in the order they were added.
void AddSystem(Phase phase, std::function<void()> step);

void RunFrame(float seconds);

/// `open` runs before, and `close` after, every frame and every delivery below, so that the game can treat what one of
/// them changes as one step.
void SetBracket(std::function<void()> open, std::function<void()> close);

/// Each goes to every component that has come alive on an active object.
void DeliverFocus(bool focused);
void DeliverPause(bool paused);
void DeliverQuit();

/// Destroys every object at once, the kept ones too.
void Clear();

} // namespace World
} // namespace engine
