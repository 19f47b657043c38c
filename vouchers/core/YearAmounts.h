// The year as a whole: removing a voucher, the opening balance and the cash
// balance text.
#pragma once

#include <string>

namespace ldg {

class YearData;

// Removes the voucher at a 0-based list position. Returns false when there
// is none. Sets the year-modified flag; `negative` tells whether the balance
// is now below 0 (message 31: the removal stands).
bool removeVoucherAt(YearData& year, int position, bool& negative);

// The opening-balance dialog's field: the current balance, "%.2f" with the
// Windows decimal separator.
std::string openingBalanceText(const YearData& year, char decimal);

// Sets the opening balance from the typed text. Returns 0 (stored, or the
// same value again: nothing changes), 5 (not a number: the dialog stays) or 1
// (the cash balance would become negative: unchanged).
int setOpeningBalance(YearData& year, const std::string& text, char decimal);

// "DM 1234,56.-": currency text, blank, balance with the Windows separator, ".-".
std::string cashBalanceText(const YearData& year, const std::string& currency, char decimal);

} // namespace ldg
