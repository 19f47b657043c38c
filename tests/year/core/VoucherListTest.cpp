// The voucher list: ordered insertion in both directions, unlinking,
// positions, the limit of a year, and the cash balance.
#include "support/RecordingSink.h"

#include "state/core/ProcessState.h"
#include "year/core/SortKey.h"
#include "year/core/VoucherList.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace ldg {
namespace {

// A node whose key and booking text are `key`; the account holds a label
// that tells equal keys apart.
VoucherNode* makeNode(const std::string& key, const std::string& label = "")
{
    VoucherNode* node = VoucherList::newVoucher();
    std::memcpy(node->voucher.sortKey, key.data(), key.size());
    std::memcpy(node->voucher.bookingText, key.data(), key.size());
    std::memcpy(node->voucher.account, label.data(), label.size());
    return node;
}

// "A,B*,C": keys in list order, "*" marking the label "new". Checks the
// backward links against the forward ones on the way.
std::string order(const VoucherList& list)
{
    std::string text;
    std::vector<const VoucherNode*> forward;
    for (const VoucherNode* n = list.head(); n; n = n->next) {
        forward.push_back(n);
        if (!text.empty())
            text += ",";
        text += n->voucher.sortKey;
        if (std::string(n->voucher.account) == "new")
            text += "*";
    }
    std::vector<const VoucherNode*> backward;
    for (const VoucherNode* n = list.tail(); n; n = n->prev)
        backward.insert(backward.begin(), n);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(list.voucherCount(), static_cast<int16_t>(forward.size()));
    if (list.head()) {
        EXPECT_EQ(list.head()->prev, nullptr);
    }
    return text;
}

struct InsertCase {
    bool ascending;
    std::string initial; // one key per character, in list order
    std::string key;
    std::string expected;
};

void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << (c.ascending ? "ascending " : "descending ") << c.initial << " + " << c.key;
}

class InsertOrderTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertOrderTest, NewVoucherTakesItsPlace)
{
    const InsertCase& c = GetParam();
    VoucherList list;
    list.setSortOrder(kSortByText, c.ascending);
    for (char k : c.initial)
        list.append(makeNode(std::string(1, k)));
    VoucherNode* head = list.insertSorted(makeNode(c.key, "new"));
    EXPECT_EQ(head, list.head());
    EXPECT_EQ(order(list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothDirections, InsertOrderTest,
    testing::Values(
        InsertCase{true, "", "A", "A*"}, InsertCase{false, "", "A", "A*"},
        InsertCase{true, "AC", "B", "A,B*,C"},
        InsertCase{true, "ABC", "A", "A*,A,B,C"}, // equal keys: the new one first
        InsertCase{true, "AC", "C", "A,C*,C"},
        InsertCase{true, "AC", "D", "A,C,D*"}, // past the tail
        InsertCase{true, "AC", "0", "0*,A,C"},
        InsertCase{false, "CA", "B", "C,B*,A"},
        InsertCase{false, "CA", "C", "C*,C,A"},
        InsertCase{false, "CA", "A", "C,A*,A"},
        InsertCase{false, "CA", "0", "C,A,0*"}, // past the tail
        InsertCase{false, "CA", "D", "D*,C,A"},
        // Stale keys (a list loaded after the key kind changed): the walk
        // from the head decides, exactly as in an ordered list.
        InsertCase{true, "CA", "B", "B*,C,A"}, InsertCase{true, "BA", "C", "B,A,C*"},
        InsertCase{true, "ACB", "D", "A,C,B,D*"}, InsertCase{false, "AC", "B", "B*,A,C"},
        InsertCase{false, "CAB", "0", "C,A,B,0*"}, InsertCase{false, "ACA", "A", "A*,A,C,A"}));

TEST(VoucherListTest, UnlinkKeepsHeadAndTailRight)
{
    VoucherList list;
    list.append(makeNode("A"));
    list.unlinkVoucher(list.head());
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.voucherCount(), 0);

    for (const char* k : {"A", "B", "C", "D"})
        list.append(makeNode(k));
    list.unlinkVoucher(list.tail());
    EXPECT_EQ(order(list), "A,B,C");
    EXPECT_STREQ(list.tail()->voucher.sortKey, "C");
    EXPECT_EQ(list.tail()->next, nullptr);
    list.unlinkVoucher(list.head());
    EXPECT_EQ(order(list), "B,C");
    list.unlinkVoucher(list.head()->next);
    EXPECT_EQ(order(list), "B");
    EXPECT_EQ(list.head(), list.tail());
}

TEST(VoucherListTest, PositionsCountFromTheHead)
{
    VoucherList list;
    for (const char* k : {"A", "B", "C"})
        list.append(makeNode(k));
    EXPECT_STREQ(list.at(0)->voucher.sortKey, "A");
    EXPECT_STREQ(list.at(2)->voucher.sortKey, "C");
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
}

// The list next to a plain walk from the head on a copy of the keys; every
// operation is done on both.
class ModelledList {
public:
    explicit ModelledList(VoucherList& list) : m_list(list) {}

