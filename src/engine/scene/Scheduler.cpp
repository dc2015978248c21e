/*
 * Resumes waiting coroutines and makes delayed calls once the frame clock reaches their due time.
 * Resume publishes its task in s_running, and the Wait that the coroutine then awaits writes its
 * handle, kind and due time back into that task. Routines and calls may add or cancel entries
 * while a loop runs, so entries sit behind unique_ptr to keep their addresses, cancelling only
 * marks them, and erasing comes after the loop.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Console.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Frame times are floats, so six frames of 1/30 s fall a hair short of 0.2 s.
constexpr double kTolerance = 1e-5;

struct Task {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    // The innermost suspended coroutine, which differs from `routine` while that one awaits
    // another routine.
    std::coroutine_handle<> waiting;
    Wait::Kind wait = Wait::Kind::NextFrame;
    double due = 0;
    // The frame in which the wait began. IsDue refuses that frame, so even Seconds(0) waits for a
    // later one.
    int since = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || !owner; }
    bool IsDue() const {
        if (wait == Wait::Kind::EndOfFrame || since == Time::FrameCount()) return false;
        if (wait == Wait::Kind::RealSeconds) return Time::UnscaledNow() + kTolerance >= due;
        return wait == Wait::Kind::NextFrame || Time::PreciseNow() + kTolerance >= due;
    }
};

struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    /// 0 for a call that is made once.
    float period;
    std::function<void()> call;
};

std::vector<std::unique_ptr<Task>> s_tasks;
std::vector<std::unique_ptr<DelayedCall>> s_calls;
Task* s_running = nullptr;
long long s_lastId = 0;

void Resume(Task& task) {
    // A routine can start another, which is resumed inside it. The outer task must be current
    // again before its own next wait is written.
    Task* const outer = std::exchange(s_running, &task);
    task.waiting.resume();
    s_running = outer;
    if (!task.routine.Handle().done()) return;
    task.stopped = true;
    Guarded("routine", [&] { task.routine.await_resume(); });
}

template <class Predicate>
void ResumeWhere(Predicate isDue) {
    // The count is taken once, so tasks started by a resumed routine are not visited in this pass.
    for (std::size_t i = 0, count = s_tasks.size(); i < count; ++i)
        if (Task& task = *s_tasks[i]; !task.IsOver() && isDue(task)) Resume(task);
    std::erase_if(s_tasks, [](const auto& task) { return task->IsOver(); });
}

void MakeDueCalls() {
    for (std::size_t i = 0, count = s_calls.size(); i < count; ++i) {
        DelayedCall& delayed = *s_calls[i];
        if (!delayed.owner || Time::PreciseNow() + kTolerance < delayed.due) continue;
        // Counted from the old due time, not from now, to keep the rhythm: with period 0.1 and due
        // 1.0, a frame at 1.25 makes one call and moves due to 1.1, so later frames catch up. A
        // single call is marked over before it runs, so it can Invoke its own name anew.
        if (delayed.period > 0)
            delayed.due += delayed.period;
        else
            delayed.owner = nullptr;
        Guarded(delayed.name, delayed.call);
    }
    std::erase_if(s_calls, [](const auto& delayed) { return !delayed->owner; });
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    s_running->waiting = waiting;
    s_running->wait = kind;
    s_running->since = Time::FrameCount();
    s_running->due = (kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::PreciseNow()) + seconds;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    // Taken before the move, which leaves `routine` without a handle.
    const auto start = routine.Handle();
    Task& task =
        *s_tasks.emplace_back(std::make_unique<Task>(Task{RoutineId{++s_lastId}, &owner, std::move(routine), start}));
    // On an inactive owner the routine still runs to its first wait, and is then dropped as over.
    task.stopped = !owner.Owner().IsActive();
    owner.m_hasRoutines = true;
    Resume(task);
    return task.id;
}

void Scheduler::StopAll(Component& owner) {
    if (!std::exchange(owner.m_hasRoutines, false)) return;
    for (const auto& task : s_tasks)
        if (task->owner == &owner) task->stopped = true;
}

void Scheduler::RunDue() {
    MakeDueCalls();
    ResumeWhere([](const Task& task) { return task.IsDue(); });
}

void Scheduler::RunEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.wait == Wait::Kind::EndOfFrame; });
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    for (const auto& task : s_tasks)
        if (task->id == id) task->stopped = true;
}

void Component::StopAllRoutines() {
    Scheduler::StopAll(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    InvokeRepeating(std::move(name), delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float period, std::function<void()> call) {
    s_calls.push_back(std::make_unique<DelayedCall>(
        DelayedCall{this, std::move(name), Time::PreciseNow() + delay, period, std::move(call)}));
}

void Component::CancelInvoke(std::string_view name) {
    for (const auto& delayed : s_calls)
        if (delayed->owner == this && delayed->name == name) delayed->owner = nullptr;
}

void Component::CancelAllInvokes() {
    for (const auto& delayed : s_calls)
        if (delayed->owner == this) delayed->owner = nullptr;
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(s_calls,
                               [&](const auto& delayed) { return delayed->owner == this && delayed->name == name; });
}

} // namespace engine
