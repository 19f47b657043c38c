/*
 * Checks that the fast voucher sort gives the same order as a slow reference that walks the linked
 * list and reinserts each voucher as it goes. Both sides get equal vouchers, made from copies of
 * one generator state, with an id in the reserved bytes to tell vouchers with equal keys apart.
 * The fast side collects the nodes, lets sortedOrder arrange them and hands the result to relink.
 * The number of steps reported as progress must also match the walk. A last test sorts through
 * YearData and looks at ties and the modified flag.
 */
#include "printing/core/VoucherSort.h"
#include "state/core/ProcessState.h"
#include "year/core/SortKey.h"
#include "year/core/VoucherList.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

using namespace ldg;

namespace {

// The classic procedure, line by line: walk from the head, rebuild the key,
// copy the voucher into a new block, remember the successor, unlink the old
// block, insert the copy, go on with the successor.
std::vector<int> classicWalk(VoucherList& list, int kind, bool ascending, long& steps)
{
    // Must come before the walk: insertSorted is given neither kind nor direction, so it depends
    // on the order set in the list.
    list.setSortOrder(kind, ascending);
    steps = 0;
    VoucherNode* c = list.head();
    while (c) {
        // The key is rebuilt in the old block so that the copy below already carries it when
        // insertSorted compares. Vouchers further on still have their old keys at that moment,
        // which is why the result can differ from a plain sort.
        list.makeSortKey(c);
        VoucherNode* copy = VoucherList::newVoucher();
        // Copies the voucher alone, not the links of the node; the copy gets its place in the list
        // from insertSorted.
        std::memcpy(&copy->voucher, &c->voucher, sizeof(Voucher));
        // Read before the node is unlinked and before the copy goes in. A copy that lands further
        // behind this successor is met again later, so there can be more steps than vouchers.
        VoucherNode* s = c->next;
        list.unlinkVoucher(c);
        list.insertSorted(copy);
        ++steps;
        c = s;
    }
    std::vector<int> ids;
    for (VoucherNode* v = list.head(); v; v = v->next)
        ids.push_back(v->voucher.reserved[0] | (v->voucher.reserved[1] << 8));
    return ids;
}

std::vector<int> idsOf(const VoucherList& list)
{
    // The id is put together from its low and high byte: 300 is stored as 44 and 1, and 44 + 1 x
    // 256 gives 300 again.
    std::vector<int> ids;
    for (VoucherNode* v = list.head(); v; v = v->next)
        ids.push_back(v->voucher.reserved[0] | (v->voucher.reserved[1] << 8));
    return ids;
}

// A voucher with few distinct dates, texts and accounts, so keys collide;
// its id is kept in the reserved bytes.
VoucherNode* randomVoucher(std::mt19937& rng, int id, int oldKind)
{
    static const char* texts[] = {"Miete", "Miete", "Porto", "Kasse", "Zinsen"};
    // The two long names share their first 19 characters, more than the 16 key bytes compared
    // further down, and the \xFC puts a byte above 127 into the comparison.
    static const char* accounts[] = {"Bank", "Bank 2", "B\xFCro", "Porto und Telefon Januar",
                                     "Porto und Telefon Juni"};
    VoucherNode* n = VoucherList::newVoucher();
    Voucher& v = n->voucher;
    // Three days in two months give six possible dates, so a list of up to 59 vouchers has many
    // equal ones.
    std::snprintf(v.bookingDate, sizeof v.bookingDate, "%02d.%02d.1993",
                  static_cast<int>(rng() % 3 + 1), static_cast<int>(rng() % 2 + 1));
    std::snprintf(v.voucherNumber, sizeof v.voucherNumber, "%5d", static_cast<int>(rng() % 4 + 1));
    std::snprintf(v.bookingText, sizeof v.bookingText, "%-40s", texts[rng() % 5]);
    std::snprintf(v.account, sizeof v.account, "%s", accounts[rng() % 5]);
    v.reserved[0] = static_cast<unsigned char>(id & 0xFF);
    v.reserved[1] = static_cast<unsigned char>(id >> 8);
    // With -1 the key stays as newVoucher left it.
    if (oldKind >= 0)
        makeSortKey(v, oldKind); // stale keys of another kind
    return n;
}

} // namespace

