// appendFixedAmount against printf for amounts of every kind: ties that
// round to even, negatives and negative zero, large values, widths.
#include "exchange/core/FixedAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>
#include <string>

namespace ldg {
namespace {

// The reference result: printf's own text with the decimal character exchanged. The width goes
// into the format at run time, for example "%11.2f"; width 0 gives "%0.2f", where the 0 is a flag
// and nothing is padded.
std::string printed(float value, int width, char decimal)
{
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.2f", width);
    char text[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
#pragma GCC diagnostic pop
    std::string out = text;
    for (char& c : out) {
        if (c == '.')
            c = decimal;
    }
    return out;
}

TEST(FixedAmount, WritesWhatPrintfWrites)
{
    // 0.125 and 0.375 are exact in binary and so real ties, going to 0.12 and 0.38. 2.675f is not
    // exact and rounds by its true value.
    std::vector<float> values = {0.0f, -0.0f, 0.005f, 0.015f, 0.125f, 0.375f, 2.675f, -1.005f, -0.001f, 12.5f,
                                 450.5f, 1450.75f, 99999.99f, 1.0e9f, 1.0e15f, 3.0e38f, -3.0e38f,
                                 std::numeric_limits<float>::infinity(), std::nanf("")};
    // Eighths from -100 to 100; each odd one ends in a 5 at the third decimal and is an exact tie.
    for (int k = -800; k <= 800; ++k)
        values.push_back(static_cast<float>(k) / 8.0f);
    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> amounts(-1.0e6f, 1.0e6f);
    for (int i = 0; i < 2000; ++i)
        values.push_back(amounts(random));
    for (float value : values) {
        for (int width : {0, 2, 5, 8, 11}) {
            // The leading x shows that the text is appended and doesn't replace what was there.
            std::string out = "x";
            appendFixedAmount(out, value, width, ',');
            EXPECT_EQ(out, "x" + printed(value, width, ',')) << value << " width " << width;
        }
    }
}

} // namespace
} // namespace ldg
