// Voucher: one cash-book entry, 170 bytes, the exact image of a record in the
// year file (ldg.NN):
//     0  16  sortKey        zero-terminated, rest zero
//    16  11  bookingDate    "DD.MM.YYYY" + zero (separator as typed)
//    27   6  voucherNumber  5 characters right-aligned + zero
//    33  41  bookingText    40 characters left-aligned + zero
//    74   4  income         float
//    78   4  expense        float
//    82   4  vatRate        float, per cent
//    86  50  account        zero-terminated, at most 49 characters
//   136   2  month          int16, 1-12
//   138   2  cancelled      int16, 1 = cancelled
//   140  22  reserved       zero
//   162   4  nextSlot       link slot of the file format
//   166   4  prevSlot       link slot of the file format
// The list links live outside the record, in VoucherNode: a 4-byte slot cannot
// hold a pointer here, and the slots' content has no meaning in the file. We
// write zero into both slots on save and ignore them on load.
#pragma once

#include "common/core/LittleEndian.h"

#include <cstddef>
#include <type_traits>

namespace ldg {

struct Voucher {
    char sortKey[16];
    char bookingDate[11];
    char voucherNumber[6];
    char bookingText[41];
    LeF32 income;
    LeF32 expense;
    LeF32 vatRate;
    char account[50];
    LeI16 month;
    LeI16 cancelled;
    unsigned char reserved[22];
    unsigned char nextSlot[4];
    unsigned char prevSlot[4];
};

static_assert(sizeof(Voucher) == 170);
static_assert(alignof(Voucher) == 1);
static_assert(std::is_standard_layout_v<Voucher> && std::is_trivially_copyable_v<Voucher>);
static_assert(offsetof(Voucher, sortKey) == 0);
static_assert(offsetof(Voucher, bookingDate) == 16);
static_assert(offsetof(Voucher, voucherNumber) == 27);
static_assert(offsetof(Voucher, bookingText) == 33);
static_assert(offsetof(Voucher, income) == 74);
static_assert(offsetof(Voucher, expense) == 78);
static_assert(offsetof(Voucher, vatRate) == 82);
static_assert(offsetof(Voucher, account) == 86);
static_assert(offsetof(Voucher, month) == 136);
static_assert(offsetof(Voucher, cancelled) == 138);
static_assert(offsetof(Voucher, reserved) == 140);
static_assert(offsetof(Voucher, nextSlot) == 162);
static_assert(offsetof(Voucher, prevSlot) == 166);

} // namespace ldg