    void append(const std::string& key)
    {
        VoucherNode* node = makeNode(key);
        m_list.append(node);
        m_keys.push_back(key);
        m_nodes.push_back(node);
    }
    void insert(const std::string& key)
    {
        VoucherNode* node = makeNode("");
        std::memcpy(node->voucher.bookingText, key.data(), key.size());
        m_list.makeSortKey(node);
        m_list.insertSorted(node);
        insertIntoModel(key, node);
    }
    void unlinkAt(std::size_t i)
    {
        m_list.unlinkVoucher(m_list.at(static_cast<int>(i)));
        eraseFromModel(i);
    }
    // Renumbering rebuilds keys in place and leaves the order as it is.
    void rekeyAt(std::size_t i, const std::string& key)
    {
        VoucherNode* node = m_list.at(static_cast<int>(i));
        std::memset(node->voucher.bookingText, 0, sizeof node->voucher.bookingText);
        std::memcpy(node->voucher.bookingText, key.data(), key.size());
        m_list.makeSortKey(node);
        m_keys[i] = key;
    }
    // The sort command: every voucher taken out and inserted again, the walk
    // following remembered successors.
    void resort(bool ascending)
    {
        m_list.setSortOrder(kSortByText, ascending);
        for (VoucherNode* c = m_list.head(); c;) {
            m_list.makeSortKey(c);
            VoucherNode* copy = VoucherList::newVoucher();
            copy->voucher = c->voucher;
            VoucherNode* successor = c->next;
            std::size_t i = indexOf(c);
            std::string key = m_keys[i];
            m_list.unlinkVoucher(c);
            eraseFromModel(i);
            m_list.insertSorted(copy);
            insertIntoModel(key, copy);
            c = successor;
        }
    }
    std::size_t size() const { return m_keys.size(); }
    const std::string& maxKey() const { return *std::max_element(m_keys.begin(), m_keys.end()); }
    bool orderedIn(bool ascending) const
    {
        for (std::size_t i = 1; i < m_keys.size(); ++i) {
            int c = compareSortKeys(m_keys[i - 1].c_str(), m_keys[i].c_str());
            if (ascending ? c > 0 : c < 0)
                return false;
        }
        return true;
    }
    bool matches() const
    {
        std::vector<const VoucherNode*> nodes;
        for (const VoucherNode* n = m_list.head(); n; n = n->next)
            nodes.push_back(n);
        return nodes == m_nodes && m_list.voucherCount() == static_cast<int16_t>(m_nodes.size());
    }

private:
    void insertIntoModel(const std::string& key, const VoucherNode* node)
    {
        std::size_t i = 0;
        for (; i < m_keys.size(); ++i) {
            int c = compareSortKeys(m_keys[i].c_str(), key.c_str());
            if (m_list.ascending() ? c >= 0 : c <= 0)
                break;
        }
        m_keys.insert(m_keys.begin() + static_cast<long>(i), key);
        m_nodes.insert(m_nodes.begin() + static_cast<long>(i), node);
    }
    void eraseFromModel(std::size_t i)
    {
        m_keys.erase(m_keys.begin() + static_cast<long>(i));
        m_nodes.erase(m_nodes.begin() + static_cast<long>(i));
    }
    std::size_t indexOf(const VoucherNode* node) const
    {
        return static_cast<std::size_t>(std::find(m_nodes.begin(), m_nodes.end(), node) - m_nodes.begin());
    }

