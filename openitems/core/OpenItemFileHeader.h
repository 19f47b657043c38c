// OpenItemFileHeader: the 40 bytes at the start of the open-item file, always
// stored scrambled:
//     0   2  magic             uint16, 0x0F0D
//     2   4  nextItemNumber    uint32, number of the next captured item
//     6   2  recordsScrambled  int16, 1 = item records scrambled
//     8  32  reserved          kept as read
#pragma once

#include "common/core/LittleEndian.h"

#include <cstddef>
#include <type_traits>

namespace ldg {

struct OpenItemFileHeader {
    static constexpr uint16_t kMagic = 0x0F0D;

    LeU16 magic;
    LeU32 nextItemNumber;
    LeI16 recordsScrambled;
    unsigned char reserved[32];
};

static_assert(sizeof(OpenItemFileHeader) == 40);
static_assert(alignof(OpenItemFileHeader) == 1);
static_assert(std::is_standard_layout_v<OpenItemFileHeader> &&
              std::is_trivially_copyable_v<OpenItemFileHeader>);
static_assert(offsetof(OpenItemFileHeader, magic) == 0);
static_assert(offsetof(OpenItemFileHeader, nextItemNumber) == 2);
static_assert(offsetof(OpenItemFileHeader, recordsScrambled) == 6);
static_assert(offsetof(OpenItemFileHeader, reserved) == 8);

} // namespace ldg
