// YearHeader: the 1038 bytes at the start of a year file, always stored
// scrambled:
//     0     2  magic             uint16, 0x0F0D
//     2     4  openingBalance    float
//     6     4  reserved1         kept as read
//    10     2  year              int16; not above 0 = no year open
//    12     2  recordsScrambled  int16, 1 = voucher records scrambled
//    14  1024  reserved2         kept as read
#pragma once

#include "common/core/LittleEndian.h"

#include <cstddef>
#include <type_traits>

namespace ldg {

struct YearHeader {
    static constexpr uint16_t kMagic = 0x0F0D;

    LeU16 magic;
    LeF32 openingBalance;
    unsigned char reserved1[4];
    LeI16 year;
    LeI16 recordsScrambled;
    unsigned char reserved2[1024];
};

static_assert(sizeof(YearHeader) == 1038);
static_assert(alignof(YearHeader) == 1);
static_assert(std::is_standard_layout_v<YearHeader> && std::is_trivially_copyable_v<YearHeader>);
static_assert(offsetof(YearHeader, magic) == 0);
static_assert(offsetof(YearHeader, openingBalance) == 2);
static_assert(offsetof(YearHeader, reserved1) == 6);
static_assert(offsetof(YearHeader, year) == 10);
static_assert(offsetof(YearHeader, recordsScrambled) == 12);
static_assert(offsetof(YearHeader, reserved2) == 14);

} // namespace ldg
