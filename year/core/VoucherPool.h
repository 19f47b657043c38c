// VoucherPool: where the nodes of the year's vouchers come from. Nodes are
// cut from blocks that stay with the process, and a freed node waits for the
// next one asked for: closing a year and opening the next reuses the same
// memory instead of handing it back to the system and having every page of
// it faulted in afresh, and a load makes a few allocations, not one per
// voucher.
#pragma once

#include "year/core/VoucherNode.h"

#include <cstddef>
#include <vector>

namespace ldg {

class VoucherPool {
public:
    // The process's one pool; it is never freed.
    static VoucherPool& instance();

    // A zeroed node, or nullptr when memory is exhausted.
    VoucherNode* take();
    // Takes back a node of this pool that is in no list; nullptr is ignored.
    void give(VoucherNode* node);

    // Nodes made so far and nodes waiting to be taken.
    std::size_t made() const { return m_made; }
    std::size_t waiting() const { return m_free.size(); }

private:
    VoucherPool() = default;
    bool grow();

    std::vector<VoucherNode*> m_free; // taken from the back
    std::vector<void*> m_blocks;
    std::size_t m_made = 0;
};

} // namespace ldg
