/*
 * Checks validateDate against typed dates, then the texts made from the current date and time.
 * validateDate may rewrite the string it is given: an accepted two-digit year is widened with the
 * clock's century, while refused input comes back unchanged. The results depend on the clock, so
 * each test pins it first.
 */
#include "common/core/Clock.h"
#include "common/core/DateText.h"

#include <gtest/gtest.h>

using namespace ldg;

namespace {

struct PinnedClock {
    // The lambda holds its own copy of the time, so it stays valid after the constructor returns.
    // The destructor hands over an empty function, so the pinned time does not outlast the test.
    explicit PinnedClock(LocalTime t) { setClockForTesting([t] { return t; }); }
    ~PinnedClock() { setClockForTesting({}); }
};

} // namespace

TEST(ValidateDate, TableOfTypedDates)
{
    // 1996 supplies the century 19, which turns "01.02.93" into "01.02.1993" in the table.
    PinnedClock clock({1996, 3, 5, 9, 7});
    struct Case {
        const char* input;
        char separator;
        int valid;
        const char* textAfter;
    };
    const Case cases[] = {
        {"30.04.1993", '.', 1, "30.04.1993"},
        {"31.04.1993", '.', 0, "31.04.1993"},
        {"31.12.1993", '.', 1, "31.12.1993"},
        {"29.02.1996", '.', 1, "29.02.1996"}, // leap year
        {"29.02.1993", '.', 0, "29.02.1993"},
        {"29.02.1900", '.', 0, "29.02.1900"}, // century rule
        {"29.02.2000", '.', 1, "29.02.2000"},
        {"1.2.1993", '.', 0, "1.2.1993"},
        {"01.02.93", '.', 1, "01.02.1993"},
        {"01.02.93", '/', 0, "01.02.93"},
        {"01/02/93", '/', 1, "01/02/1993"},
        {"00.01.1993", '.', 0, "00.01.1993"},
        {"01.13.1993", '.', 0, "01.13.1993"},
        {"01.00.1993", '.', 0, "01.00.1993"},
        {"01.01.1434", '.', 0, "01.01.1434"},
        {"01.01.1435", '.', 1, "01.01.1435"},
        {"01.02.199", '.', 0, "01.02.199"},
        {"01.02.1993 ", '.', 0, "01.02.1993 "},
        {"01.02.19a3", '.', 0, "01.02.19a3"},
        {"01.3..1993", '.', 0, "01.3..1993"}, // separators only at 2 and 5
        {"01.02.9.", '.', 0, "01.02.9."},
        {"", '.', 0, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        EXPECT_EQ(validateDate(text, c.separator), c.valid) << c.input;
        EXPECT_EQ(text, c.textAfter) << c.input;
    }
}

TEST(ValidateDate, TwoDigitYearsTakeTheClocksCentury)
{
    PinnedClock clock({2026, 12, 16, 10, 0});
    std::string text = "01.02.93";
    EXPECT_EQ(validateDate(text, '.'), 1);
    // The century is taken as it is, even though 2093 lies far ahead of the pinned 2026.
    EXPECT_EQ(text, "01.02.2093");
}

TEST(DateText, TodayAndTimeTexts)
{
    PinnedClock clock({1993, 3, 5, 9, 7});
    EXPECT_EQ(todayText('.'), "05.03.1993");
    EXPECT_EQ(todayText('/'), "05/03/1993");
    EXPECT_EQ(timeText(':'), "09:07");
    EXPECT_EQ(daysInMonth(2, 2024), 29);
    // A month outside the year has 0 days.
    EXPECT_EQ(daysInMonth(13, 2024), 0);
}
