/*
 * Takes records out of the open-item list and marks the data as modified; a null node changes
 * nothing.
 */
#include "openitems/core/OpenItemCancel.h"

#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemPayment.h"

namespace ldg {

void cancelPartialPayment(OpenItemData& data, OpenItemNode* payment)
{
    if (payment == nullptr)
        return;
    // Both values are copied first, because removeOpenItem frees the node.
    const float paid = payment->item.paidAmount;
    const uint32_t number = payment->item.itemNumber;
    data.items().removeOpenItem(payment);
    for (OpenItemNode* node = data.items().head(); node != nullptr; node = node->next) {
        // Payments share the number, so the nonzero amount identifies the item. Cancelling 50 of
        // 150 paid leaves 100.
        if (uint32_t(node->item.itemNumber) == number && float(node->item.amount) != 0.0f) {
            node->item.paidAmount = float(node->item.paidAmount) - paid;
            break;
        }
    }
    data.setModified(true);
}

void cancelOpenItem(OpenItemData& data, OpenItemNode* item)
{
    if (item == nullptr)
        return;
    removeOpenItemGroup(data.items(), item->item.itemNumber);
    data.setModified(true);
}

} // namespace ldg
