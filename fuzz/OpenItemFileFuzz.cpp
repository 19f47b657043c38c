// ldg.op: the load, then a walk over the list by position as the window
// does, the open sum, and a save and load that must give the same count.
#include "FuzzPc.h"

#include "common/core/AmountText.h"
#include "common/core/Status.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"

#include <cstdlib>

using namespace ldg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::FuzzPc::instance().put("C:\\LDG\\LDG.OP", data, size);
    OpenItemData items;
    if (loadOpenItemList(items, nullptr, path) != kStatusOk)
        return 0;
    float open = 0.0f;
    const int count = items.items().countOpenItems();
    for (int i = 0; i < count; ++i) {
        const OpenItemNode* node = items.items().openItemAt(i);
        if (node == nullptr)
            std::abort();
        open += node->item.amount - node->item.paidAmount;
        formatAmountWith("%10.2f", node->item.amount, ',');
    }
    formatAmountWith("%.2f", open, ',');
    if (saveOpenItemList(items, nullptr, "C:\\LDG\\LDG.OP2", false) != kStatusOk)
        return 0;
    OpenItemData again;
    if (loadOpenItemList(again, nullptr, "C:\\LDG\\LDG.OP2") != kStatusOk || again.items().countOpenItems() != count)
        std::abort();
    return 0;
}
