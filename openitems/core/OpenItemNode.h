// OpenItemNode: one record of the open-item list as the list holds it: the
// 182-byte record plus the two list links.
#pragma once

#include "openitems/core/OpenItem.h"

namespace ldg {

struct OpenItemNode {
    OpenItem item{};
    OpenItemNode* next = nullptr;
    OpenItemNode* prev = nullptr;
};

} // namespace ldg
