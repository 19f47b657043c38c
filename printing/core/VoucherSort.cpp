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
//
// Two orders have a direct answer when no key changes its content: a list
// already in the new order keeps it, runs of equal keys reversed (nothing is
// deferred); a list in exactly the opposite order comes out reversed whole,
// and the walk took one step more for each voucher in front of the first
// pair of equal neighbours (those go behind the walk once).
//
// Keys are held side by side as two big-endian 64-bit words with every byte
// after the terminating zero cleared, so that comparing the words compares
// the byte strings; for a descending order the words are inverted, so that
// every comparison below is "less" in the direction of the order.
#include "printing/core/VoucherSort.h"

#include "common/core/ProgressSink.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ldg {
namespace {

struct Key {
    uint64_t hi = 0;
    uint64_t lo = 0;

    friend bool operator<(const Key& a, const Key& b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }
    friend bool operator==(const Key& a, const Key& b) { return a.hi == b.hi && a.lo == b.lo; }
};

uint64_t bigEndian(const unsigned char* bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// The key field as words in the direction of the order.
Key keyOf(const char* field, bool ascending)
{
    unsigned char bytes[16] = {};
    for (int i = 0; i < 16 && field[i] != '\0'; ++i)
        bytes[i] = static_cast<unsigned char>(field[i]);
    Key key{bigEndian(bytes), bigEndian(bytes + 8)};
    if (!ascending)
        key = Key{~key.hi, ~key.lo};
    return key;
}

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The deferred vouchers as a set of their ranks in the order (new key,
// then later walked first), which is fixed from the start: a voucher is
// deferred at most once, at its first visit, and those come in walk order.
// Bit words on a few levels, each bit of a level saying whether a word of
// the level below holds any.
class RankSet {
public:
    explicit RankSet(int size)
    {
        std::size_t words = (static_cast<std::size_t>(size) + 63) / 64;
        do {
            m_levels.emplace_back(std::max<std::size_t>(words, 1), 0);
            words = (words + 63) / 64;
        } while (m_levels.back().size() > 1);
    }

    bool empty() const { return m_levels.back()[0] == 0; }
    int first() const { return next(0); }

    void insert(int rank)
    {
        auto position = static_cast<std::size_t>(rank);
        for (auto& level : m_levels) {
            const bool had = level[position / 64] != 0;
            level[position / 64] |= uint64_t{1} << (position % 64);
            if (had)
                break;
            position /= 64;
        }
    }

    void erase(int rank)
    {
        auto position = static_cast<std::size_t>(rank);
        for (auto& level : m_levels) {
            level[position / 64] &= ~(uint64_t{1} << (position % 64));
            if (level[position / 64] != 0)
                break;
            position /= 64;
        }
    }

    // The smallest rank in the set from `rank` on, or -1.
    int next(int rank) const { return next(0, static_cast<std::size_t>(rank)); }

private:
    int next(std::size_t level, std::size_t position) const
    {
        const std::vector<uint64_t>& words = m_levels[level];
        std::size_t word = position / 64;
        if (word >= words.size())
            return -1;
        uint64_t bits = words[word] & (~uint64_t{0} << (position % 64));
        if (bits == 0) {
            if (level + 1 == m_levels.size())
                return -1;
            const int above = next(level + 1, word + 1);
            if (above < 0)
                return -1;
            word = static_cast<std::size_t>(above);
            bits = words[word];
        }
        return static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
    }

    std::vector<std::vector<uint64_t>> m_levels;
};

class Walk {
public:
    Walk(const std::vector<Key>& oldKeys, const std::vector<Key>& newKeys)
        : m_old(oldKeys), m_new(newKeys), m_n(static_cast<int>(newKeys.size())), m_deferred(m_n)
    {
        m_anchor.assign(at(m_n), 0);
        m_finalStep.assign(at(m_n), 0);
        // The ranks: new key, and among equal keys the later voucher first.
        std::vector<Ranked> ranked(at(m_n));
        for (int i = 0; i < m_n; ++i)
            ranked[at(i)] = Ranked{m_new[at(i)], i};
        std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            return !(a.key == b.key) ? a.key < b.key : a.index > b.index;
        });
        m_byRank.resize(at(m_n));
        m_rank.resize(at(m_n));
        m_groupStart.resize(at(m_n));
        for (int r = 0; r < m_n; ++r) {
            const int i = ranked[at(r)].index;
            m_byRank[at(r)] = i;
            m_rank[at(i)] = r;
            m_groupStart[at(r)] = r > 0 && ranked[at(r - 1)].key == ranked[at(r)].key ? m_groupStart[at(r - 1)] : r;
        }
    }

    // The positions in their final order; `steps` receives the number of
    // re-insertions.
    std::vector<int> run(long& steps)
    {
        steps = 0;
        int walked = 0;    // the first voucher not walked yet
        bool anyP = false; // P holds a voucher
        Key walkedMax{};   // the key of P furthest in the order
        for (;;) {
            int x = -1;
            bool again = false;
            const int firstDeferred = m_deferred.empty() ? -1 : m_byRank[at(m_deferred.first())];
            if (firstDeferred >= 0 && m_anchor[at(firstDeferred)] <= walked) {
                x = firstDeferred;
                m_deferred.erase(m_rank[at(x)]);
                again = true;
            } else if (walked < m_n) {
                x = walked++;
            } else {
                break;
            }
            ++steps;
            const Key key = m_new[at(x)];

            bool defer = false;
            if (!again && (!anyP || walkedMax < key)) {
                // Is it past the voucher after it?
                if (firstDeferred >= 0 && m_anchor[at(firstDeferred)] <= walked)
                    defer = m_new[at(firstDeferred)] < key;
                else if (walked < m_n)
                    defer = m_old[at(walked)] < key;
            }
            if (!defer) {
                m_finalStep[at(x)] = steps;
                if (!anyP || walkedMax < key)
                    walkedMax = key;
                anyP = true;
                continue;
            }
            const int before = firstOldAtOrPast(walked, key);
            // The first deferred voucher with a key at or past this one.
            const int d = m_deferred.next(m_groupStart[at(m_rank[at(x)])]);
            const int dIndex = d < 0 ? -1 : m_byRank[at(d)];
            m_anchor[at(x)] = dIndex >= 0 && m_anchor[at(dIndex)] <= before ? m_anchor[at(dIndex)] : before;
            m_deferred.insert(m_rank[at(x)]);
        }

        // Rank order is key order; within equal keys, the one that entered
        // P last comes first.
        std::vector<int> order = m_byRank;
        for (int start = 0; start < m_n;) {
            int end = start + 1;
            while (end < m_n && m_groupStart[at(end)] == start)
                ++end;
            if (end - start > 1)
                std::sort(order.begin() + start, order.begin() + end,
                          [this](int a, int b) { return m_finalStep[at(a)] > m_finalStep[at(b)]; });
            start = end;
        }
        return order;
    }

private:
    struct Ranked {
        Key key;
        int index;
    };
    struct Node {
        Key max;
        bool used = false;
    };

    // The first not yet walked voucher from `from` on whose old key is at or
    // past `key`; m_n when there is none. The tree of the greatest old key of
    // each segment is built when it is first needed.
    int firstOldAtOrPast(int from, const Key& key)
    {
        if (m_tree.empty())
            buildTree();
        int found = search(1, 0, m_leaves, from, key);
        return found < 0 ? m_n : found;
    }

    void buildTree()
    {
        m_leaves = 1;
        while (m_leaves < m_n)
            m_leaves *= 2;
        // Empty leaves hold no key: a flag beside the greatest one.
        m_tree.assign(at(2 * m_leaves), Node{});
        for (int i = 0; i < m_n; ++i)
            m_tree[at(m_leaves + i)] = Node{m_old[at(i)], true};
        for (int i = m_leaves - 1; i >= 1; --i) {
            const Node& a = m_tree[at(2 * i)];
            const Node& b = m_tree[at(2 * i + 1)];
            m_tree[at(i)] = !a.used || (b.used && a.max < b.max) ? b : a;
        }
    }

    int search(int node, int low, int high, int from, const Key& key) const
    {
        const Node& best = m_tree[at(node)];
        if (high <= from || !best.used || best.max < key)
            return -1;
        if (high - low == 1)
            return low;
        int middle = (low + high) / 2;
        int left = search(2 * node, low, middle, from, key);
        return left >= 0 ? left : search(2 * node + 1, middle, high, from, key);
    }

    const std::vector<Key>& m_old;
    const std::vector<Key>& m_new;
    int m_n;
    int m_leaves = 1;
    std::vector<Node> m_tree;        // the greatest old key of each segment
    std::vector<int> m_anchor;       // deferred: the unwalked voucher it stands in front of
    std::vector<long> m_finalStep;   // the step at which a voucher entered P
    std::vector<int> m_byRank;       // voucher of each rank
    std::vector<int> m_rank;         // rank of each voucher
    std::vector<int> m_groupStart;   // first rank of each rank's equal keys
    RankSet m_deferred;
};

// The order of the direct answers, or an empty result with `direct` false.
std::vector<int> directOrder(const std::vector<Key>& oldKeys, const std::vector<Key>& newKeys, long& steps,
                             bool& direct)
{
    const int n = static_cast<int>(newKeys.size());
    direct = false;
    bool ordered = true;
    bool reversed = true;
    for (int i = 0; i < n && (ordered || reversed); ++i) {
        if (!(oldKeys[at(i)] == newKeys[at(i)]))
            return {};
        if (i + 1 < n) {
            if (newKeys[at(i + 1)] < newKeys[at(i)])
                ordered = false;
            if (newKeys[at(i)] < newKeys[at(i + 1)])
                reversed = false;
        }
    }
    if (!ordered && !reversed)
        return {};
    std::vector<int> order(at(n));
    if (ordered) {
        // Each run of equal keys turned round.
        int start = 0;
        for (int i = 1; i <= n; ++i) {
            if (i == n || !(newKeys[at(i)] == newKeys[at(start)])) {
                for (int k = start; k < i; ++k)
                    order[at(k)] = start + i - 1 - k;
                start = i;
            }
        }
        steps = n;
    } else {
        for (int i = 0; i < n; ++i)
            order[at(i)] = n - 1 - i;
        int firstEqual = n - 1;
        for (int i = 0; i + 1 < n; ++i) {
            if (newKeys[at(i)] == newKeys[at(i + 1)]) {
                firstEqual = i;
                break;
            }
        }
        steps = n + std::max(firstEqual, 0);
    }
    direct = true;
    return order;
}

// The order after the walk, as positions in the old order.
std::vector<int> walkOrder(const std::vector<Key>& oldKeys, const std::vector<Key>& newKeys,
                           const std::function<void(long)>& step)
{
    long steps = 0;
    bool direct = false;
    std::vector<int> order = directOrder(oldKeys, newKeys, steps, direct);
    if (!direct) {
        Walk walk(oldKeys, newKeys);
        order = walk.run(steps);
    }
    if (step)
        for (long s = 1; s <= steps; ++s)
            step(s);
    return order;
}

// Takes the voucher's old key, rebuilds it and takes the new one.
void rekey(Voucher& voucher, int kind, bool ascending, Key& oldKey, Key& newKey)
{
    oldKey = keyOf(voucher.sortKey, ascending);
    makeSortKey(voucher, kind);
    newKey = keyOf(voucher.sortKey, ascending);
}

std::vector<VoucherNode*> nodesInOrder(const std::vector<VoucherNode*>& nodes, const std::vector<int>& order)
{
    std::vector<VoucherNode*> result;
    result.reserve(nodes.size());
    for (int i : order)
        result.push_back(nodes[at(i)]);
    return result;
}

} // namespace

