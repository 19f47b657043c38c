// How amounts, rates and counts typed by the user are read. Both parsers
// accept exactly what the entry fields let through and report the rest.
#pragma once

#include <cstdint>
#include <string>

namespace ldg {

// Reads an amount. The character after the integer digits counts as the
// decimal separator whatever it is, and is rewritten in `text` to `separator`
// (so "12.50" and "12,50" both give 12.5). Empty or blank text gives 0, ok.
long double parseDecimal(std::string& text, bool& ok, char separator);

// Reads a signed 16-bit number: blanks, one sign, then digits and blanks only,
// otherwise ok = false and -1. Reading stops at the first blank after the
// digits; values beyond 16 bits wrap.
int16_t parseInteger(const std::string& text, bool& ok);

// True when the number parseInteger reads from `text` lies outside the 16
// bits it wraps into (above 32767 or below -32768).
bool integerBeyond16Bits(const std::string& text);

} // namespace ldg
