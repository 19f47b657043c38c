// OpenItemList: the open items and partial payments in one doubly linked
// list, in the order the open-items window shows them. The list owns its
// nodes. Views and commands address a record by its 0-based position,
// counted from the head.
//
// Order: insertOpenItem puts a record in front of the first one whose key is
// greater or equal, so among equal keys the newest comes first. Records
// loaded from the file keep the file order (append).
#pragma once

#include "openitems/core/OpenItemNode.h"

namespace ldg {

class OpenItemList {
public:
    OpenItemList() = default;
    ~OpenItemList();
    OpenItemList(const OpenItemList&) = delete;
    OpenItemList& operator=(const OpenItemList&) = delete;

    // A fresh zeroed node, or nullptr when memory is exhausted.
    static OpenItemNode* newOpenItem();
    // Frees a node that is not in the list.
    static void freeOpenItem(OpenItemNode* node);

    // Links a node with a built key at its ordered place; the list owns it.
    void insertOpenItem(OpenItemNode* node);
    // Links a node after the tail, whatever its key: file order on loading.
    void append(OpenItemNode* node);
    // Unlinks a node of this list and frees it; false when given none.
    bool removeOpenItem(OpenItemNode* node);
    // Frees every node.
    void clear();

    OpenItemNode* head() const { return m_head; }
    OpenItemNode* tail() const { return m_tail; }
    bool isEmpty() const { return m_head == nullptr; }
    int countOpenItems() const { return m_count; }
    // The node at a 0-based position, or nullptr past the end.
    OpenItemNode* openItemAt(int position) const;

private:
    OpenItemNode* m_head = nullptr;
    OpenItemNode* m_tail = nullptr;
    int m_count = 0;
};

} // namespace ldg
