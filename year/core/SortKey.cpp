// SortKey: building and comparing voucher sort keys.
#include "year/core/SortKey.h"

#include <cstring>

namespace ldg {
namespace {

// Copies at most `count` characters, stopping at the text's end.
void copyText(char* to, const char* from, std::size_t count)
{
    for (std::size_t i = 0; i < count && from[i] != '\0'; ++i)
        to[i] = from[i];
}

} // namespace

void makeSortKey(Voucher& voucher, int kind)
{
    char* key = voucher.sortKey;
    // Clearing the whole field ends every key with a zero, as the text kinds fill at most 15 of
    // its 16 bytes, and leaves no rest of a longer earlier key.
    std::memset(key, 0, sizeof voucher.sortKey);
    switch (kind) {
    case kSortByText:
        copyText(key, voucher.bookingText, 15);
        break;
    case kSortByAccount:
        copyText(key, voucher.account, 15);
        break;
    default: {
        // Fixed date positions: day 0-1, month 3-4, year 6-9.
        const char* date = voucher.bookingDate;
        // Year first, so that byte order is date order: "05.03.1994" with number "   12" gives
        // "19940305   12". The number's leading spaces sort below digits, which puts 12 before
        // 100.
        std::memcpy(key, date + 6, 4);
        std::memcpy(key + 4, date + 3, 2);
        std::memcpy(key + 6, date, 2);
        std::memcpy(key + 8, voucher.voucherNumber, 5);
        break;
    }
    }
}

int compareSortKeys(const char* a, const char* b)
{
    return compareKeyBytes(a, b, sizeof Voucher::sortKey);
}

int compareKeyBytes(const char* a, const char* b, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
        // Both bytes are equal here, so both keys end together; a key that is a prefix of the
        // other already came out smaller above.
        if (x == 0)
            return 0;
    }
    return 0;
}

} // namespace ldg
