/*
 * Drives the logic of the voucher form without a window. Text fields go into VoucherForm::store,
 * which returns a verdict: either the stored node, or a message number with the control to focus.
 * The VoucherFormTest cases work on a year 1993 of their own with an opening balance of 100, so a
 * later store in a test sees the amounts and the order left by earlier ones.
 */
#include "common/core/Clock.h"
#include "state/core/ProcessState.h"
#include "vouchers/core/VoucherForm.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ldg;

namespace {

class VoucherFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is replaced for the whole process, which is why TearDown has to release it
        // again. The date is fixed at 1 June 1993.
        setClockForTesting([] { return LocalTime{1993, 6, 1, 12, 0}; });
        year.header().year = 1993;
        year.header().openingBalance = 100.0f;
        year.vouchers().setSortOrder(kSortByDate, true);
        processState() = ProcessState{};
    }
    void TearDown() override { setClockForTesting({}); }

    // Valid input as long as exactly one of the two amounts is given; the tests start from it and
    // change single fields.
    static VoucherFields fields(const char* income, const char* expense)
    {
        VoucherFields f;
        f.date = "15.03.1993";
        f.number = "12";
        f.text = "Briefmarken";
        f.income = income;
        f.expense = expense;
        f.vat = "15";
        f.account = "Porto";
        return f;
    }

    // Takes the fields by value: VoucherForm::store writes the completed date back into its
    // argument, and here that reaches only the copy. The comma is the decimal sign, the dot the
    // date separator.
    VoucherVerdict store(VoucherFields f, VoucherNode* old = nullptr)
    {
        return VoucherForm::store(year, f, old, ',', '.');
    }

    YearData year;
};

} // namespace

TEST_F(VoucherFormTest, ChecksInOrderWithMessageAndFocus)
{
    struct Case {
        const char* what;
        void (*change)(VoucherFields&);
        int message;
        int focus;
    };
    // Each case spoils one thing in a valid income of 10. The largest number accepted is 32767. In
    // 16 bits, 70000 would become 4464 and -100000 would become 31072, both in range, so the check
    // has to be made on the wider value.
    const Case cases[] = {
        {"income text", [](VoucherFields& f) { f.income = "1,2,3"; }, 21, 112},
        {"expense text", [](VoucherFields& f) { f.expense = "x1y"; }, 20, 113},
        {"both", [](VoucherFields& f) { f.expense = "5"; }, 7, 112},
        {"neither", [](VoucherFields& f) { f.income = ""; }, 23, 112},
        {"negative", [](VoucherFields& f) { f.income = "-5"; }, 37, 112},
        {"date", [](VoucherFields& f) { f.date = "31.04.1993"; }, 19, 115},
        {"date separator", [](VoucherFields& f) { f.date = "15/03/1993"; }, 19, 115},
        {"year", [](VoucherFields& f) { f.date = "15.03.1994"; }, 41, 115},
        {"number 0", [](VoucherFields& f) { f.number = "0"; }, 18, 110},
        {"number negative", [](VoucherFields& f) { f.number = "-3"; }, 18, 110},
        {"number too big", [](VoucherFields& f) { f.number = "32768"; }, 18, 110},
        // Read as 16 bits these would come out positive again.
        {"number wrapping to positive", [](VoucherFields& f) { f.number = "70000"; }, 18, 110},
        {"negative number wrapping to positive", [](VoucherFields& f) { f.number = "-100000"; }, 18, 110},
        {"number letters", [](VoucherFields& f) { f.number = "1a"; }, 18, 110},
        {"text", [](VoucherFields& f) { f.text = ""; }, 28, 111},
        {"vat", [](VoucherFields& f) { f.vat = "1,5,"; }, 22, 114},
        {"account", [](VoucherFields& f) { f.account.reset(); }, 52, 0},
    };
    for (const auto& c : cases) {
        VoucherFields f = fields("10", "");
        c.change(f);
        VoucherVerdict v = store(f);
        EXPECT_EQ(v.messageId, c.message) << c.what;
        EXPECT_EQ(v.focusControl, c.focus) << c.what;
        EXPECT_EQ(v.stored, nullptr) << c.what;
    }
    // Refused input leaves no trace: no voucher in the list and no modified mark on the year.
    EXPECT_TRUE(year.vouchers().isEmpty());
    EXPECT_FALSE(year.isModified());
}

