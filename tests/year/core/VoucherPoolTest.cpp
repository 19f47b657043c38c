// The pool of voucher nodes: a year closed gives its nodes back, and the
// next one reuses them instead of asking the system again.
#include "year/core/VoucherList.h"
#include "year/core/VoucherPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace ldg {
namespace {

TEST(VoucherPool, NodesComeZeroedAndAreReusedAfterAClear)
{
    VoucherPool& pool = VoucherPool::instance();
    std::set<const VoucherNode*> first;
    {
        VoucherList list;
        for (int i = 0; i < 1000; ++i) {
            VoucherNode* node = VoucherList::newVoucher();
            ASSERT_NE(node, nullptr);
            std::memset(&node->voucher, 'x', sizeof node->voucher);
            list.append(node);
            first.insert(node);
        }
    }
    const std::size_t made = pool.made();
    EXPECT_GE(pool.waiting(), 1000u);

    VoucherList list;
    for (int i = 0; i < 1000; ++i) {
        VoucherNode* node = VoucherList::newVoucher();
        const Voucher zero{};
        EXPECT_EQ(std::memcmp(&node->voucher, &zero, sizeof zero), 0);
        EXPECT_EQ(node->next, nullptr);
        list.append(node);
    }
    EXPECT_EQ(pool.made(), made);
    // Handed out again in list order: the head of the new list is the node
    // that headed the old one's block.
    int reused = 0;
    for (const VoucherNode* n = list.head(); n; n = n->next)
        reused += first.count(n) != 0 ? 1 : 0;
    EXPECT_EQ(reused, 1000);
    VoucherList::freeVoucher(nullptr);
}

} // namespace
} // namespace ldg
