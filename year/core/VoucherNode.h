// VoucherNode: one voucher of the open year as the list holds it: the
// 170-byte record plus the two list links, which the record's own 4-byte
// slots could not hold.
#pragma once

#include "year/core/Voucher.h"

namespace ldg {

struct VoucherNode {
    Voucher voucher{};
    VoucherNode* next = nullptr;
    VoucherNode* prev = nullptr;
};

} // namespace ldg