    VoucherList& m_list;
    std::vector<std::string> m_keys;
    std::vector<const VoucherNode*> m_nodes;
};

// Inserting (often past the tail), unlinking, re-keying in place, sorting and
// switching direction at random, from a list loaded in file order: the list
// must always equal the plain walk, whichever shortcut it takes.
TEST(VoucherListTest, AlwaysEqualsThePlainWalk)
{
    std::mt19937 random(4711);
    auto randomKey = [&] {
        std::string key(1 + random() % 2, 'A');
        for (char& ch : key)
            ch = static_cast<char>('B' + random() % 4);
        return key;
    };
    VoucherList list;
    list.setSortOrder(kSortByText, true);
    ModelledList model(list);
    for (int i = 0; i < 20; ++i)
        model.append(randomKey());
    // Unlinking as often as inserting keeps the list short, so that the
    // patterns around a break in the order come up often.
    for (int step = 0; step < 20000; ++step) {
        unsigned action = random() % 100;
        if (action < 25) {
            model.insert(randomKey());
        } else if (action < 45 && model.size() > 0) {
            // Past the tail of an ordered list, or equal to its last key.
            std::string key = model.maxKey();
            if (random() % 2 && key.size() < 15)
                key += "Z";
            model.insert(list.ascending() ? key : "A");
        } else if (action < 90 && model.size() > 0) {
            model.unlinkAt(random() % model.size());
        } else if (action < 95 && model.size() > 0) {
            model.rekeyAt(random() % model.size(), randomKey());
        } else if (action < 98) {
            model.resort(random() % 2 == 0);
        } else {
            list.setSortOrder(kSortByText, !list.ascending());
        }
        ASSERT_TRUE(model.matches()) << "step " << step << " action " << action;
        bool ascending = list.ascending();
        for (bool direction : {ascending, !ascending}) {
            list.setSortOrder(kSortByText, direction);
            ASSERT_EQ(list.isOrdered(), model.orderedIn(direction)) << "step " << step;
        }
    }
}

TEST(VoucherListTest, UnlinkJoinsNeighboursOutOfOrder)
{
    VoucherList list;
    list.setSortOrder(kSortByText, true);
    for (const char* k : {"E", "C", "A"})
        list.append(makeNode(k));
    list.unlinkVoucher(list.at(1));
    EXPECT_FALSE(list.isOrdered());
    list.insertSorted(makeNode("B", "new"));
    EXPECT_EQ(order(list), "B*,E,A");
}

TEST(VoucherListTest, RecountAfterKeysChangedDirectly)
{
    VoucherList list;
    list.setSortOrder(kSortByText, true);
    for (const char* k : {"A", "B", "C"})
        list.append(makeNode(k));
    // Now C, B, A by key but still ordered as far as the list knew.
    list.head()->voucher.sortKey[0] = 'C';
    list.tail()->voucher.sortKey[0] = 'A';
    list.recountOrder();
    list.insertSorted(makeNode("D", "new"));
    EXPECT_EQ(order(list), "C,B,A,D*");
    list.insertSorted(makeNode("B", "new"));
    EXPECT_EQ(order(list), "B*,C,B,A,D*");
}

TEST(VoucherListTest, FullYearRefusesAndNeverWraps)
{
    VoucherList list;
    list.setSortOrder(kSortByText, true);
    for (int i = 0; i < VoucherList::kMaxVouchers; ++i) {
        ASSERT_FALSE(list.isFull());
        list.append(makeNode("K"));
    }
    EXPECT_TRUE(list.isFull());
    EXPECT_EQ(list.voucherCount(), 32767);
    VoucherNode* refused = makeNode("Z");
    VoucherNode* head = list.head();
    EXPECT_EQ(list.insertSorted(refused), head);
    list.append(refused);
    EXPECT_EQ(list.voucherCount(), 32767);
    EXPECT_NE(list.tail(), refused);
    EXPECT_EQ(refused->prev, nullptr); // still the caller's
    VoucherList::freeVoucher(refused);
    list.unlinkVoucher(list.head());
    EXPECT_FALSE(list.isFull());
}

VoucherNode* amountNode(float income, float expense, int16_t cancelled = 0)
{
    VoucherNode* node = VoucherList::newVoucher();
    node->voucher.income = income;
    node->voucher.expense = expense;
    node->voucher.cancelled = cancelled;
    return node;
}

TEST(CashBalanceTest, OpeningBalanceOfHundredAndAnExpenseOfHundred)
{
    YearData year;
    year.header().openingBalance = 100.00f;
    year.vouchers().append(amountNode(0.0f, 100.00f));
    test::RecordingSink sink;
    EXPECT_EQ(year.cashBalance(&sink), 0.0f);
    EXPECT_FALSE(sink.waiting);
    // Any further expense would make it negative; an income later in the
    // year counts just the same, whatever its date.
    EXPECT_LT(year.cashBalance() - 0.01f, 0.0f);
    year.vouchers().append(amountNode(50.0f, 0.0f));
    EXPECT_GE(year.cashBalance() - 30.0f, 0.0f);
}

TEST(CashBalanceTest, CancelledVouchersCount)
{
    VoucherList list;
    list.append(amountNode(25.5f, 0.0f, 1));
    list.append(amountNode(0.0f, 5.5f));
    EXPECT_EQ(list.cashBalance(10.0f), 30.0f);
}

TEST(CashBalanceTest, SingleDifferenceRoundedAfterEveryVoucher)
{
    // At 2^24 floats step by 2. Income 3 minus expense 2 is 1, which is lost
    // (ties to even); adding 3 and then taking 2 would give 2^24 + 2.
    const float big = 16777216.0f;
    VoucherList list;
    list.append(amountNode(3.0f, 2.0f));
    EXPECT_EQ(list.cashBalance(big), big);
    for (int i = 0; i < 3; ++i)
        list.append(amountNode(1.0f, 0.0f));
    EXPECT_EQ(list.cashBalance(big), big); // a double sum would be 2^24 + 4
}

TEST(YearDataTest, ClearYearEmptiesEverything)
{
    YearData year;
    year.header().year = 1993;
    year.header().openingBalance = 5.0f;
    year.vouchers().append(amountNode(1.0f, 0.0f));
    year.setModified(true);
    processState().busy = 1;
    year.clearYear();
    EXPECT_TRUE(year.vouchers().isEmpty());
    EXPECT_FALSE(year.isOpen());
    YearHeader zero{};
    EXPECT_EQ(std::memcmp(&year.header(), &zero, sizeof zero), 0);
    EXPECT_FALSE(year.isModified());
    EXPECT_EQ(processState().busy, 0);
}

} // namespace
} // namespace ldg
