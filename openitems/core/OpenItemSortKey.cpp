// OpenItemSortKey: building and comparing open-item sort keys.
#include "openitems/core/OpenItemSortKey.h"

#include "year/core/SortKey.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ldg {

void makeOpenItemSortKey(OpenItem& item)
{
    char* key = item.sortKey;
    std::memset(key, 0, sizeof item.sortKey);
    // Past 32767 the number turns negative and may take six characters; the
    // field has room for that.
    auto number = static_cast<int16_t>(static_cast<uint16_t>(uint32_t(item.itemNumber) & 0xFFFF));
    int length = std::snprintf(key, sizeof item.sortKey, "%5d", int(number));
    // Fixed date positions: day 0-1, month 3-4, year 6-9.
    const char* date = item.bookingDate;
    char* out = key + length;
    std::memcpy(out, date + 6, 4);
    std::memcpy(out + 4, date + 3, 2);
    std::memcpy(out + 6, date, 2);
}

int compareOpenItemKeys(const char* a, const char* b)
{
    return compareKeyBytes(a, b, sizeof OpenItem::sortKey);
}

} // namespace ldg
