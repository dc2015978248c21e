#include "engine/scene/World.h"

#include "engine/base/Console.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

#include <map>

namespace engine::World {
namespace {

std::map<Phase, std::vector<std::function<void()>>> s_systems;
float s_unsimulated = 0;

void Run(Phase phase) {
    for (const auto& system : s_systems[phase]) Guarded("system", system);
}

} // namespace

void AddSystem(Phase phase, std::function<void()> step) {
    s_systems[phase].push_back(std::move(step));
}

void RunFrame(float seconds) {
    Time::Advance(seconds);
    Lifecycle::RunStarts();
    Resources::Advance();
    Run(Phase::Input);

    for (s_unsimulated += Time::Delta(); s_unsimulated >= Time::kFixedStep; s_unsimulated -= Time::kFixedStep) {
        Lifecycle::RunFixedSteps();
        Run(Phase::Physics);
    }

    Lifecycle::RunFrameSteps();
    Scheduler::RunDue();
    Run(Phase::Update);
    Run(Phase::Navigation);
    Run(Phase::Animation);
    Lifecycle::RunLateFrameSteps();
    Run(Phase::Layout);
    Lifecycle::RunGuiSteps();

    Scheduler::RunEndOfFrame();
    Lifecycle::DestroyDoomed();
    Guarded("scene load", Scenes::Advance);
    Run(Phase::EndOfFrame);
}

void DeliverFocus(bool focused) {
    Lifecycle::DeliverFocus(focused);
}
void DeliverPause(bool paused) {
    Lifecycle::DeliverPause(paused);
}
void DeliverQuit() {
    Lifecycle::DeliverQuit();
}
void Clear() {
    Lifecycle::DestroyTopLevel(true);
}

} // namespace engine::World
