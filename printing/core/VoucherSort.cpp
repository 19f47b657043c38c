// The walk on an implicit treap: positions are subtree sizes, and every
// subtree knows its "best" key (greatest when ascending, least when
// descending), which finds the first voucher the new one goes in front of.
#include "printing/core/VoucherSort.h"

#include "app/core/ProcessState.h"
#include "year/core/ProgressSink.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace ldg {
namespace {

class PositionTree {
public:
    PositionTree(std::vector<VoucherNode*> nodes, bool ascending)
        : m_items(std::move(nodes)), m_ascending(ascending)
    {
        const std::size_t n = m_items.size();
        m_left.assign(n, kNone);
        m_right.assign(n, kNone);
        m_size.assign(n, 1);
        m_best.resize(n);
        m_priority.resize(n);
        uint32_t seed = 0x9E3779B9u;
        for (std::size_t i = 0; i < n; ++i) {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            m_priority[i] = seed;
            m_best[i] = static_cast<int32_t>(i);
        }
        for (std::size_t i = 0; i < n; ++i)
            m_root = merge(m_root, static_cast<int32_t>(i));
    }

    int size() const { return m_root == kNone ? 0 : m_size[static_cast<std::size_t>(m_root)]; }

    // Takes the item at `rank` out and returns it.
    int32_t removeAt(int rank)
    {
        auto [before, rest] = split(m_root, rank);
        auto [item, after] = split(rest, 1);
        m_root = merge(before, after);
        return item;
    }

    void insertAt(int rank, int32_t item)
    {
        m_left[idx(item)] = m_right[idx(item)] = kNone;
        update(item);
        auto [before, after] = split(m_root, rank);
        m_root = merge(merge(before, item), after);
    }

    // Position of the first item whose key is at or past `key` in the
    // direction of the order, or size() when there is none.
    int firstAtOrPast(const char* key) const
    {
        int rank = 0;
        int32_t t = m_root;
        while (t != kNone) {
            int32_t l = m_left[idx(t)];
            if (l != kNone && atOrPast(keyOf(m_best[idx(l)]), key)) {
                t = l;
            } else {
                int leftSize = l == kNone ? 0 : m_size[idx(l)];
                if (atOrPast(keyOf(t), key))
                    return rank + leftSize;
                rank += leftSize + 1;
                t = m_right[idx(t)];
            }
        }
        return rank;
    }

    VoucherNode* item(int32_t i) const { return m_items[idx(i)]; }

    std::vector<VoucherNode*> inOrder() const
    {
        std::vector<VoucherNode*> out;
        out.reserve(m_items.size());
        std::vector<int32_t> stack;
        int32_t t = m_root;
        while (t != kNone || !stack.empty()) {
            while (t != kNone) {
                stack.push_back(t);
                t = m_left[idx(t)];
            }
            t = stack.back();
            stack.pop_back();
            out.push_back(m_items[idx(t)]);
            t = m_right[idx(t)];
        }
        return out;
    }

private:
    static constexpr int32_t kNone = -1;
    static std::size_t idx(int32_t i) { return static_cast<std::size_t>(i); }

    const char* keyOf(int32_t i) const { return m_items[idx(i)]->voucher.sortKey; }

    bool atOrPast(const char* a, const char* key) const
    {
        int c = compareSortKeys(a, key);
        return m_ascending ? c >= 0 : c <= 0;
    }

    bool better(int32_t a, int32_t b) const
    {
        int c = compareSortKeys(keyOf(a), keyOf(b));
        return m_ascending ? c > 0 : c < 0;
    }

    void update(int32_t t)
    {
        std::size_t i = idx(t);
        m_size[i] = 1;
        m_best[i] = t;
        for (int32_t child : {m_left[i], m_right[i]}) {
            if (child == kNone)
                continue;
            m_size[i] += m_size[idx(child)];
            if (better(m_best[idx(child)], m_best[i]))
                m_best[i] = m_best[idx(child)];
        }
    }

    int32_t merge(int32_t a, int32_t b)
    {
        if (a == kNone)
            return b;
        if (b == kNone)
            return a;
        if (m_priority[idx(a)] > m_priority[idx(b)]) {
            m_right[idx(a)] = merge(m_right[idx(a)], b);
            update(a);
            return a;
        }
        m_left[idx(b)] = merge(a, m_left[idx(b)]);
        update(b);
        return b;
    }

    // The first `count` items and the rest.
    std::pair<int32_t, int32_t> split(int32_t t, int count)
    {
        if (t == kNone)
            return {kNone, kNone};
        int32_t l = m_left[idx(t)];
        int leftSize = l == kNone ? 0 : m_size[idx(l)];
        if (count <= leftSize) {
            auto [a, b] = split(l, count);
            m_left[idx(t)] = b;
            update(t);
            return {a, t};
        }
        auto [a, b] = split(m_right[idx(t)], count - leftSize - 1);
        m_right[idx(t)] = a;
        update(t);
        return {t, b};
    }

    std::vector<VoucherNode*> m_items;
    bool m_ascending;
    std::vector<int32_t> m_left, m_right, m_size, m_best;
    std::vector<uint32_t> m_priority;
    int32_t m_root = kNone;
};

} // namespace

std::vector<VoucherNode*> sortedOrder(const std::vector<VoucherNode*>& nodes, int kind,
                                      bool ascending, const std::function<void(long)>& step)
{
    PositionTree tree(nodes, ascending);
    long steps = 0;
    // The walk's voucher always stands right behind the part already walked.
    int walk = 0;
    while (walk < tree.size()) {
        bool hasSuccessor = walk + 1 < tree.size();
        int32_t item = tree.removeAt(walk);
        makeSortKey(tree.item(item)->voucher, kind);
        int place = tree.firstAtOrPast(tree.item(item)->voucher.sortKey);
        tree.insertAt(place, item);
        if (step)
            step(++steps);
        if (!hasSuccessor)
            break;
        // The successor moved one place on when the voucher went in front of it.
        walk = place <= walk ? walk + 1 : walk;
    }
    return tree.inOrder();
}

int sortVouchers(YearData& year, int kind, bool ascending, ProgressSink* sink)
{
    VoucherList& list = year.vouchers();
    std::vector<VoucherNode*> nodes;
    const long n = list.voucherCount();
    nodes.reserve(static_cast<std::size_t>(n));
    for (VoucherNode* v = list.head(); v; v = v->next)
        nodes.push_back(v);

    if (sink)
        sink->showWaitCursor();
    auto progress = [&](long counter) {
        if (sink && counter % 32 == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%ld%%", counter * 100 / n);
            sink->statusText(text);
            sink->pumpMessages();
        }
    };
    list.setSortOrder(kind, ascending);
    list.relink(sortedOrder(nodes, kind, ascending, progress));
    processState().yearModified = 1;
    if (sink)
        sink->showArrowCursor();
    return 1;
}

} // namespace ldg
