/*
 * Both readers walk the text by hand, so the C locale has no say in the result. parseInteger first
 * checks which characters occur and then converts in a second pass. Its wrapped result does not
 * show an overflow; integerBeyond16Bits repeats the reading without wrapping, so a caller can ask
 * it about the same text.
 */
#include "common/core/NumberParsing.h"

namespace ldg {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

long double parseDecimal(std::string& text, bool& ok, char separator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i < n && text[i] == '+')
        ++i;

    // Digits on both sides of the separator gather in one number that is divided once at the end:
    // "12.50" becomes 1250 / 100.
    long double digits = 0;
    long double divisor = 1;
    while (i < n && isDigit(text[i]))
        digits = digits * 10 + (text[i++] - '0');
    // The rewrite happens before the rest is checked, so `text` may be changed even when ok ends
    // up false.
    if (i < n) {
        if (text[i] != separator)
            text[i] = separator;
        ++i;
    }
    while (i < n && isDigit(text[i])) {
        digits = digits * 10 + (text[i++] - '0');
        divisor *= 10;
    }
    if (i < n) {
        ok = false;
        return 0;
    }
    ok = true;
    return (negative ? -digits : digits) / divisor;
}

bool integerBeyond16Bits(const std::string& text)
{
    std::size_t k = 0;
    const std::size_t n = text.size();
    while (k < n && isSpace(text[k]))
        ++k;
    bool negative = false;
    if (k < n && (text[k] == '+' || text[k] == '-'))
        negative = text[k++] == '-';
    long value = 0;
    while (k < n && isDigit(text[k])) {
        value = value * 10 + (text[k++] - '0');
        // Leaving here keeps long digit runs from overflowing. 32768 itself goes on, because the
        // sign decides: -32768 fits, 32768 does not.
        if (value > 32768)
            return true;
    }
    return negative ? value > 32768 : value > 32767;
}

int16_t parseInteger(const std::string& text, bool& ok)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Empty text and a lone sign pass this check and give 0.
    for (std::size_t k = i; k < n; ++k) {
        if (!isDigit(text[k]) && text[k] != ' ') {
            ok = false;
            return -1;
        }
    }
    ok = true;

    // The standard reading of the whole text, kept modulo 2^16 as it goes so
    // that long digit runs wrap instead of overflowing.
    std::size_t k = 0;
    while (k < n && isSpace(text[k]))
        ++k;
    bool negative = false;
    if (k < n && (text[k] == '+' || text[k] == '-'))
        negative = text[k++] == '-';
    uint16_t value = 0;
    while (k < n && isDigit(text[k]))
        value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(text[k++] - '0'));
    // Negation modulo 2^16: 5 becomes 65531, which the cast turns into -5.
    if (negative)
        value = static_cast<uint16_t>(0u - value);
    return static_cast<int16_t>(value);
}

} // namespace ldg
