/*
 * Tells UTC and local time from the device or, once Simulate has been called, from s_simulation,
 * which then moves only through Advance. Local time is UTC milliseconds with the zone offset
 * added, so the calendar conversions treat both alike and know no zone.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr int kFirstTmYear = 1900;

struct Simulation {
    std::int64_t start; ///< UTC milliseconds
    std::int64_t zoneOffset;
    double elapsed = 0; ///< seconds; kept apart so that fractions of a millisecond add up
};
std::optional<Simulation> s_simulation;

std::time_t WholeSeconds(std::int64_t milliseconds) {
    // Division truncates towards zero, so a negative remainder takes one more off: -1500 gives -1
    // - 1 = -2, and -2000 stays -2.
    return milliseconds / kSecond - (milliseconds % kSecond < 0);
}

std::tm Fields(std::int64_t milliseconds) {
    const std::time_t seconds = WholeSeconds(milliseconds);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

} // namespace

CalendarTime CalendarTime::FromMilliseconds(std::int64_t milliseconds) {
    const std::tm fields = Fields(milliseconds);
    // Since the seconds are rounded down, the milliseconds stay within 0 to 999: -1 gives
    // 23:59:59.999 on 31 December 1969.
    return {.year = fields.tm_year + kFirstTmYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>(milliseconds - WholeSeconds(milliseconds) * kSecond)};
}

std::optional<CalendarTime> CalendarTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // strptime returns null on a mismatch and otherwise the place where it stopped, so text left
    // over is refused as well.
    if (!end || *end) return std::nullopt;
    const CalendarTime time{
        fields.tm_year + kFirstTmYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
    // The 30th of February comes back as a day in March.
    if (FromMilliseconds(time.ToMilliseconds()) != time) return std::nullopt;
    return time;
}

std::int64_t CalendarTime::ToMilliseconds() const {
    // timegm carries fields that are out of range into the next larger one, which Parse relies on
    // to detect impossible dates.
    std::tm fields{second, minute, hour, day, month - 1, year - kFirstTmYear};
    return timegm(&fields) * kSecond + millisecond;
}

int CalendarTime::DayOfWeek() const {
    return Fields(ToMilliseconds()).tm_wday;
}

int CalendarTime::DayOfYear() const {
    return Fields(ToMilliseconds()).tm_yday + 1;
}

std::string CalendarTime::Format(const char* pattern) const {
    const std::tm fields = Fields(ToMilliseconds());
    char text[128];
    // strftime returns 0 when the result does not fit, which makes the string empty.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::int64_t Clock::UtcMilliseconds() {
    // Rounding the sum rather than each step keeps errors from adding up: three steps of 1/60 s
    // read 50 ms, not 3 * 17 = 51.
    if (s_simulation) return s_simulation->start + std::llround(s_simulation->elapsed * kSecond);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::ZoneOffset(std::int64_t utcMilliseconds) {
    if (s_simulation) return s_simulation->zoneOffset;
    const std::time_t seconds = WholeSeconds(utcMilliseconds);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields.tm_gmtoff * kSecond;
}

std::int64_t Clock::LocalMilliseconds() {
    const std::int64_t utc = UtcMilliseconds();
    return utc + ZoneOffset(utc);
}

CalendarTime Clock::LocalNow() {
    return CalendarTime::FromMilliseconds(LocalMilliseconds());
}

void Clock::Simulate(const CalendarTime& local, int zoneMinutes) {
    const std::int64_t offset = zoneMinutes * 60 * kSecond;
    // Local 10:00 at 480 minutes is stored as a start of 02:00 UTC, and LocalMilliseconds adds the
    // offset back. Elapsed time starts from 0 again.
    s_simulation = Simulation{local.ToMilliseconds() - offset, offset};
}

bool Clock::IsSimulated() {
    return s_simulation.has_value();
}

void Clock::Advance(double seconds) {
    if (s_simulation) s_simulation->elapsed += seconds;
}

} // namespace engine
