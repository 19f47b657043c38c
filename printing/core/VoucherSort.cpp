// How the walk runs in n log n. While it goes on, the list is the walked
// part P (already in the new order: every voucher went in front of the first
// one with an equal or greater key) followed by the rest S, whose first
// voucher is the next one walked. A voucher leaves P never; so the final list
// is ordered by key, and among equal keys the one that entered P last comes
// first. A walked voucher goes behind the walk only when its key is past
// every key of P and past the key of the voucher after it; it then stands in
// front of the first voucher of S whose key is at or past its own, is met
// again and enters P for good. Such deferred vouchers stand in S in key order,
// each in front of some not yet walked voucher (its anchor), which is all
// that is needed to know when the walk meets them and where the next one goes.
#include "printing/core/VoucherSort.h"

#include "common/core/ProgressSink.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>

namespace ldg {
namespace {

using Key = std::array<char, 16>;

class Walk {
public:
    Walk(const std::vector<VoucherNode*>& nodes, bool ascending)
        : m_nodes(nodes), m_ascending(ascending), m_n(static_cast<int>(nodes.size()))
    {
        m_oldKeys.resize(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            std::memcpy(m_oldKeys[i].data(), nodes[i]->voucher.sortKey, 16);
        m_leaves = 1;
        while (m_leaves < m_n)
            m_leaves *= 2;
        m_tree.assign(static_cast<std::size_t>(2 * m_leaves), -1);
        for (int i = 0; i < m_n; ++i)
            m_tree[static_cast<std::size_t>(m_leaves + i)] = i;
        for (int i = m_leaves - 1; i >= 1; --i)
            m_tree[at(i)] = better(m_tree[at(2 * i)], m_tree[at(2 * i + 1)]);
        m_anchor.assign(nodes.size(), 0);
        m_finalStep.assign(nodes.size(), 0);
    }

    std::vector<VoucherNode*> run(int kind, const std::function<void(long)>& step)
    {
        long steps = 0;
        int walked = 0; // the first voucher not walked yet
        for (;;) {
            int x = -1;
            bool again = false;
            if (!m_deferred.empty() && m_anchor[at(m_deferred.begin()->index)] <= walked) {
                x = m_deferred.begin()->index;
                m_deferred.erase(m_deferred.begin());
                again = true;
            } else if (walked < m_n) {
                x = walked++;
            } else {
                break;
            }
            if (!again)
                makeSortKey(m_nodes[at(x)]->voucher, kind);
            // The step decides the order among equal keys, told or not.
            ++steps;
            if (step)
                step(steps);
            const char* key = newKey(x);

            const char* next = nullptr; // key of the voucher after it
            if (!m_deferred.empty() && m_anchor[at(m_deferred.begin()->index)] <= walked)
                next = newKey(m_deferred.begin()->index);
            else if (walked < m_n)
                next = m_oldKeys[at(walked)].data();

            bool defer = !again && next && (!m_walkedMax || past(key, m_walkedMax)) && past(key, next);
            if (!defer) {
                m_finalStep[at(x)] = steps;
                if (!m_walkedMax || past(key, m_walkedMax))
                    m_walkedMax = key;
                continue;
            }
            int before = firstOldAtOrPast(walked, key);
            auto d = m_deferred.lower_bound(Deferred{-1, 0, key});
            m_anchor[at(x)] = d != m_deferred.end() && m_anchor[at(d->index)] <= before
                                  ? m_anchor[at(d->index)]
                                  : before;
            m_deferred.insert(Deferred{x, steps, key});
        }

        std::vector<int> order(m_nodes.size());
        for (int i = 0; i < m_n; ++i)
            order[at(i)] = i;
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            int c = compare(newKey(a), newKey(b));
            return c != 0 ? c < 0 : m_finalStep[at(a)] > m_finalStep[at(b)];
        });
        std::vector<VoucherNode*> result;
        result.reserve(m_nodes.size());
        for (int i : order)
            result.push_back(m_nodes[at(i)]);
        return result;
    }

private:
    struct Deferred {
        int index;
        long step;
        const char* key;
    };
    struct DeferredOrder {
        const Walk* walk;
        // Key order, and among equal keys the later one first; a probe (index
        // -1) stands in front of all with its key.
        bool operator()(const Deferred& a, const Deferred& b) const
        {
            int c = walk->compare(a.key, b.key);
            if (c != 0)
                return c < 0;
            if (a.index < 0 || b.index < 0)
                return a.index < 0 && b.index >= 0;
            return a.step > b.step;
        }
    };

    static std::size_t at(int i) { return static_cast<std::size_t>(i); }

    // Key comparison in the direction of the order.
    int compare(const char* a, const char* b) const
    {
        int c = compareSortKeys(a, b);
        return m_ascending ? c : -c;
    }
    bool past(const char* a, const char* b) const { return compare(a, b) > 0; }
    bool atOrPast(const char* a, const char* b) const { return compare(a, b) >= 0; }

    const char* newKey(int i) const { return m_nodes[at(i)]->voucher.sortKey; }

    int better(int a, int b) const
    {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        return past(m_oldKeys[at(b)].data(), m_oldKeys[at(a)].data()) ? b : a;
    }

    // The first not yet walked voucher from `from` on whose old key is at or
    // past `key`; m_n when there is none.
    int firstOldAtOrPast(int from, const char* key) const
    {
        int found = search(1, 0, m_leaves, from, key);
        return found < 0 ? m_n : found;
    }

    int search(int node, int low, int high, int from, const char* key) const
    {
        int best = m_tree[at(node)];
        if (high <= from || best < 0 || !atOrPast(m_oldKeys[at(best)].data(), key))
            return -1;
        if (high - low == 1)
            return low;
        int middle = (low + high) / 2;
        int left = search(2 * node, low, middle, from, key);
        return left >= 0 ? left : search(2 * node + 1, middle, high, from, key);
    }

    const std::vector<VoucherNode*>& m_nodes;
    bool m_ascending;
    int m_n;
    std::vector<Key> m_oldKeys;
    int m_leaves = 1;
    std::vector<int> m_tree;          // index of the best old key of each segment
    std::vector<int> m_anchor;        // deferred: the unwalked voucher it stands in front of
    std::vector<long> m_finalStep;    // the step at which a voucher entered P
    std::set<Deferred, DeferredOrder> m_deferred{DeferredOrder{this}};
    const char* m_walkedMax = nullptr; // the key of P furthest in the order
};

} // namespace

std::vector<VoucherNode*> sortedOrder(const std::vector<VoucherNode*>& nodes, int kind,
                                      bool ascending, const std::function<void(long)>& step)
{
    Walk walk(nodes, ascending);
    return walk.run(kind, step);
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
    year.setModified(true);
    if (sink)
        sink->showArrowCursor();
    return 1;
}

} // namespace ldg
