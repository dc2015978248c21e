#pragma once

// A local date and time of day, in the time zone of the device.

#include <string>

namespace game {

struct DateTime {
    int year = 1970;
    /// From 1.
    int month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    /// 0 is Sunday.
    int dayOfWeek = 4;
    /// From 1.
    int dayOfYear = 1;

    /// The zone's offset at that instant applies.
    static DateTime FromUnix(double seconds);

    int SecondOfDay() const { return (hour * 60 + minute) * 60 + second; }
    /// "2021/3/7"
    std::string DateText() const;
    /// "2021/3/7 9:05:00"
    std::string ToString() const;
};

} // namespace game
