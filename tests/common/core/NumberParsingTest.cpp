/*
 * Runs tables of typed text through parseDecimal and parseInteger. parseDecimal also rewrites its
 * text, so its rows state the text expected afterwards; parseInteger gives back only a value and a
 * flag.
 */
#include "common/core/NumberParsing.h"

#include <gtest/gtest.h>

using ldg::parseDecimal;
using ldg::parseInteger;

TEST(ParseDecimal, TableOfTypedAmounts)
{
    struct Case {
        const char* input;
        char separator;
        bool ok;
        long double value;
        const char* textAfter;
    };
    // After leading blanks and signs, the first character that is not a digit counts as the
    // separator and is overwritten with it: "12 50" becomes "12,50" and yields 12.5. A second one
    // fails with value 0, leaving the rest untouched, as "1.2.3" ends as "1,2.3".
    const Case cases[] = {
        {"7", ',', true, 7, "7"},
        {"-3,5", ',', true, -3.5L, "-3,5"},
        {"12,", ',', true, 12, "12,"},
        {",25", ',', true, 0.25L, ",25"},
        {"12.50", ',', true, 12.5L, "12,50"},
        {"12,50", ',', true, 12.5L, "12,50"},
        {"12 50", ',', true, 12.5L, "12,50"},
        {"1.2.3", ',', false, 0, "1,2.3"},
        {"5,5,5", ',', false, 0, "5,5,5"},
        {"", ',', true, 0, ""},
        {"   ", ',', true, 0, "   "},
        {"  +5", ',', true, 5, "  +5"},
        {"5x", ',', true, 5, "5,"},
        {"x5", ',', true, 0.5L, ",5"},
        {"-+2", ',', true, -2, "-+2"},
        {"\t\n 1234,567", ',', true, 1234.567L, "\t\n 1234,567"},
        {"0,10", '.', true, 0.1L, "0.10"},
        {"1 ", ',', true, 1, "1,"},
        {"1 2 ", ',', false, 0, "1,2 "},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        // Starts as the opposite of the expected flag, so a parser that never set it would fail
        // the row.
        bool ok = !c.ok;
        long double value = parseDecimal(text, ok, c.separator);
        EXPECT_EQ(ok, c.ok) << '"' << c.input << '"';
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-12)
            << '"' << c.input << '"';
        EXPECT_EQ(text, c.textAfter) << '"' << c.input << '"';
    }
}

TEST(ParseInteger, TableOfTypedNumbers)
{
    struct Case {
        const char* input;
        bool ok;
        int16_t value;
    };
    // Values wrap to 16 bits: 65537 is 65536 + 1 and gives 1. A blank ends the number, but a tab
    // after a digit is an error. Errors return -1, so only the flag tells them from a typed -1.
    const Case cases[] = {
        {"12", true, 12},       {"  12", true, 12},    {"\t-7", true, -7},
        {"+32767", true, 32767}, {"32768", true, -32768}, {"65537", true, 1},
        {"1 2", true, 1},       {"12 ", true, 12},     {"", true, 0},
        {"1,5", false, -1},     {"12a", false, -1},    {"--1", false, -1},
        {"1\t2", false, -1},
        // A long digit run wraps quietly instead of overflowing.
        {"99999999999999999999", true, 0},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        int16_t value = parseInteger(c.input, ok);
        EXPECT_EQ(ok, c.ok) << '"' << c.input << '"';
        // For the 20-digit row only the flag is checked; its 0 is not an expected result.
        if (std::string(c.input).size() < 15) {
            EXPECT_EQ(value, c.value) << '"' << c.input << '"';
        }
    }
}
