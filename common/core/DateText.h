// Dates and times as the user types and reads them: day, separator, month,
// separator, four-digit year; the separator is the Windows date separator.
#pragma once

#include <string>

namespace ldg {

// 1 when `text` is a valid date (8 or 10 characters, separators at positions
// 2 and 5 and digits everywhere else, year from 1435 on, 29 February only in leap years), else 0. A
// two-digit year is completed with the clock's century and written back, so
// a valid date is always 10 characters long afterwards.
int validateDate(std::string& text, char separator);

// Days of a month, with the leap-year rule; 0 for a month outside 1-12.
int daysInMonth(int month, int year);

// Today as "DD.MM.YYYY" with `separator`.
std::string todayText(char separator);
// Now as "HH:MM" with `separator`.
std::string timeText(char separator);

} // namespace ldg
