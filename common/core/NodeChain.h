// NodeChain: the pointer work of the program's doubly linked lists (the
// year's vouchers, the open items), on nodes with `next` and `prev` and a
// list's head and tail. Counting and ordering stay with each list.
#pragma once

namespace ldg::chain {

// Links `node` in front of `successor`, which is in the list.
template <class Node>
void linkBefore(Node*& head, Node* node, Node* successor)
{
    Node* predecessor = successor->prev;
    node->prev = predecessor;
    node->next = successor;
    successor->prev = node;
    if (predecessor)
        predecessor->next = node;
    else
        head = node;
}

template <class Node>
void linkAfterTail(Node*& head, Node*& tail, Node* node)
{
    node->prev = tail;
    node->next = nullptr;
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
}

// Takes `node` out; the node itself is left to the caller.
template <class Node>
void unlink(Node*& head, Node*& tail, Node* node)
{
    Node* predecessor = node->prev;
    Node* successor = node->next;
    if (predecessor)
        predecessor->next = successor;
    else
        head = successor;
    if (successor)
        successor->prev = predecessor;
    else
        tail = predecessor;
}

// The node at a 0-based position from the head, nullptr past the end.
template <class Node>
Node* at(Node* head, int position)
{
    if (position < 0)
        return nullptr;
    Node* node = head;
    for (int i = 0; node && i < position; ++i)
        node = node->next;
    return node;
}

// Frees every node, taking each successor first; the list is empty after.
template <class Node, class Free>
void freeAll(Node*& head, Node*& tail, Free free)
{
    Node* node = head;
    while (node) {
        Node* next = node->next;
        free(node);
        node = next;
    }
    head = nullptr;
    tail = nullptr;
}

} // namespace ldg::chain
