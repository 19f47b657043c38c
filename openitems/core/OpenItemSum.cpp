/*
 * Adds up the list in one pass and formats the result; an item's own paid sum is left out because
 * its payment records are subtracted one by one.
 */
#include "openitems/core/OpenItemSum.h"

#include "common/core/AmountText.h"
#include "openitems/core/OpenItemList.h"

namespace ldg {

float openItemsTotal(const OpenItemList& list)
{
    float total = 0.0f;
    for (const OpenItemNode* node = list.head(); node != nullptr; node = node->next) {
        total = total + float(node->item.amount);
        if (node->item.isPartialPayment())
            total = total - float(node->item.paidAmount);
    }
    return total;
}

std::string openItemsTotalText(const std::string& currency, float total, char decimal)
{
    return currency + formatAmountWith(" %.2f", total, decimal) + ".-";
}

} // namespace ldg
