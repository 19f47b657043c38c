// VoucherList: ordered insertion, unlinking, count and cash balance.
#include "year/core/VoucherList.h"

#include "common/core/NodeChain.h"

#include "year/core/SortKey.h"
#include "year/core/VoucherPool.h"

#include <cfloat>

// The balance must round to single precision after every voucher; wider
// intermediate arithmetic would change the sums.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "float arithmetic must be evaluated in single precision"
#endif

namespace ldg {

VoucherList::~VoucherList() { clear(); }

VoucherNode* VoucherList::newVoucher() { return VoucherPool::instance().take(); }

void VoucherList::freeVoucher(VoucherNode* node) { VoucherPool::instance().give(node); }

void VoucherList::setSortOrder(int kind, bool ascending)
{
    m_sortKind = kind;
    m_ascending = ascending;
}

void VoucherList::countPair(const VoucherNode* first, const VoucherNode* second, int delta)
{
    if (!first || !second)
        return;
    int order = compareSortKeys(first->voucher.sortKey, second->voucher.sortKey);
    if (order > 0)
        m_ascendingBreaks += delta;
    else if (order < 0)
        m_descendingBreaks += delta;
}

bool VoucherList::isOrdered() const
{
    return (m_ascending ? m_ascendingBreaks : m_descendingBreaks) == 0;
}

VoucherNode* VoucherList::findSuccessor(const char* key) const
{
    // The walk stops at the first voucher that does not sort before the key.
    auto stopsAt = [this, key](const VoucherNode* node) {
        int order = compareSortKeys(node->voucher.sortKey, key);
        return m_ascending ? order >= 0 : order <= 0;
    };
    if (isOrdered()) {
        // Those that sort before the key form a prefix: find its end from
        // the tail. A key past the tail needs no step at all, nor does one
        // before the head (rows arriving in the other direction, as an
        // import of a table in date order into a descending year).
        if (m_head && stopsAt(m_head))
            return m_head;
        VoucherNode* before = m_tail;
        while (before && stopsAt(before))
            before = before->prev;
        return before ? before->next : m_head;
    }
    VoucherNode* node = m_head;
    while (node && !stopsAt(node))
        node = node->next;
    return node;
}

void VoucherList::linkBefore(VoucherNode* node, VoucherNode* successor)
{
    VoucherNode* predecessor = successor->prev;
    countPair(predecessor, successor, -1);
    countPair(predecessor, node, +1);
    countPair(node, successor, +1);
    chain::linkBefore(m_head, node, successor);
    ++m_count;
}

void VoucherList::linkAfterTail(VoucherNode* node)
{
    countPair(m_tail, node, +1);
    chain::linkAfterTail(m_head, m_tail, node);
    ++m_count;
}

VoucherNode* VoucherList::insertSorted(VoucherNode* node)
{
    if (!node || isFull())
        return m_head;
    VoucherNode* successor = findSuccessor(node->voucher.sortKey);
    if (successor)
        linkBefore(node, successor);
    else
        linkAfterTail(node);
    return m_head;
}

void VoucherList::append(VoucherNode* node)
{
    if (node && !isFull())
        linkAfterTail(node);
}

void VoucherList::unlinkVoucher(VoucherNode* node)
{
    if (!node)
        return;
    VoucherNode* predecessor = node->prev;
    VoucherNode* successor = node->next;
    countPair(predecessor, node, -1);
    countPair(node, successor, -1);
    countPair(predecessor, successor, +1);
    chain::unlink(m_head, m_tail, node);
    --m_count;
    freeVoucher(node);
}

void VoucherList::makeSortKey(VoucherNode* node)
{
    bool linked = node->prev || node->next || m_head == node;
    if (linked) {
        countPair(node->prev, node, -1);
        countPair(node, node->next, -1);
    }
    ldg::makeSortKey(node->voucher, m_sortKind);
    if (linked) {
        countPair(node->prev, node, +1);
        countPair(node, node->next, +1);
    }
}

void VoucherList::recountOrder()
{
    m_ascendingBreaks = 0;
    m_descendingBreaks = 0;
    for (VoucherNode* node = m_head; node && node->next; node = node->next)
        countPair(node, node->next, +1);
}

void VoucherList::relink(const std::vector<VoucherNode*>& order)
{
    // One pass that links and counts: the nodes lie all over memory, and
    // every pass over them costs a cache miss per node.
    m_ascendingBreaks = 0;
    m_descendingBreaks = 0;
    VoucherNode* previous = nullptr;
    const std::size_t n = order.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n) {
            __builtin_prefetch(order[i + 8]->voucher.sortKey);
            __builtin_prefetch(&order[i + 8]->next, 1);
        }
        VoucherNode* node = order[i];
        node->prev = previous;
        node->next = nullptr;
        if (previous) {
            previous->next = node;
            countPair(previous, node, +1);
        }
        previous = node;
    }
    m_head = order.empty() ? nullptr : order.front();
    m_tail = previous;
}

void VoucherList::clear()
{
    // From the tail: the pool hands the nodes out again head first, so the
    // next year loaded lies in memory in list order.
    for (VoucherNode* node = m_tail; node;) {
        VoucherNode* previous = node->prev;
        freeVoucher(node);
        node = previous;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
    m_ascendingBreaks = 0;
    m_descendingBreaks = 0;
}

VoucherNode* VoucherList::at(int position) const
{
    return chain::at(m_head, position);
}

float VoucherList::cashBalance(float openingBalance) const
{
    float sum = openingBalance;
    for (const VoucherNode* node = m_head; node; node = node->next) {
        float difference = float(node->voucher.income) - float(node->voucher.expense);
        sum = sum + difference;
    }
    return sum;
}

} // namespace ldg