TEST_F(VoucherFormTest, StoresTheFieldsAsTheRecordWantsThem)
{
    VoucherFields f = fields("10,5", "");
    f.date = "15.03.93";
    // Six characters for a field of five: the text is cut to "00001", not read as 12. The sort key
    // therefore ends in 00001, and the next number offered is 2.
    f.number = "000012";
    f.text = std::string(45, 'T');
    f.account = std::string(60, 'K');
    // Called directly and not through the helper, whose copy would hide the date completed in f.
    VoucherVerdict v = VoucherForm::store(year, f, nullptr, ',', '.');
    ASSERT_NE(v.stored, nullptr);
    EXPECT_EQ(f.date, "15.03.1993"); // completed in the field
    const Voucher& r = v.stored->voucher;
    EXPECT_STREQ(r.bookingDate, "15.03.1993");
    EXPECT_STREQ(r.voucherNumber, "00001");
    EXPECT_EQ(std::string(r.bookingText), std::string(40, 'T'));
    EXPECT_EQ(std::strlen(r.account), 49u);
    EXPECT_EQ(r.income, 10.5f);
    EXPECT_EQ(r.expense, 0.0f);
    EXPECT_EQ(r.vatRate, 15.0f);
    EXPECT_EQ(r.month, 3);
    EXPECT_EQ(r.cancelled, 0);
    EXPECT_STREQ(r.sortKey, "1993031500001");
    EXPECT_TRUE(year.isModified());
    EXPECT_EQ(VoucherForm::nextNumber(year), "2");

    VoucherFields g = fields("3", "");
    // Numbers are set to the right in five places, so " 7" becomes four blanks and a 7. Leading
    // blanks of the text are kept: its 7 characters are filled up with 33 blanks to 40.
    g.number = " 7";
    g.text = "  Kasse";
    v = store(g);
    ASSERT_NE(v.stored, nullptr);
    EXPECT_STREQ(v.stored->voucher.voucherNumber, "    7");
    EXPECT_EQ(std::string(v.stored->voucher.bookingText), "  Kasse" + std::string(33, ' '));
}

TEST_F(VoucherFormTest, NegativeBalanceRuleCountsTheWholeYear)
{
    // 100,00 opening balance: an expense of 100 is the most it takes.
    ASSERT_NE(store(fields("", "100")).stored, nullptr);
    // The balance is 0 after the first expense, so even 0,01 would take it below zero.
    EXPECT_EQ(store(fields("", "0,01")).messageId, 1);
    EXPECT_EQ(store(fields("", "0,01")).focusControl, 113);
    // An income dated later in the year permits the earlier expense.
    VoucherFields later = fields("50", "");
    // Only the sum for the year counts: 100 - 100 + 50 - 50 gives 0, which is accepted although
    // the January expense comes before the income.
    later.date = "30.12.1993";
    ASSERT_NE(store(later).stored, nullptr);
    VoucherFields early = fields("", "50");
    early.date = "02.01.1993";
    EXPECT_NE(store(early).stored, nullptr);
    EXPECT_EQ(year.cashBalance(), 0.0f);
}

