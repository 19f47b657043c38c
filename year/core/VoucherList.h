// VoucherList: the open year's vouchers in one doubly linked list, in the
// order the cash book shows them. The list owns its nodes. Views address a
// voucher by its 0-based position, counted from the head.
//
// Order: insertSorted puts a voucher in front of the first one whose key is
// greater or equal (ascending) or less or equal (descending), so among equal
// keys the newest comes first. The list keeps, besides head and tail, two
// counts of neighbours that break ascending and descending order; with them
// a voucher whose key belongs past the tail of an ordered list is appended
// without a walk, and an ordered list is searched from its tail. Keys of
// linked vouchers therefore change only through makeSortKey(node), or
// recountOrder() runs afterwards.
#pragma once

#include "year/core/VoucherNode.h"

#include <cstdint>
#include <vector>

namespace ldg {

class VoucherList {
public:
    // The voucher count is 16-bit and the number field has five characters.
    static constexpr int kMaxVouchers = 32767;

    VoucherList() = default;
    ~VoucherList();
    VoucherList(const VoucherList&) = delete;
    VoucherList& operator=(const VoucherList&) = delete;

    // A fresh zeroed node from the pool, or nullptr when memory is exhausted.
    static VoucherNode* newVoucher();
    // Gives a node that is not in the list back to the pool.
    static void freeVoucher(VoucherNode* node);

    // Sort-key kind for makeSortKey and direction for insertSorted; both come
    // from the settings (default: date, descending).
    void setSortOrder(int kind, bool ascending);
    int sortKind() const { return m_sortKind; }
    bool ascending() const { return m_ascending; }

    // Links the node at its ordered place and returns the head. The caller
    // checks isFull() first: a full list refuses the node, which then stays
    // the caller's, and returns the head unchanged.
    VoucherNode* insertSorted(VoucherNode* node);
    // Links the node after the tail, whatever its key: file order on loading.
    // Refused like insertSorted when the list is full.
    void append(VoucherNode* node);
    // Unlinks a node of this list and frees it.
    void unlinkVoucher(VoucherNode* node);
    // Rebuilds the node's key with the current kind; the node may be linked.
    void makeSortKey(VoucherNode* node);
    // Recounts the order after keys of linked nodes were changed directly.
    void recountOrder();
    // Links exactly the list's own nodes again in the given order (a
    // re-sort); the count stays, the order counts are rebuilt.
    void relink(const std::vector<VoucherNode*>& order);
    // Frees every node.
    void clear();

    VoucherNode* head() const { return m_head; }
    VoucherNode* tail() const { return m_tail; }
    // The node at a 0-based position, or nullptr past the end.
    VoucherNode* at(int position) const;
    int16_t voucherCount() const { return static_cast<int16_t>(m_count); }
    bool isEmpty() const { return m_head == nullptr; }
    bool isFull() const { return m_count >= kMaxVouchers; }
    // Every voucher's key follows its predecessor's in the current direction
    // (equal keys allowed).
    bool isOrdered() const;

    // Opening balance plus income minus expense of every voucher in list
    // order, cancelled ones included, rounded to single precision after
    // every voucher.
    float cashBalance(float openingBalance) const;

private:
    void countPair(const VoucherNode* first, const VoucherNode* second, int delta);
    void linkBefore(VoucherNode* node, VoucherNode* successor);
    void linkAfterTail(VoucherNode* node);
    VoucherNode* findSuccessor(const char* key) const;

    VoucherNode* m_head = nullptr;
    VoucherNode* m_tail = nullptr;
    int m_count = 0;
    int m_sortKind = 0;
    bool m_ascending = false;
    int m_ascendingBreaks = 0;  // neighbours whose first key is greater
    int m_descendingBreaks = 0; // neighbours whose first key is less
};

} // namespace ldg
