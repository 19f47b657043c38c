/*
 * Hands both kinds of printed number to formatAmountWith, each with its own pattern and the
 * caller's decimal character.
 */
#include "common/core/PrintAmounts.h"

#include "common/core/AmountText.h"

namespace ldg {

std::string printAmountText(double amount, char decimal) { return formatAmountWith("%10.2f", amount, decimal); }

std::string printRateText(double rate, char decimal) { return formatAmountWith("%5.2f", rate, decimal); }

} // namespace ldg
