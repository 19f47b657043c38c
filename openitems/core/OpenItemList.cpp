// OpenItemList: ordered insertion, removal, count and position.
#include "openitems/core/OpenItemList.h"

#include "openitems/core/OpenItemSortKey.h"

#include <new>

namespace ldg {

OpenItemList::~OpenItemList() { clear(); }

OpenItemNode* OpenItemList::newOpenItem() { return new (std::nothrow) OpenItemNode{}; }

void OpenItemList::freeOpenItem(OpenItemNode* node) { delete node; }

void OpenItemList::insertOpenItem(OpenItemNode* node)
{
    if (!node)
        return;
    OpenItemNode* successor = m_head;
    while (successor && compareOpenItemKeys(successor->item.sortKey, node->item.sortKey) < 0)
        successor = successor->next;
    if (!successor) {
        append(node);
        return;
    }
    OpenItemNode* predecessor = successor->prev;
    node->prev = predecessor;
    node->next = successor;
    successor->prev = node;
    if (predecessor)
        predecessor->next = node;
    else
        m_head = node;
    ++m_count;
}

void OpenItemList::append(OpenItemNode* node)
{
    if (!node)
        return;
    node->prev = m_tail;
    node->next = nullptr;
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
}

bool OpenItemList::removeOpenItem(OpenItemNode* node)
{
    if (!node)
        return false;
    OpenItemNode* predecessor = node->prev;
    OpenItemNode* successor = node->next;
    if (predecessor)
        predecessor->next = successor;
    else
        m_head = successor;
    if (successor)
        successor->prev = predecessor;
    else
        m_tail = predecessor;
    --m_count;
    freeOpenItem(node);
    return true;
}

void OpenItemList::clear()
{
    OpenItemNode* node = m_head;
    while (node) {
        OpenItemNode* next = node->next;
        freeOpenItem(node);
        node = next;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
}

OpenItemNode* OpenItemList::openItemAt(int position) const
{
    if (position < 0)
        return nullptr;
    OpenItemNode* node = m_head;
    for (int i = 0; node && i < position; ++i)
        node = node->next;
    return node;
}

} // namespace ldg
