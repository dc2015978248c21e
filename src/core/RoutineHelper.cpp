/*
 * Starts a separate coroutine for each action on a shared host component, which is made on demand
 * whenever none exists.
 */
#include "core/RoutineHelper.h"

#include "engine/scene/Object.h"

namespace game {

RoutineHelper& RoutineHelper::Instance() {
    if (!s_instance) s_instance = &Object::Create("RoutineHelper").Add<RoutineHelper>();
    return *s_instance;
}

void RoutineHelper::Invoke(std::function<void()> action, float delay) {
    StartRoutine(DelayInvoke(std::move(action), delay));
}

// Parameters are taken by value, because the coroutine outlives the call and references could
// dangle.
Routine RoutineHelper::DelayInvoke(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

} // namespace game
