// DbfHeader: the 32 bytes at the start of a dBase III table:
//     0   1  version        3, 0x83 or 0x8B
//     1   3  updated        year - 1900, month, day of the last update
//     4   4  recordCount    uint32
//     8   2  headerLength   uint16, file offset of the first record
//    10   2  recordLength   uint16, deletion flag included
//    12  20  reserved       zero
#pragma once

#include "common/core/LittleEndian.h"

#include <cstddef>
#include <type_traits>

namespace ldg {

struct DbfHeader {
    static constexpr unsigned char kPlain = 0x03;
    static constexpr unsigned char kWithMemo = 0x83;
    static constexpr unsigned char kDbase4WithMemo = 0x8B;

    unsigned char version;
    unsigned char updated[3];
    LeU32 recordCount;
    LeU16 headerLength;
    LeU16 recordLength;
    unsigned char reserved[20];

    static bool isKnownVersion(unsigned char v) { return v == kPlain || v == kWithMemo || v == kDbase4WithMemo; }
};

static_assert(sizeof(DbfHeader) == 32);
static_assert(alignof(DbfHeader) == 1);
static_assert(std::is_standard_layout_v<DbfHeader> && std::is_trivially_copyable_v<DbfHeader>);
static_assert(offsetof(DbfHeader, updated) == 1);
static_assert(offsetof(DbfHeader, recordCount) == 4);
static_assert(offsetof(DbfHeader, headerLength) == 8);
static_assert(offsetof(DbfHeader, recordLength) == 10);
static_assert(offsetof(DbfHeader, reserved) == 12);

} // namespace ldg