TEST_F(VoucherFormTest, ChangeTakesTheOldAmountsOutAndBuildsAFreshVoucher)
{
    VoucherNode* old = store(fields("", "100")).stored;
    ASSERT_NE(old, nullptr);
    // Set by hand, to show that the mark is not carried over to the voucher built by the change.
    old->voucher.cancelled = 1;
    // Raising the expense is refused, lowering it is always accepted.
    EXPECT_EQ(store(fields("", "100,01"), old).messageId, 1);
    VoucherVerdict v = store(fields("", "60"), old);
    ASSERT_NE(v.stored, nullptr);
    EXPECT_EQ(year.vouchers().voucherCount(), 1);
    EXPECT_EQ(year.vouchers().head(), v.stored);
    EXPECT_EQ(v.stored->voucher.cancelled, 0);
    EXPECT_EQ(year.cashBalance(), 40.0f);

    // Back in the form the blanks used as filling are gone from number and text, and an amount of
    // zero is shown as "0,00".
    VoucherFields shown = VoucherForm::fieldsFrom(v.stored->voucher, ',');
    EXPECT_EQ(shown.income, "0,00");
    EXPECT_EQ(shown.expense, "60,00");
    EXPECT_EQ(shown.vat, "15,00");
    EXPECT_EQ(shown.number, "12");
    EXPECT_EQ(shown.text, "Briefmarken");
}

TEST_F(VoucherFormTest, AChangeInsertsBeforeItUnlinksTheOldVoucher)
{
    // Dates 10., 05. and 20. March in this order, as a renumbering or a sort
    // by text leaves them in a list that is ascending by date.
    const std::vector<std::string> dates = {"10.03.1993", "05.03.1993", "20.03.1993"};
    VoucherList& list = year.vouchers();
    std::vector<VoucherNode*> order;
    for (const std::string& date : dates) {
        VoucherFields f = fields("5", "");
        f.date = date;
        order.push_back(store(f).stored);
        ASSERT_NE(order.back(), nullptr);
    }
    // Storing sorts by date, so the unsorted order has to be forced on the list afterwards.
    list.relink(order);

    // Unchanged, the first voucher finds itself as the first key not below
    // its own and stays in front.
    VoucherNode* old = list.head();
    // If the old voucher were unlinked first, the new 10 March would be compared with 5 March,
    // which is lower, and then with 20 March. It would land in second place and the order would
    // change.
    VoucherVerdict v = store(VoucherForm::fieldsFrom(old->voucher, ','), old);
    ASSERT_NE(v.stored, nullptr);
    std::vector<std::string> shown;
    for (VoucherNode* n = list.head(); n; n = n->next)
        shown.emplace_back(n->voucher.bookingDate, 10);
    EXPECT_EQ(shown, dates);
    EXPECT_EQ(list.head(), v.stored);
}

TEST_F(VoucherFormTest, AFullYearRefusesANewVoucherButStillChanges)
{
    VoucherNode* first = store(fields("5", "")).stored;
    ASSERT_NE(first, nullptr);
    while (!year.vouchers().isFull()) {
        VoucherNode* n = VoucherList::newVoucher();
        // Copies the record alone, so the new node keeps links of its own. The copies go in
        // through append, without the checks of store.
        std::memcpy(&n->voucher, &first->voucher, sizeof(Voucher));
        year.vouchers().append(n);
    }
    VoucherVerdict v = store(fields("5", ""));
    EXPECT_EQ(v.messageId, kMessageYearFull);
    EXPECT_EQ(year.vouchers().voucherCount(), VoucherList::kMaxVouchers);
    // A change puts one voucher in and takes one out, so the limit does not apply and the count
    // stays the same.
    v = store(fields("6", ""), year.vouchers().tail());
    EXPECT_NE(v.stored, nullptr);
    EXPECT_EQ(year.vouchers().voucherCount(), VoucherList::kMaxVouchers);
}

TEST(VoucherFormAccounts, MatchesOverTheEntrysLength)
{
    const std::vector<std::string> entries = {"Bank", "Porto", "Porto und Telefon"};
    // An entry matches when the account begins with it, and the first match wins: "Porto" at 1 is
    // taken before the exact entry at 2. "Ban" finds nothing, as it is shorter than "Bank".
    EXPECT_EQ(VoucherForm::matchingAccount(entries, "Porto und Telefon"), 1);
    EXPECT_EQ(VoucherForm::matchingAccount(entries, "Bankgeb\xFChren"), 0);
    EXPECT_EQ(VoucherForm::matchingAccount(entries, "Miete"), -1);
    EXPECT_EQ(VoucherForm::matchingAccount(entries, "Ban"), -1);
}
