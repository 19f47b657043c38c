// OpenItemList: ordered insertion, removal, count and position.
#include "openitems/core/OpenItemList.h"

#include "common/core/NodeChain.h"
#include "openitems/core/OpenItemSortKey.h"

#include <new>

namespace ldg {

OpenItemList::~OpenItemList() { clear(); }

// The nothrow form gives callers a null pointer to test instead of an exception.
OpenItemNode* OpenItemList::newOpenItem() { return new (std::nothrow) OpenItemNode{}; }

void OpenItemList::freeOpenItem(OpenItemNode* node) { delete node; }

void OpenItemList::insertOpenItem(OpenItemNode* node)
{
    if (!node)
        return;
    OpenItemNode* successor = m_head;
    while (successor && compareOpenItemKeys(successor->item.sortKey, node->item.sortKey) < 0)
        successor = successor->next;
    // Reached for an empty list or a key above all others. Here the tail changes, which linkBefore
    // is not given; append handles it and counts the node itself.
    if (!successor) {
        append(node);
        return;
    }
    chain::linkBefore(m_head, node, successor);
    ++m_count;
}

void OpenItemList::append(OpenItemNode* node)
{
    if (!node)
        return;
    chain::linkAfterTail(m_head, m_tail, node);
    ++m_count;
}

// The node must belong to this list, which is not checked. The caller's pointer is invalid
// afterwards.
bool OpenItemList::removeOpenItem(OpenItemNode* node)
{
    if (!node)
        return false;
    chain::unlink(m_head, m_tail, node);
    --m_count;
    freeOpenItem(node);
    return true;
}

void OpenItemList::clear()
{
    chain::freeAll(m_head, m_tail, &freeOpenItem);
    m_count = 0;
}

// Walks the chain from the head, so the cost grows with the position.
OpenItemNode* OpenItemList::openItemAt(int position) const
{
    return chain::at(m_head, position);
}

} // namespace ldg
