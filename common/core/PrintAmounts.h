// The numbers of the printouts: amounts with "%10.2f" and VAT rates with
// "%5.2f", "." replaced by the Windows decimal separator.
#pragma once

#include <string>

namespace ldg {

std::string printAmountText(double amount, char decimal);
std::string printRateText(double rate, char decimal);

} // namespace ldg