TEST(VoucherSort, GivesExactlyTheClassicWalksOrderOnRandomLists)
{
    // A fixed seed makes each run go through the same lists, so a failing trial number can be
    // reproduced.
    std::mt19937 rng(1993);
    for (int trial = 0; trial < 400; ++trial) {
        int n = static_cast<int>(rng() % 60);
        // Gives -1 to 2: no old key, or a stale key of one of the three kinds.
        int oldKind = static_cast<int>(rng() % 4) - 1;
        int kind = static_cast<int>(rng() % 3);
        bool ascending = rng() % 2 == 0;
        VoucherList a;
        VoucherList b;
        VoucherList c;
        // Taken after the sizes and kinds are drawn and before the first voucher, so all three
        // lists receive the same vouchers. A draw from rng between here and the loops would make
        // them differ.
        std::mt19937 copyRng = rng;
        std::mt19937 thirdRng = rng;
        for (int i = 0; i < n; ++i)
            a.append(randomVoucher(rng, i, oldKind));
        for (int i = 0; i < n; ++i)
            b.append(randomVoucher(copyRng, i, oldKind));
        for (int i = 0; i < n; ++i)
            c.append(randomVoucher(thirdRng, i, oldKind));

        long classicSteps = 0;
        std::vector<int> expected = classicWalk(a, kind, ascending, classicSteps);

        std::vector<VoucherNode*> nodes;
        for (VoucherNode* v = b.head(); v; v = v->next)
            nodes.push_back(v);
        long steps = 0;
        b.setSortOrder(kind, ascending);
        // Each report overwrites steps, so what remains is the last one, which has to be the
        // total. An empty list leaves 0 on both sides.
        b.relink(sortedOrder(nodes, kind, ascending, [&](long s) { steps = s; }));
        std::vector<int> got;
        for (VoucherNode* v = b.head(); v; v = v->next)
            got.push_back(v->voucher.reserved[0] | (v->voucher.reserved[1] << 8));

        ASSERT_EQ(got, expected) << "trial " << trial << " n " << n << " old kind " << oldKind
                                 << " kind " << kind << " ascending " << ascending;
        // Without anyone to tell the progress to, the order is the same.
        std::vector<VoucherNode*> quiet;
        for (VoucherNode* v = c.head(); v; v = v->next)
            quiet.push_back(v);
        c.relink(sortedOrder(quiet, kind, ascending, nullptr));
        EXPECT_EQ(idsOf(c), expected) << "trial " << trial << " without progress";
        EXPECT_EQ(steps, classicSteps) << "trial " << trial;
        // Keys are rebuilt everywhere.
        for (VoucherNode* v = b.head(); v; v = v->next) {
            // The key is built again on a copy and must equal the stored one, which proves that
            // sortedOrder left no stale key behind.
            Voucher fresh = v->voucher;
            makeSortKey(fresh, kind);
            EXPECT_EQ(std::memcmp(fresh.sortKey, v->voucher.sortKey, 16), 0);
        }
    }
}

TEST(VoucherSort, ListsAlreadyInOrderOrExactlyReversedGiveTheClassicWalksOrder)
{
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 300; ++trial) {
        int n = static_cast<int>(rng() % 40);
        int kind = static_cast<int>(rng() % 3);
        bool firstAscending = rng() % 2 == 0;
        bool ascending = rng() % 2 == 0;
        // Few distinct keys in some trials, all distinct keys in others.
        bool distinct = rng() % 3 == 0;
        VoucherList a;
        VoucherList b;
        std::mt19937 copyRng = rng;
        for (int i = 0; i < n; ++i) {
            a.append(randomVoucher(rng, i, kind));
            b.append(randomVoucher(copyRng, i, kind));
        }
        if (distinct) {
            // Both lists get the same new values. 101 and 103 are prime and there are fewer than
            // 40 vouchers, so no text or account repeats. The values still do not simply rise: i =
            // 14 gives T00098 and i = 15 gives T00004. The key has to be rebuilt because its
            // fields changed.
            for (VoucherList* list : {&a, &b}) {
                int i = 0;
                for (VoucherNode* v = list->head(); v; v = v->next, ++i) {
                    std::snprintf(v->voucher.voucherNumber, sizeof v->voucher.voucherNumber, "%5d", (i + 1) % 10000);
                    std::snprintf(v->voucher.bookingText, sizeof v->voucher.bookingText, "T%05d", 7 * i % 101);
                    std::snprintf(v->voucher.account, sizeof v->voucher.account, "K%05d", 11 * i % 103);
                    makeSortKey(v->voucher, kind);
                }
            }
        }
        // Both in the order of a first sort, then sorted again.
        long steps = 0;
        // Both lists take the same first walk, so they enter the comparison equal. When the second
        // direction is the same, the input is already in order; otherwise it runs the opposite
        // way. The steps of this round are not used.
        classicWalk(a, kind, firstAscending, steps);
        classicWalk(b, kind, firstAscending, steps);
        long classicSteps = 0;
        std::vector<int> expected = classicWalk(a, kind, ascending, classicSteps);

        std::vector<VoucherNode*> nodes;
        for (VoucherNode* v = b.head(); v; v = v->next)
            nodes.push_back(v);
        long got = 0;
        b.relink(sortedOrder(nodes, kind, ascending, [&](long s) { got = s; }));
        ASSERT_EQ(idsOf(b), expected) << "trial " << trial << " n " << n << " kind " << kind << " from "
                                      << firstAscending << " to " << ascending << " distinct " << distinct;
        EXPECT_EQ(got, classicSteps) << "trial " << trial;
    }
}

