/*
 * Runs one frame as a fixed sequence of component steps, registered systems and end-of-frame work.
 * RunFrame, the deliveries and Clear each open a Bracket first, so its destructor closes it after
 * all they changed. Time moves before the rest of the frame because the fixed steps and the
 * scheduler read it.
 */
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

std::function<void()> s_open, s_close;

/// Closes even when what it wraps throws.
class Bracket {
public:
    Bracket() {
        if (s_open) Guarded("bracket", s_open);
    }
    Bracket(const Bracket&) = delete;
    Bracket& operator=(const Bracket&) = delete;
    ~Bracket() {
        if (s_close) Guarded("bracket", s_close);
    }
};

void Run(Phase phase) {
    // A system must not add another to its own phase from here: growing the vector would
    // invalidate the loop.
    for (const auto& system : s_systems[phase]) Guarded("system", system);
}

} // namespace

void AddSystem(Phase phase, std::function<void()> step) {
    s_systems[phase].push_back(std::move(step));
}

void SetBracket(std::function<void()> open, std::function<void()> close) {
    s_open = std::move(open);
    s_close = std::move(close);
}

void RunFrame(float seconds) {
    const Bracket bracket;
    Time::Advance(seconds);
    Lifecycle::RunStarts();
    Resources::Advance();
    Run(Phase::Input);

    // The remainder carries over: a scaled frame of 0.05 s gives two steps of 0.02 and leaves 0.01
    // for the next frame. At scale 0 nothing is added and no step runs.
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

    // Routines waiting for the frame's end run before the doomed objects are destroyed, and these
    // go before a scene load builds new ones.
    Scheduler::RunEndOfFrame();
    Lifecycle::DestroyDoomed();
    Guarded("scene load", Scenes::Advance);
    // What came alive at the frame's end, a freshly loaded scene above all, starts before the frame is drawn: its
    // first picture shows it filled in, not its markup's placeholders.
    Lifecycle::RunStarts();
    Run(Phase::EndOfFrame);
}

void DeliverFocus(bool focused) {
    const Bracket bracket;
    Lifecycle::DeliverFocus(focused);
}
void DeliverPause(bool paused) {
    const Bracket bracket;
    Lifecycle::DeliverPause(paused);
}
void DeliverQuit() {
    const Bracket bracket;
    Lifecycle::DeliverQuit();
}
void Clear() {
    const Bracket bracket;
    Lifecycle::DestroyTopLevel(true);
}

} // namespace engine::World
