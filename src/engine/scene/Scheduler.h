#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps the waiting routines and the delayed calls of all components. Only the engine calls it.
class Scheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);
    /// Makes the delayed calls, then resumes the routines, whose time has come.
    static void RunDue();
    static void RunEndOfFrame();
};

} // namespace engine
