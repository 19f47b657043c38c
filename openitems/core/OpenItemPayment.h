// OpenItemPayment: a payment received on an open item, without the dialogs:
// the partial-payment record beside its item, the item's paid sum, the
// income voucher that books the payment into the open year, and the removal
// of a fully paid item with all its payments.
#pragma once

#include "openitems/core/OpenItemCapture.h"

#include <string>

namespace ldg {

struct OpenItem;
class OpenItemList;
class YearData;

// The amount still open: amount less what was paid (negative when overpaid).
float openAmount(const OpenItem& item);

// The payment dialog's proposal: the open amount with "%.2f".
std::string proposedPayment(const OpenItem& item, char decimal);

// Checks date and amount and links the partial-payment record for `item`
// (an open item of `data`'s list) at its ordered place; adds the payment to
// the item's paid sum and sets the open-items-modified flag. A completed
// two-digit year is written back into the date.
OpenItemVerdict recordPayment(OpenItemData& data, OpenItemNode& item, std::string& date, const std::string& amount,
                              char decimal, char dateSeparator);

// Books a partial payment of `item` as an income voucher at its ordered
// place in the open year and sets the year-modified flag. 0, or the message:
// memory exhausted, or the year full.
int bookPaymentIntoYear(YearData& year, const OpenItem& item, const OpenItem& payment);

// Paid in full or more.
bool isPaidInFull(const OpenItem& item);

// Removes every record with this item number: the item and its payments.
void removeOpenItemGroup(OpenItemList& list, uint32_t itemNumber);

} // namespace ldg
