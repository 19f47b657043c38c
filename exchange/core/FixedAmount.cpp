// A float times 100 needs at most 31 bits of mantissa, so it is exact in a
// long double; rounding that to an integer in the default mode (to nearest,
// ties to even) is what printf does with the exact binary value.
#include "exchange/core/FixedAmount.h"

#include "common/core/AmountText.h"

#include <cmath>
#include <cstdio>

namespace ldg {

void appendFixedAmount(std::string& out, float value, int width, char decimal)
{
    const long double scaled = static_cast<long double>(value) * 100.0L;
    if (!std::isfinite(value) || std::fabs(scaled) >= 1.0e17L) {
        char format[16];
        std::snprintf(format, sizeof format, "%%%d.2f", width);
        out += formatAmountWith(format, value, decimal);
        return;
    }
    auto cents = static_cast<unsigned long long>(std::fabs(std::nearbyint(scaled)));
    char text[32];
    char* const end = text + sizeof text;
    char* p = end;
    *--p = static_cast<char>('0' + cents % 10);
    cents /= 10;
    *--p = static_cast<char>('0' + cents % 10);
    cents /= 10;
    *--p = decimal;
    do {
        *--p = static_cast<char>('0' + cents % 10);
        cents /= 10;
    } while (cents != 0);
    if (std::signbit(value))
        *--p = '-';
    const auto length = static_cast<int>(end - p);
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(p, static_cast<std::size_t>(length));
}

} // namespace ldg
