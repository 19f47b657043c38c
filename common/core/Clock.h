// The PC clock as the program reads it: local date and time. Tests replace
// it to pin "today" and the century that completes two-digit years.
#pragma once

#include <functional>

namespace ldg {

struct LocalTime {
    int year = 0;   // four digits
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0; // 0-59
};

LocalTime currentLocalTime();
// An empty function restores the system clock.
void setClockForTesting(std::function<LocalTime()> clock);

} // namespace ldg
