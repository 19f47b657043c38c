// OpenItemSum: the total still open over the whole list, as the sum dialog
// and the printout show it: every item's amount less every partial payment.
// Fully paid items add nothing, overpaid ones a negative amount.
#pragma once

#include <string>

namespace ldg {

class OpenItemList;

// Summed in single precision, rounded after every record.
float openItemsTotal(const OpenItemList& list);

// "DM 1234,50.-": the currency text, a blank, the total with "%.2f" and the
// decimal character, then ".-".
std::string openItemsTotalText(const std::string& currency, float total, char decimal);

} // namespace ldg
