// OpenItemSortKey: the key by which the open-item list is ordered. An item
// and its partial payments share the item number in front, so they lie
// together, ordered by date within the group.
#pragma once

#include "openitems/core/OpenItem.h"

namespace ldg {

// Clears the key to zeros and builds it: the low 16 bits of the item number
// read as signed, "%5d", then year, month and day of the booking date.
void makeOpenItemSortKey(OpenItem& item);

// Byte-string comparison of two key fields: unsigned bytes up to the first
// zero, at most the 24 bytes of the field. Negative, zero or positive.
int compareOpenItemKeys(const char* a, const char* b);

} // namespace ldg
