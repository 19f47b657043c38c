// OpenItemsBench: an open-item list of 32767 items, dates through a year,
// each tenth followed by a partial payment, as the benchmarks use it.
#pragma once

#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemSortKey.h"

#include <cstdio>
#include <cstring>

namespace ldg::bench {

inline constexpr int kOpenItems = 32767;

// Replaces whatever the list held. Item 9 is a payment and takes number 8 from the item before it,
// so number 9 is not used.
inline void fillOpenItems(OpenItemData& data, int count)
{
    data.items().clear();
    for (int i = 0; i < count; ++i) {
        OpenItemNode* node = OpenItemList::newOpenItem();
        OpenItem& item = node->item;
        const bool payment = i % 10 == 9;
        item.itemNumber = static_cast<uint32_t>(payment ? i - 1 : i);
        char date[48];
        // The day moves on every 100 items and the month every 2800. Item 32766 gets day 1 + 327 %
        // 28 = 20 and month 1 + 11 = 12, so "20.12.1993".
        std::snprintf(date, sizeof date, "%02d.%02d.1993", 1 + (i / 100) % 28, 1 + (i / 2800) % 12);
        std::memcpy(item.bookingDate, date, 10);
        std::snprintf(item.bookingText, sizeof item.bookingText, "Rechnung Nr. %d an Kunde 4711", i);
        item.amount = payment ? 0.0f : 1234.5f;
        item.paidAmount = payment ? 100.0f : 0.0f;
        item.vatRate = payment ? 0.0f : 15.0f;
        std::strcpy(item.account, payment ? "Teilzahlung" : "Erl\xF6se");
        item.month = static_cast<int16_t>(1 + (i / 2800) % 12);
        // The key is made from the item, so its fields are filled first.
        makeOpenItemSortKey(item);
        data.items().append(node);
    }
    data.header().nextItemNumber = static_cast<uint32_t>(count);
}

} // namespace ldg::bench