std::vector<VoucherNode*> sortedOrder(const std::vector<VoucherNode*>& nodes, int kind, bool ascending,
                                      const std::function<void(long)>& step)
{
    std::vector<Key> oldKeys(nodes.size());
    std::vector<Key> newKeys(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        rekey(nodes[i]->voucher, kind, ascending, oldKeys[i], newKeys[i]);
    return nodesInOrder(nodes, walkOrder(oldKeys, newKeys, step));
}

int sortVouchers(YearData& year, int kind, bool ascending, ProgressSink* sink)
{
    VoucherList& list = year.vouchers();
    const long n = list.voucherCount();
    if (sink)
        sink->showWaitCursor();

    // One walk along the list gathers the nodes and rebuilds their keys:
    // the nodes lie all over memory, and each pass costs a miss per node.
    std::vector<VoucherNode*> nodes;
    std::vector<Key> oldKeys;
    std::vector<Key> newKeys;
    nodes.reserve(static_cast<std::size_t>(n));
    oldKeys.reserve(static_cast<std::size_t>(n));
    newKeys.reserve(static_cast<std::size_t>(n));
    for (VoucherNode* v = list.head(); v; v = v->next) {
        nodes.push_back(v);
        oldKeys.emplace_back();
        newKeys.emplace_back();
        rekey(v->voucher, kind, ascending, oldKeys.back(), newKeys.back());
    }

    auto progress = [&](long counter) {
        if (sink && counter % 32 == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%ld%%", counter * 100 / n);
            sink->statusText(text);
            sink->pumpMessages();
        }
    };
    const std::vector<int> order = walkOrder(oldKeys, newKeys, progress);
    list.setSortOrder(kind, ascending);
    list.relink(nodesInOrder(nodes, order));
    year.setModified(true);
    if (sink)
        sink->showArrowCursor();
    return 1;
}

} // namespace ldg
