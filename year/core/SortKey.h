// SortKey: the derived key in the first 16 bytes of a voucher by which the
// voucher list is ordered, and the comparison of two keys.
#pragma once

#include "year/core/Voucher.h"

#include <cstddef>

namespace ldg {

// Sort-key kinds as the settings store them.
enum SortKind : int {
    kSortByDate = 0,    // year, month, day, voucher number: 13 characters
    kSortByText = 1,    // first 15 characters of the booking text
    kSortByAccount = 2, // first 15 characters of the account
};

// Clears the key to zeros and builds it from the voucher's fields. A kind
// the settings should not hold builds the date key, the default order.
void makeSortKey(Voucher& voucher, int kind);

// Byte-string comparison of two key fields: unsigned bytes up to the first
// zero, at most the 16 bytes of the field. Negative, zero or positive.
int compareSortKeys(const char* a, const char* b);
// Keys of a field of `size` bytes as unsigned byte strings up to the first
// zero: the order of every sorted list of the program.
int compareKeyBytes(const char* a, const char* b, std::size_t size);

} // namespace ldg
