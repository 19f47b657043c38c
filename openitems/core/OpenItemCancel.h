// OpenItemCancel: removing a single partial payment (its item's paid sum
// goes down by it) or an open item with all its payments. Vouchers booked
// into a year for a payment stay in that year.
#pragma once

namespace ldg {

class OpenItemData;
struct OpenItemNode;

// `payment` is a partial-payment record of `data`'s list.
void cancelPartialPayment(OpenItemData& data, OpenItemNode* payment);
// `item` is an open item of `data`'s list.
void cancelOpenItem(OpenItemData& data, OpenItemNode* item);

} // namespace ldg
