#pragma once

// One-shot and repeating callbacks driven by frames. A timer fires in the first frame in which its interval is reached,
// at most once a frame. Timers count game time unless they ask to ignore the time scale, and all of them are dropped at
// a scene change.

#include "core/Game.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

using TimerCallBack = std::function<void()>;

struct TimerEvent {
    static constexpr int kOnce = 0;
    static constexpr int kForever = -1;

    std::string m_timerName;
    int m_repeatCount = kOnce; ///< `kOnce`, `kForever` or a number of firings.
    int m_currentRepeat = 0;
    bool m_isIgnoreTimeScale = false;
    TimerCallBack m_callBack;
    float m_timerSpace = 0;   ///< Seconds between firings.
    float m_currentTimer = 0; ///< Seconds since the start or the last firing.
};

using TimerHandle = std::shared_ptr<TimerEvent>;

namespace Timer {

/// Subscribes the timers to the application's frames.
void Init();

TimerHandle AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, std::optional<std::string> timerName,
                     TimerCallBack callBack);

TimerHandle DelayCallBack(float delayTime, TimerCallBack callBack);
TimerHandle DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack);

/// Fires until it is destroyed.
TimerHandle CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack);
TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, TimerCallBack callBack);
TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, std::string timerName,
                                    TimerCallBack callBack);
/// Fires `callBackCount` times.
TimerHandle CallBackOfIntervalTimer(float spaceTime, int callBackCount, TimerCallBack callBack);
TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, TimerCallBack callBack);
TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, std::string timerName,
                                    TimerCallBack callBack);

/// With `isCallBack` each timer is called once before it goes.
void DestroyTimer(TimerHandle timer, bool isCallBack = false);
void DestroyTimer(const std::string& timerName, bool isCallBack = false);
void DestroyAllTimer(bool isCallBack = false);

/// Restarts the interval and the count of firings.
void ResetTimer(const TimerHandle& timer);
void ResetTimer(const std::string& timerName);

bool GetIsExistTimer(const std::string& timerName);
/// The oldest live timer of that name; throws when there is none.
TimerHandle GetTimer(const std::string& timerName);

} // namespace Timer
} // namespace game
