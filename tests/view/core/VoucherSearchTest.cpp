/*
 * Runs voucher searches against a list of four fixed vouchers and compares the list positions
 * found. A search begins with startSearch, which puts the first hit into a SearchState, and goes
 * on with FindNextVoucher, which moves searchHit forward until it is negative. The state carries
 * the position from call to call, so startSearch has to come first.
 */
#include "view/core/VoucherSearch.h"
#include "year/core/SortKey.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ldg;

namespace {

// Vouchers in list order: date, number, text, income, expense, account.
struct Row {
    const char* date;
    const char* number;
    const char* text;
    float income;
    float expense;
    const char* account;
};

// Expected hits are the positions noted at the row ends, so a new row belongs after the last one.
// The dates are not ascending: append keeps the order given here.
const Row kRows[] = {
    {"15.03.1993", "   12", "Miete M\xE4rz", 0, 500, "Miete"},       // 0
    {"05.03.1993", "  120", "Kasse", 50, 0, "Bank 2"},                // 1
    {"15.03.1993", "  112", "\xC4nderung", 0, 20, "B\xFCro"},         // 2
    {"16.04.1993", "    7", "miete April", 50, 0, "Bank"},            // 3
};

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setSortOrder(kSortByDate, true);
        for (const Row& r : kRows) {
            VoucherNode* n = VoucherList::newVoucher();
            std::strcpy(n->voucher.bookingDate, r.date);
            std::strcpy(n->voucher.voucherNumber, r.number);
            std::strcpy(n->voucher.bookingText, r.text);
            n->voucher.income = r.income;
            n->voucher.expense = r.expense;
            std::strcpy(n->voucher.account, r.account);
            list.append(n);
        }
    }

    // All hits of a search and its F3 repeats.
    std::vector<int> hits(const SearchFields& f)
    {
        SearchState state;
        std::vector<int> found;
        // A refused search gives {-17}, which no list position can equal; a search that starts and
        // finds nothing gives an empty vector.
        if (startSearch(state, f, list, ',') != 0)
            return {-17};
        while (state.searchHit >= 0) {
            found.push_back(state.searchHit);
            FindNextVoucher(state, list);
        }
        return found;
    }

    VoucherList list;
};

} // namespace

TEST_F(SearchTest, CriteriaTable)
{
    struct Case {
        const char* what;
        SearchFields fields;
        std::vector<int> expected;
    };
    auto make = [](auto change) {
        SearchFields f;
        change(f);
        return f;
    };
    // "12" finds "   12" but neither "  120" nor "  112", as the number is compared whole without
    // its blanks. Case folding covers plain letters but not umlauts. An income of "0" sets no
    // condition, so "Bank" alone decides there.
    const Case cases[] = {
        {"date prefix", make([](SearchFields& f) { f.date = "15.03"; }), {0, 2}},
        {"day 1-9", make([](SearchFields& f) { f.date = "0"; }), {1}},
        {"number exact", make([](SearchFields& f) { f.number = "12"; }), {0}},
        {"text folded", make([](SearchFields& f) { f.text = "miete"; }), {0, 3}},
        {"umlaut case counts", make([](SearchFields& f) { f.text = "\xE4nderung"; }), {}},
        {"umlaut exact", make([](SearchFields& f) { f.text = "\xC4nd"; }), {2}},
        {"income and", make([](SearchFields& f) { f.income = "50"; }), {1, 3}},
        {"income zero is none", make([](SearchFields& f) { f.income = "0"; f.account = "Bank"; }), {1, 3}},
        {"account prefix", make([](SearchFields& f) { f.account = "Bank"; }), {1, 3}},
        {"and", make([](SearchFields& f) { f.income = "50"; f.date = "16"; }), {3}},
        {"or", make([](SearchFields& f) { f.andMode = false; f.date = "05.03"; f.account = "B\xFCro"; }), {1, 2}},
        {"text longer than field", make([](SearchFields& f) { f.text = std::string(41, 'K'); }), {}},
        {"no criterion", make([](SearchFields& f) { f.income = "x"; }), {-17}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hits(c.fields), c.expected) << c.what;
}

TEST_F(SearchTest, RepeatAfterTheEndAndAfterRemovals)
{
    SearchState state;
    SearchFields f;
    f.account = "Bank";
    ASSERT_EQ(startSearch(state, f, list, ','), 0);
    EXPECT_EQ(state.searchHit, 1);
    FindNextVoucher(state, list);
    EXPECT_EQ(state.searchHit, 3);
    FindNextVoucher(state, list);
    EXPECT_EQ(state.searchHit, -1); // message 38; a further F3 gives 17

    // The last hit now lies beyond the list: no hit.
    state.searchHit = 3;
    // Four vouchers less two leave positions 0 and 1, so nothing follows position 3 and the search
    // has to end with -1.
    list.unlinkVoucher(list.tail());
    list.unlinkVoucher(list.tail());
    FindNextVoucher(state, list);
    EXPECT_EQ(state.searchHit, -1);

    // A new search starts at the first voucher again.
    ASSERT_EQ(startSearch(state, f, list, ','), 0);
    // Position 1 survived the removals and is still the first account starting with "Bank".
    EXPECT_EQ(state.searchHit, 1);
}
