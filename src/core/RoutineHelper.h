#pragma once

// Runs actions after a delay, on a host that lives as long as the current scene. What still waits at a scene change is
// never called.

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace game {

class RoutineHelper : public Component {
public:
    static RoutineHelper& Instance();

    /// Calls the action after `delay` seconds of game time.
    void Invoke(std::function<void()> action, float delay);

private:
    static Routine DelayInvoke(std::function<void()> action, float delay);

    static inline Ref<RoutineHelper> s_instance;
};

} // namespace game
