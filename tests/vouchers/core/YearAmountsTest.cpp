/*
 * Runs renumbering, the opening balance, the cash balance and voucher removal directly on a
 * YearData in memory, with no dialog in between. The fixture resets the process state and sets the
 * year to 1993, then each test fills the list, calls the functions and reads the result back from
 * the list, the header and the modified flag. Filling the list leaves the year unmodified, so a
 * set flag comes from the function under test.
 */
#include "state/core/ProcessState.h"
#include "vouchers/core/Renumber.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace ldg;

namespace {

class YearAmountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process state is shared by the whole program, so it is reset to keep one test from
        // passing its state to the next.
        processState() = ProcessState{};
        year.header().year = 1993;
        year.vouchers().setSortOrder(kSortByDate, true);
    }

    void add(const char* date, float income, float expense, int number)
    {
        VoucherNode* n = VoucherList::newVoucher();
        std::strcpy(n->voucher.bookingDate, date);
        // Five places, right-aligned, plus the terminator make the 6 bytes; 32767 just fits.
        std::snprintf(n->voucher.voucherNumber, 6, "%5d", number);
        n->voucher.income = income;
        n->voucher.expense = expense;
        // The key is built from the date and number filled in above, so it must exist before
        // insertSorted looks for the place.
        year.vouchers().makeSortKey(n);
        year.vouchers().insertSorted(n);
    }

    std::string numbers()
    {
        std::string s;
        for (VoucherNode* v = year.vouchers().head(); v; v = v->next)
            s += std::string(v->voucher.voucherNumber) + "|";
        return s;
    }

    YearData year;
};

} // namespace

TEST_F(YearAmountsTest, RenumberRanges)
{
    for (int i = 1; i <= 6; ++i)
        add("01.02.1993", 10, 0, 50 + i);
    struct Case {
        const char* start;
        const char* end;
        const char* first;
        const char* step;
        RenumberResult::Outcome outcome;
        const char* numbers;
    };
    using O = RenumberResult::Outcome;
    // The cases share one list, so each starts from the numbers the one before left. Start and end
    // are positions, not voucher numbers. An end past the list stops at the last voucher and step
    // 0 counts as 1: positions 5 to 9 from 7 give 7 and 8. A range is refused as a whole if one
    // number would leave 1 to 32767: 30000, 32000, 34000 changes nothing.
    const Case cases[] = {
        {"1", "6", "1", "1", O::Renumbered, "    1|    2|    3|    4|    5|    6|"},
        {"3", "5", "100", "10", O::Renumbered, "    1|    2|  100|  110|  120|    6|"},
        {"5", "9", "7", "0", O::Renumbered, "    1|    2|  100|  110|    7|    8|"},
        {"7", "9", "1", "1", O::Nothing, "    1|    2|  100|  110|    7|    8|"},
        {"1", "6", "32762", "1", O::Renumbered, "32762|32763|32764|32765|32766|32767|"},
        {"1", "6", "32763", "1", O::Refused, "32762|32763|32764|32765|32766|32767|"},
        {"1", "2", "0", "1", O::Refused, "32762|32763|32764|32765|32766|32767|"},
        {"1", "2", "-5", "1", O::Refused, "32762|32763|32764|32765|32766|32767|"},
        {"1", "3", "30000", "2000", O::Refused, "32762|32763|32764|32765|32766|32767|"},
    };
    for (const auto& c : cases) {
        RenumberResult r = renumber(year, {c.start, c.end, c.first, c.step});
        EXPECT_EQ(r.outcome, c.outcome) << c.start << "-" << c.end << " from " << c.first;
        EXPECT_EQ(numbers(), c.numbers) << c.start << "-" << c.end << " from " << c.first;
        if (r.outcome == O::Refused) {
            EXPECT_EQ(r.messageId, kMessageRenumberRange);
        }
    }
    // Keys follow the numbers; the order stays.
    EXPECT_STREQ(year.vouchers().head()->voucher.sortKey, "1993020132762");
    // The proposed end is the last position, 6, although that voucher now carries number 32767.
    EXPECT_EQ(renumberDefaults(year).end, "6");
}

TEST_F(YearAmountsTest, OpeningBalanceAndCashBalance)
{
    year.header().openingBalance = 100.0f;
    add("01.02.1993", 0, 50, 1); // balance 50
    EXPECT_EQ(openingBalanceText(year, ','), "100,00");
    EXPECT_EQ(setOpeningBalance(year, "100,00", ','), 0);
    EXPECT_FALSE(year.isModified()); // same value: nothing changes
    // 40 less the expense of 50 would be -10, so the old value stays.
    EXPECT_EQ(setOpeningBalance(year, "40", ','), 1);
    EXPECT_EQ(year.header().openingBalance, 100.0f);
    EXPECT_EQ(setOpeningBalance(year, "1,2,3", ','), 5);
    // 50 less 50 is exactly 0, which is still accepted.
    EXPECT_EQ(setOpeningBalance(year, "50", ','), 0);
    EXPECT_EQ(year.header().openingBalance, 50.0f);
    EXPECT_TRUE(year.isModified());
    EXPECT_EQ(cashBalanceText(year, "DM", ','), "DM 0,00.-");
    add("02.02.1993", 1234.56f, 0, 2);
    EXPECT_EQ(cashBalanceText(year, "DM", ','), "DM 1234,56.-");
}

TEST_F(YearAmountsTest, RemovingAVoucherWarnsWhenTheBalanceTurnsNegative)
{
    add("01.02.1993", 100, 0, 1);
    add("02.02.1993", 0, 60, 2);
    bool negative = false;
    EXPECT_FALSE(removeVoucherAt(year, 5, negative));
    EXPECT_FALSE(year.isModified());
    // Without the income of 100 the balance is -60; the voucher is removed all the same and the
    // flag only reports it.
    EXPECT_TRUE(removeVoucherAt(year, 0, negative));
    EXPECT_TRUE(negative);
    EXPECT_EQ(year.vouchers().voucherCount(), 1);
    // The flag still holds true from the call before, so this also shows that it is written back
    // to false.
    EXPECT_TRUE(removeVoucherAt(year, 0, negative));
    EXPECT_FALSE(negative);
    EXPECT_TRUE(year.vouchers().isEmpty());
}
