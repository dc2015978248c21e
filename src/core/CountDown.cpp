/*
 * Works out a countdown's state on demand as the game clock minus `StartTime`, measured against
 * `CoolDownTime`. Methods that move the start go through `SetStart`, which changes the object and
 * the record together.
 */
#include "core/CountDown.h"

#include "core/persistence/RecordManager.h"
#include "engine/platform/Clock.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

std::function<std::int64_t()> s_clock;

} // namespace

CountDown::CountDown(std::string name, int startTime, int coolDownTime)
    : Name(std::move(name)), StartTime(startTime), CoolDownTime(coolDownTime) {}

void CountDown::SetClock(std::function<std::int64_t()> clock) {
    s_clock = std::move(clock);
}

int CountDown::GetTimeStamp() {
    return static_cast<int>(s_clock ? s_clock() : Clock::UtcMilliseconds() / 1000);
}

// Stays true once the first cycle has passed, although `GetCurrentTime` goes on counting through
// later cycles.
bool CountDown::IsTimeUp() const {
    return CoolDownTime <= 0 || GetTimeStamp() - StartTime >= CoolDownTime;
}

int CountDown::GetCoolDownCount() const {
    return CoolDownTime > 0 ? (GetTimeStamp() - StartTime) / CoolDownTime : 0;
}

int CountDown::GetCurrentTime() const {
    return CoolDownTime > 0 ? CoolDownTime - (GetTimeStamp() - StartTime) % CoolDownTime : 0;
}

std::string CountDown::GetCurrentTimeMS() const {
    const int left = GetCurrentTime();
    return fmt::format("{:02}:{:02}", left / kMinute, left % kMinute);
}

std::string CountDown::GetCurrentTimeHMS() const {
    const int left = GetCurrentTime();
    return fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute);
}

// Without `clearTime` the progress into the cycle is kept. With start 1000, length 300 and clock
// 1720, 180 seconds are left, so the new start is 1720 - 300 + 180 = 1600, which is 120 seconds
// into a first cycle.
void CountDown::RestarCurrentTime(bool clearTime) {
    SetStart(clearTime ? GetTimeStamp() : GetTimeStamp() - CoolDownTime + GetCurrentTime());
}

void CountDown::PlayEnd() {
    SetStart(GetTimeStamp() - StoredLength(Name));
}

// Counts back from the recorded start, not the member, and from the present time when no start is
// recorded. Each hour is 3600 seconds.
void CountDown::DelHouseTime(int house) {
    SetStart(RecordManager::GetIntRecord(kRecord, StartKey(Name), GetTimeStamp(), {.least = kNone}) - house * kHour);
}

// The start is untouched, so the time already elapsed is measured against the new length.
void CountDown::ResetCoolDownTime(int coolDownTime) {
    RecordManager::SaveRecord(kRecord, LengthKey(Name), coolDownTime);
    CoolDownTime = coolDownTime;
}

int CountDown::StoredStart(const std::string& name) {
    return RecordManager::GetIntRecord(kRecord, StartKey(name), kNone, {.least = kNone});
}

int CountDown::StoredLength(const std::string& name) {
    return RecordManager::GetIntRecord(kRecord, LengthKey(name), kNone, {.least = kNone});
}

void CountDown::SetStart(int startTime) {
    StartTime = startTime;
    RecordManager::SaveRecord(kRecord, StartKey(Name), StartTime);
}

} // namespace game
