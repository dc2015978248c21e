/*
 * Runs callbacks after a delay or at intervals, driven by the application's update signal. The
 * creating functions all end in `AddTimer`, which appends to one list that `Update` walks each
 * frame. Handles are shared pointers, so a caller may hold a timer that has already left the list;
 * `IsLive` tells the two apart. Removal only empties the slot, and `Update` drops empty slots
 * before its next walk.
 */
#include "core/Timer.h"

#include "core/ApplicationManager.h"
#include "engine/base/Console.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace game::Timer {
namespace {

/// In creation order. A removed timer leaves an empty slot until the next frame, so that callbacks may add and remove
/// timers while the list is walked by index.
std::vector<TimerHandle> s_timers;
unsigned s_unnamedTimers = 0;

bool IsLive(const TimerHandle& timer) {
    return timer && std::ranges::find(s_timers, timer) != s_timers.end();
}

// Overwrites the slot instead of erasing it, so that the positions of other timers do not shift
// during a walk. A timer that is no longer listed changes nothing.
void Remove(const TimerHandle& timer) {
    std::ranges::replace(s_timers, timer, nullptr);
}

// Returns copies of the handles, so callers can run callbacks that change the list while they go
// through the result.
std::vector<TimerHandle> Named(const std::string& name) {
    std::vector<TimerHandle> found;
    for (const TimerHandle& timer : s_timers)
        if (timer && timer->m_timerName == name) found.push_back(timer);
    return found;
}

void Call(const TimerEvent& timer) {
    if (timer.m_callBack) Guarded("Timer", timer.m_callBack);
}

void ReportMissing(const std::string& operation, const TimerHandle& timer) {
    Console::Error("Timer " + operation + " error: dont exist timer " + (timer ? "TimerEvent" : ""));
}

// The handle is taken by value. A reference into the list could dangle when the callback adds a
// timer, and `Remove` would empty it in the middle of its own search.
void Advance(TimerHandle timer) {
    timer->m_currentTimer += timer->m_isIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // A timer fires at most once a frame, and the surplus is dropped. With a space of 1 second and
    // 1.2 seconds gathered, it fires once and starts again from 0.
    if (timer->m_currentTimer < timer->m_timerSpace) return;

    Call(*timer);
    // Only positive counts are tallied. A count of 3 reaches 3 after the third call and the timer
    // is removed, while a negative count is never matched and repeats without end.
    if (timer->m_repeatCount > 0) ++timer->m_currentRepeat;
    if (timer->m_currentRepeat == timer->m_repeatCount)
        Remove(timer);
    else
        timer->m_currentTimer = 0;
}

void Update() {
    std::erase(s_timers, nullptr);
    // The size is read anew at each step, so a timer added by a callback is advanced in this same
    // frame.
    for (std::size_t i = 0; i < s_timers.size(); ++i)
        if (s_timers[i]) Advance(s_timers[i]);
}

} // namespace

// Call it once, since a second subscription would advance every timer twice a frame.
void Init() {
    ApplicationManager::s_OnApplicationUpdate.Add(Update);
}

TimerHandle AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, std::optional<std::string> timerName,
                     TimerCallBack callBack) {
    // Names are not checked for duplicates, and timers without one are numbered "1", "2" and so
    // on. A caller's own name may therefore coincide with a number given here.
    return s_timers.emplace_back(std::make_shared<TimerEvent>(TimerEvent{
        .m_timerName = timerName ? std::move(*timerName) : std::to_string(++s_unnamedTimers),
        .m_repeatCount = callBackCount,
        .m_isIgnoreTimeScale = isIgnoreTimeScale,
        .m_callBack = std::move(callBack),
        .m_timerSpace = spaceTime,
    }));
}

TimerHandle DelayCallBack(float delayTime, TimerCallBack callBack) {
    return DelayCallBack(delayTime, false, std::move(callBack));
}

TimerHandle DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack) {
    return AddTimer(delayTime, isIgnoreTimeScale, TimerEvent::kOnce, std::nullopt, std::move(callBack));
}

TimerHandle CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack) {
    return CallBackOfIntervalTimer(spaceTime, false, std::move(callBack));
}

TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, TimerCallBack callBack) {
    return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kForever, std::nullopt, std::move(callBack));
}

TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, std::string timerName,
                                    TimerCallBack callBack) {
    return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kForever, std::move(timerName), std::move(callBack));
}

// The type of the second argument picks the overload: 5 is a number of calls, while `true` means
// ignoring the time scale.
TimerHandle CallBackOfIntervalTimer(float spaceTime, int callBackCount, TimerCallBack callBack) {
    return CallBackOfIntervalTimer(spaceTime, false, callBackCount, std::move(callBack));
}

TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                    TimerCallBack callBack) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, std::nullopt, std::move(callBack));
}

TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount, std::string timerName,
                                    TimerCallBack callBack) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, std::move(timerName), std::move(callBack));
}

void DestroyTimer(TimerHandle timer, bool isCallBack) {
    if (!IsLive(timer)) return ReportMissing("DestroyTimer", timer);
    // The callback runs while the timer is still listed. If it removes the timer itself, the
    // removal below finds nothing to do.
    if (isCallBack) Call(*timer);
    Remove(timer);
}

void DestroyTimer(const std::string& timerName, bool isCallBack) {
    // Checked again for each timer, because the callback of an earlier one may have removed it,
    // which would otherwise be logged as an error. An unknown name does nothing.
    for (const TimerHandle& timer : Named(timerName))
        if (IsLive(timer)) DestroyTimer(timer, isCallBack);
}

void DestroyAllTimer(bool isCallBack) {
    // The handle is copied because a callback may add timers and make the list reallocate. Timers
    // added that way are called in turn and then removed with the rest.
    for (std::size_t i = 0; isCallBack && i < s_timers.size(); ++i)
        if (const TimerHandle timer = s_timers[i]) Call(*timer);
    std::ranges::fill(s_timers, nullptr);
}

// Restarts both the waiting time and the tally of calls. A timer that has run out cannot be
// revived this way, as it is no longer listed.
void ResetTimer(const TimerHandle& timer) {
    if (!IsLive(timer)) return ReportMissing("ResetTimer", timer);
    timer->m_currentRepeat = 0;
    timer->m_currentTimer = 0;
}

void ResetTimer(const std::string& timerName) {
    for (const TimerHandle& timer : Named(timerName)) ResetTimer(timer);
}

bool GetIsExistTimer(const std::string& timerName) {
    return !Named(timerName).empty();
}

// Of several timers with the same name, the one created first is returned. An unknown name throws,
// so ask `GetIsExistTimer` first when unsure.
TimerHandle GetTimer(const std::string& timerName) {
    const auto found = Named(timerName);
    if (found.empty()) throw std::out_of_range("Get Timer  Exception not find ->" + timerName + "<-");
    return found.front();
}

} // namespace game::Timer
