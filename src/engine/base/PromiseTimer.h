#pragma once

// Promises that resolve as time passes. Whoever owns the timer advances it with `Update`, once a frame; each wait
// checks its condition then, in the order the waits were made.

#include "engine/base/Promise.h"

namespace engine {

/// What a wait's condition sees: seconds since the wait began, the last update's seconds, and updates since.
struct TimeData {
    float elapsedTime = 0;
    float deltaTime = 0;
    int elapsedUpdates = 0;
};

class PromiseTimer {
public:
    using Condition = std::function<bool(TimeData)>;

    /// Resolves at the first update at which at least that many seconds have passed.
    Promise<void> WaitFor(float seconds);
    /// Resolves at the first update at which the condition holds; a condition that throws rejects it.
    Promise<void> WaitUntil(Condition condition);
    /// Resolves at the first update at which the condition no longer holds.
    Promise<void> WaitWhile(Condition condition);
    /// Rejects a wait of this timer with `PromiseCancelled`; false when it is not waiting here.
    bool Cancel(const Promise<void>& wait);

    void Update(float deltaTime);

private:
    struct Wait {
        Condition condition;
        float startTime = 0;
        int startUpdate = 0;
        Promise<void> promise;
        bool finished = false;
    };

    void Finish(Wait& wait);

    std::vector<std::shared_ptr<Wait>> m_waits;
    float m_time = 0;
    int m_updates = 0;
};

} // namespace engine
