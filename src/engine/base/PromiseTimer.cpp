/*
 * Turns conditions that are asked once per update into promises. Each wait records the clock and
 * the update count at its start, so its condition sees time relative to that moment. A wait leaves
 * the list before its promise settles, so a handler that calls back into the timer finds the list
 * up to date.
 */
#include "engine/base/PromiseTimer.h"

#include <algorithm>

namespace engine {

Promise<void> PromiseTimer::WaitFor(float seconds) {
    // Even a wait of 0 seconds stays pending until the next Update asks it.
    return WaitUntil([seconds](TimeData time) { return time.elapsedTime >= seconds; });
}

Promise<void> PromiseTimer::WaitUntil(Condition condition) {
    auto wait = std::make_shared<Wait>();
    wait->condition = std::move(condition);
    wait->startTime = m_time;
    wait->startUpdate = m_updates;
    m_waits.push_back(wait);
    return wait->promise;
}

Promise<void> PromiseTimer::WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)](TimeData time) { return !condition(time); });
}

void PromiseTimer::Finish(Wait& wait) {
    // Update walks a copy of the list, so erasing is not enough: the flag makes it skip a wait
    // that an earlier handler cancelled, whose promise would throw if settled twice.
    wait.finished = true;
    std::erase_if(m_waits, [&](const auto& each) { return each.get() == &wait; });
}

bool PromiseTimer::Cancel(const Promise<void>& promise) {
    const auto found = std::ranges::find_if(m_waits, [&](const auto& wait) { return wait->promise == promise; });
    if (found == m_waits.end()) return false;
    // Keeps the wait alive, as Finish may erase the last other reference to it.
    const std::shared_ptr<Wait> wait = *found;
    Finish(*wait);
    wait->promise.Reject(std::make_exception_ptr(PromiseCancelled()));
    return true;
}

void PromiseTimer::Update(float deltaTime) {
    m_time += deltaTime;
    ++m_updates;
    // A handler may make, resolve or cancel waits; each wait that was there at the start is asked once.
    for (const std::shared_ptr<Wait>& wait : std::vector(m_waits)) {
        if (wait->finished) continue;
        const TimeData time{m_time - wait->startTime, deltaTime, m_updates - wait->startUpdate};
        bool holds = false;
        try {
            holds = wait->condition(time);
        } catch (...) {
            Finish(*wait);
            wait->promise.Reject(std::current_exception());
            continue;
        }
        if (!holds) continue;
        Finish(*wait);
        wait->promise.Resolve();
    }
}

} // namespace engine
