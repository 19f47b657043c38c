/*
 * Checks typed dates and writes the current date and time as text, taking the clock from
 * currentLocalTime so that a replaced clock counts here too. validateDate tests the shape first,
 * then completes the year, then asks daysInMonth about the calendar.
 */
#include "common/core/DateText.h"

#include "common/core/Clock.h"

#include <cstdio>
#include <cstdlib>

namespace ldg {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string twoDigits(int value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return buffer;
}

} // namespace

int daysInMonth(int month, int year)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table is read, since month - 1 is the index.
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    return lengths[month - 1];
}

int validateDate(std::string& text, char separator)
{
    // The length test stands first so that positions 2 and 5 exist when they are read.
    if ((text.size() != 8 && text.size() != 10) || text[2] != separator || text[5] != separator)
        return 0;
    // Separators anywhere else would put the wrong characters at the fixed
    // day, month and year positions that sort keys and printouts read.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 2 && i != 5 && (text[i] < '0' || text[i] > '9'))
            return 0;
    }
    int day = std::atoi(text.substr(0, 2).c_str());
    int month = std::atoi(text.substr(3, 2).c_str());
    std::string yearPart = text.substr(6);
    int year = std::atoi(yearPart.c_str());
    if (yearPart.size() == 2) {
        // With a clock year of 2024 the century is 20, so "31.12.99" becomes "31.12.2099".
        int century = currentLocalTime().year / 100;
        year += century * 100;
        // Happens before the calendar check, so `text` can come back completed even when the
        // result is 0.
        text = text.substr(0, 6) + std::to_string(year);
    }
    if (year < 1435 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return 0;
    return 1;
}

std::string todayText(char separator)
{
    LocalTime now = currentLocalTime();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%04d", now.day, separator, now.month,
                  separator, now.year);
    return buffer;
}

std::string timeText(char separator)
{
    LocalTime now = currentLocalTime();
    return twoDigits(now.hour) + separator + twoDigits(now.minute);
}

} // namespace ldg
