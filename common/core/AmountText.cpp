/*
 * Prints a number through a printf format, then exchanges "." for the decimal separator; the
 * shorter functions fill in a format or separator and pass on to formatAmountWith.
 */
#include "common/core/AmountText.h"

#include "common/core/IntlSettings.h"
#include "common/core/TextFields.h"

#include <cstdio>

namespace ldg {

std::string formatAmountAs(const char* format, double x)
{
    return formatAmountWith(format, x, IntlDecimalChar());
}

std::string formatAmountWith(const char* format, double x, char decimal)
{
    char buffer[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Longer results are cut at 63 characters.
    std::snprintf(buffer, sizeof buffer, format, x);
#pragma GCC diagnostic pop
    std::string text = buffer;
    replaceChar(text, '.', decimal);
    return text;
}

std::string formatAmount(double x) { return formatAmountAs("%.2f", x); }

} // namespace ldg