TEST(VoucherSort, ALongListGivesTheClassicWalksOrder)
{
    // Long enough for the deferred vouchers' bit set to need two levels.
    struct Case {
        int oldKind;
        int kind;
        bool ascending;
    };
    // New keys past the old ones in the new direction: many go behind the walk.
    const Case cases[] = {{kSortByText, kSortByDate, false}, {kSortByDate, kSortByAccount, true}};
    for (const Case& c : cases) {
        std::mt19937 rng(7);
        std::mt19937 copyRng = rng;
        VoucherList a;
        VoucherList b;
        // Ids go up to 999, so the second reserved byte is needed here: 999 is 231 + 3 x 256.
        for (int i = 0; i < 1000; ++i) {
            a.append(randomVoucher(rng, i, c.oldKind));
            b.append(randomVoucher(copyRng, i, c.oldKind));
        }
        long classicSteps = 0;
        std::vector<int> expected = classicWalk(a, c.kind, c.ascending, classicSteps);
        std::vector<VoucherNode*> nodes;
        for (VoucherNode* v = b.head(); v; v = v->next)
            nodes.push_back(v);
        long steps = 0;
        b.relink(sortedOrder(nodes, c.kind, c.ascending, [&](long s) { steps = s; }));
        EXPECT_EQ(idsOf(b), expected) << c.kind;
        EXPECT_EQ(steps, classicSteps) << c.kind;
        // More steps than vouchers means that the walk met some copies a second time. Without this
        // check the case could pass without reaching that path.
        EXPECT_GT(steps, 1000) << c.kind;
    }
}

TEST(VoucherSort, EqualKeysEndReversedAndTheYearIsModified)
{
    YearData year;
    // The process state is global, so it is reset to keep what an earlier test left there out of
    // this one.
    processState() = ProcessState{};
    EXPECT_EQ(sortVouchers(year, kSortByAccount, true, nullptr), 1);
    EXPECT_TRUE(year.isModified()); // even an empty list

    for (const char* text : {"A", "B", "C"}) {
        VoucherNode* n = VoucherList::newVoucher();
        std::strcpy(n->voucher.account, "Bank");
        std::strcpy(n->voucher.bookingText, text);
        makeSortKey(n->voucher, kSortByAccount);
        year.vouchers().append(n);
    }
    // Each voucher goes in front of those with an equal key: A stays first, B moves before A, C
    // before B, which gives CBA.
    sortVouchers(year, kSortByAccount, true, nullptr);
    std::string order;
    for (VoucherNode* v = year.vouchers().head(); v; v = v->next)
        order += v->voucher.bookingText;
    EXPECT_EQ(order, "CBA");
    // The direction does not matter among equal keys. ABC comes from reversing CBA once more, not
    // from sorting downwards.
    sortVouchers(year, kSortByAccount, false, nullptr);
    order.clear();
    for (VoucherNode* v = year.vouchers().head(); v; v = v->next)
        order += v->voucher.bookingText;
    EXPECT_EQ(order, "ABC");
    EXPECT_EQ(year.vouchers().sortKind(), kSortByAccount);
    EXPECT_FALSE(year.vouchers().ascending());
}
