// OpenItem: one open item (a claim, amount > 0) or one partial payment on it
// (amount 0, same itemNumber), 182 bytes, the exact image of a record in the
// open-item file (ldg.op):
//     0  24  sortKey        "%5d" item number, year, month, day + zero, rest zero
//    24   4  itemNumber     uint32
//    28  11  bookingDate    "DD.MM.YYYY" + zero (separator as typed)
//    39  41  bookingText    at most 40 characters + zero, not padded
//    80   4  amount         float; 0 in a partial payment
//    84   4  paidAmount     float; sum of payments, or this payment's amount
//    88   4  vatRate        float, per cent; 0 in a partial payment
//    92  48  account        zero-terminated, at most 47 characters
//   140   2  month          int16, 1-12
//   142  32  reserved       zero
//   174   4  nextSlot       link slot of the file format
//   178   4  prevSlot       link slot of the file format
// As with the vouchers, the links live outside the record (OpenItemNode); both
// slots are written as zero and ignored on reading.
#pragma once

#include "common/core/LittleEndian.h"

#include <cstddef>
#include <type_traits>

namespace ldg {

struct OpenItem {
    char sortKey[24];
    LeU32 itemNumber;
    char bookingDate[11];
    char bookingText[41];
    LeF32 amount;
    LeF32 paidAmount;
    LeF32 vatRate;
    char account[48];
    LeI16 month;
    unsigned char reserved[32];
    unsigned char nextSlot[4];
    unsigned char prevSlot[4];

    bool isPartialPayment() const { return float(amount) == 0.0f; }
};

static_assert(sizeof(OpenItem) == 182);
static_assert(alignof(OpenItem) == 1);
static_assert(std::is_standard_layout_v<OpenItem> && std::is_trivially_copyable_v<OpenItem>);
static_assert(offsetof(OpenItem, sortKey) == 0);
static_assert(offsetof(OpenItem, itemNumber) == 24);
static_assert(offsetof(OpenItem, bookingDate) == 28);
static_assert(offsetof(OpenItem, bookingText) == 39);
static_assert(offsetof(OpenItem, amount) == 80);
static_assert(offsetof(OpenItem, paidAmount) == 84);
static_assert(offsetof(OpenItem, vatRate) == 88);
static_assert(offsetof(OpenItem, account) == 92);
static_assert(offsetof(OpenItem, month) == 140);
static_assert(offsetof(OpenItem, reserved) == 142);
static_assert(offsetof(OpenItem, nextSlot) == 174);
static_assert(offsetof(OpenItem, prevSlot) == 178);

} // namespace ldg
