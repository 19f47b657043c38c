/*
 * Gives the local time, from the replacement function when one is set, else from the system.
 */
#include "common/core/Clock.h"

#include <ctime>

namespace ldg {
namespace {

std::function<LocalTime()>& overrideClock()
{
    static std::function<LocalTime()> clock;
    return clock;
}

} // namespace

LocalTime currentLocalTime()
{
    if (overrideClock())
        return overrideClock()();
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm_year counts from 1900 and tm_mon from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

void setClockForTesting(std::function<LocalTime()> clock) { overrideClock() = std::move(clock); }

} // namespace ldg
