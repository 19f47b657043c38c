// Amounts as the user reads them: printf-style formats whose "." becomes the
// Windows decimal separator.
#pragma once

#include <string>

namespace ldg {

// x with "%.2f", "." replaced by the current decimal separator.
std::string formatAmount(double x);
// x with any printf format of one floating-point value ("%10.2f", "%8.2f"),
// "." replaced by the current decimal separator.
std::string formatAmountAs(const char* format, double x);
// The same with a separator the caller already has.
std::string formatAmountWith(const char* format, double x, char decimal);

} // namespace ldg
