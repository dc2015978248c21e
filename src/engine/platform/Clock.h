#pragma once

// The device's wall clock and its time zone. Tests and the play-test tool replace it with a simulated clock, which
// moves with the frames and never by itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment as a calendar shows it, in no particular zone.
struct CalendarTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    /// From milliseconds since 1970-01-01 00:00.
    static CalendarTime FromMilliseconds(std::int64_t milliseconds);
    /// From "2026-12-18T10:00:00"; nothing for any other form or an impossible date.
    static std::optional<CalendarTime> Parse(std::string_view text);

    std::int64_t ToMilliseconds() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// 1 is the first of January.
    int DayOfYear() const;
    /// With the conversions of `strftime`.
    std::string Format(const char* pattern) const;

    bool operator==(const CalendarTime&) const = default;
};

namespace Clock {

/// Milliseconds since 1970-01-01 00:00 UTC.
std::int64_t UtcMilliseconds();
/// How far the local zone is ahead of UTC at that moment, in milliseconds.
std::int64_t ZoneOffset(std::int64_t utcMilliseconds);
/// Milliseconds since 1970-01-01 00:00 on the local calendar.
std::int64_t LocalMilliseconds();
CalendarTime LocalNow();

/// Stops following the device: it is now `local`, in a zone that many minutes ahead of UTC.
void Simulate(const CalendarTime& local, int zoneMinutes = 8 * 60);
bool IsSimulated();
/// Moves a simulated clock, also backwards; the real one is left alone.
void Advance(double seconds);

} // namespace Clock
} // namespace engine
