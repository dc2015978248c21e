#pragma once

// A named wall-clock timer that survives restarts. It does not tick: it is a start and a cycle length in the record
// "CountDownTimer", and every answer is worked out from the game clock. Once a cycle has passed the next one begins.

#include "core/Game.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class CountDown {
public:
    CountDown(std::string name, int startTime, int coolDownTime);

    /// Sets the source of the game clock, in Unix seconds. Until then it is the device's clock.
    static void SetClock(std::function<std::int64_t()> clock);
    static int GetTimeStamp();

    bool IsTimeUp() const;
    /// Whole cycles since the start.
    int GetCoolDownCount() const;
    /// Seconds left in the current cycle; the full length again at a cycle's boundary.
    int GetCurrentTime() const;
    /// "04:59"
    std::string GetCurrentTimeMS() const;
    /// "02:05:09"
    std::string GetCurrentTimeHMS() const;

    /// Drops the elapsed cycles, and with `clearTime` the progress into the current one too.
    void RestarCurrentTime(bool clearTime);
    /// Makes the countdown up at once.
    void PlayEnd();
    /// Moves the start that many hours earlier.
    void DelHouseTime(int house);
    void ResetCoolDownTime(int coolDownTime);

    static constexpr const char* kRecord = "CountDownTimer";
    /// Stored under either key, it means that there is no such countdown.
    static constexpr int kNone = -1;
    static std::string StartKey(const std::string& name) { return "StartTime_" + name; }
    static std::string LengthKey(const std::string& name) { return "CoolDownTime_" + name; }
    /// The stored start and length; `kNone` when absent, or when damage left a value below it.
    static int StoredStart(const std::string& name);
    static int StoredLength(const std::string& name);

    std::string Name;
    int StartTime;    ///< Game-clock seconds.
    int CoolDownTime; ///< Seconds. A countdown of length 0 is always up.

private:
    void SetStart(int startTime);
};

} // namespace game
