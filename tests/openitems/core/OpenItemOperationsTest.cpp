// What the open-items commands do to the list without their dialogs:
// capture with its checks and numbers, payments and their booking into the
// year, cancelling, the sum and the search.
#include "openitems/core/OpenItemCancel.h"
#include "openitems/core/OpenItemCapture.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemPayment.h"
#include "openitems/core/OpenItemSearch.h"
#include "openitems/core/OpenItemSum.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ldg {
namespace {

// Drives the open-item functions as the dialogs would, with typed text going in and a verdict
// coming back that holds either a message number or the stored record. The base fixture's capture
// and pay expect success and return the node in the list, which tests keep using while further
// records are added. An item and its payments share a number and so form a group; paying,
// cancelling and summing are checked through that group. The search fixture builds on the same
// helpers and steps through the hits by way of a search state.
OpenItemEntryFields entry(const std::string& date, const std::string& text, const std::string& amount,
                          const std::string& vat = "16", std::optional<std::string> account = "Erl\xF6se")
{
    return OpenItemEntryFields{date, text, amount, vat, std::move(account)};
}

// "text number amount paid" per record, head to tail.
std::vector<std::string> rows(const OpenItemList& list)
{
    std::vector<std::string> out;
    for (const OpenItemNode* n = list.head(); n != nullptr; n = n->next) {
        char line[120];
        // The fields are converted because variadic arguments must match the formats exactly: %u
        // takes an unsigned, %.2f a double.
        std::snprintf(line, sizeof line, "%s %s #%u %.2f %.2f", n->item.bookingDate, n->item.account,
                      unsigned(n->item.itemNumber), double(float(n->item.amount)), double(float(n->item.paidAmount)));
        out.emplace_back(line);
    }
    return out;
}

class OpenItemOperationsTest : public testing::Test {
protected:
    OpenItemNode* capture(const std::string& date, const std::string& text, const std::string& amount)
    {
        // A local copy, because captureOpenItem may rewrite the fields, for instance to complete
        // the year.
        OpenItemEntryFields f = entry(date, text, amount);
        const OpenItemVerdict v = captureOpenItem(data, f, ',', '.');
        EXPECT_EQ(v.messageId, 0) << text;
        return v.stored;
    }
    OpenItemNode* pay(OpenItemNode* item, const std::string& date, const std::string& amount)
    {
        // The date is passed as a changeable copy, as in capture, and the caller's text stays as
        // it was.
        std::string d = date;
        const OpenItemVerdict v = recordPayment(data, *item, d, amount, ',', '.');
        EXPECT_EQ(v.messageId, 0) << date;
        return v.stored;
    }

    OpenItemData data;
};

TEST_F(OpenItemOperationsTest, CaptureChecksItsFieldsInOrder)
{
    struct Case {
        const char* what;
        OpenItemEntryFields fields;
        int message;
        int focus;
    };
    // The first case is wrong in date, text and amount, yet only the date is reported, which shows
    // the order of the checks. The last one has an empty rate and still gets as far as the
    // account, so an empty rate is accepted. A missing account names no control to focus, hence 0.
    const Case cases[] = {
        {"bad date and no text", entry("31.02.2024", "", "x"), str::InvalidDate, ctl::openItem::Date},
        {"no text", entry("01.03.2024", "", "10"), str::NoBookingText, ctl::openItem::Text},
        {"empty amount", entry("01.03.2024", "Miete", ""), str::InvalidAmount, ctl::openItem::Amount},
        {"zero amount", entry("01.03.2024", "Miete", "0,00"), str::InvalidAmount, ctl::openItem::Amount},
        {"bad amount", entry("01.03.2024", "Miete", "1,2,3"), str::InvalidAmount, ctl::openItem::Amount},
        {"bad rate", entry("01.03.2024", "Miete", "10", "7,,5"), str::InvalidVatRate, ctl::openItem::Vat},
        {"no account", entry("01.03.2024", "Miete", "10", "", std::nullopt), str::NoAccount, 0},
    };
    // Each case is copied, since captureOpenItem needs fields it can change and the table is
    // const.
    for (Case c : cases) {
        const OpenItemVerdict v = captureOpenItem(data, c.fields, ',', '.');
        EXPECT_EQ(v.messageId, c.message) << c.what;
        EXPECT_EQ(v.focusControl, c.focus) << c.what;
    }
    EXPECT_TRUE(data.items().isEmpty());
    EXPECT_FALSE(data.isModified());
    // Rejected input uses up no number.
    EXPECT_EQ(data.header().nextItemNumber, 0u);
}

TEST_F(OpenItemOperationsTest, CapturedItemsTakeConsecutiveNumbersAndTheirPlace)
{
    data.header().nextItemNumber = 7;
    // The year may have two digits, but day and month need both of theirs, so this is refused.
    OpenItemEntryFields f = entry("15.3.24", "x", "1");
    EXPECT_EQ(captureOpenItem(data, f, ',', '.').messageId, str::InvalidDate);
    f = entry("15.03.24", "Rechnung 7", "100,5", "");
    OpenItemNode* first = captureOpenItem(data, f, ',', '.').stored;
    ASSERT_NE(first, nullptr);
    // A two-digit year is completed and written back.
    EXPECT_EQ(f.date, "15.03.2024");
    const OpenItem& item = first->item;
    // Five places for the number, then the date turned round: 7 and 15.03.2024 give "    7" and
    // "20240315".
    EXPECT_EQ(std::string(item.sortKey), "    720240315");
    EXPECT_EQ(float(item.amount), 100.5f);
    // An empty rate is stored as 0.
    EXPECT_EQ(float(item.vatRate), 0.0f);
    EXPECT_EQ(int(item.month), 3);
    EXPECT_EQ(std::string(item.account), "Erl\xF6se");
    EXPECT_TRUE(data.isModified());
    capture("01.01.2024", "Rechnung 8", "10");
    capture("01.01.2020", "Rechnung 9", "10");
    // Three captures took 7, 8 and 9; the refused date took none.
    EXPECT_EQ(data.header().nextItemNumber, 10u);
    // The order follows the numbers although the dates run backwards, because the number leads the
    // key.
    EXPECT_EQ(rows(data.items()), (std::vector<std::string>{"15.03.2024 Erl\xF6se #7 100.50 0.00",
                                                            "01.01.2024 Erl\xF6se #8 10.00 0.00",
                                                            "01.01.2020 Erl\xF6se #9 10.00 0.00"}));
}

TEST_F(OpenItemOperationsTest, LongTextsKeepTheRoomOfTheirFields)
{
    OpenItemEntryFields f = entry("01.03.2024", std::string(60, 'T'), "10", "16", std::string(70, 'K'));
    OpenItemNode* node = captureOpenItem(data, f, ',', '.').stored;
    ASSERT_NE(node, nullptr);
    // The text field has 41 bytes and the account field 48, so 40 and 47 characters fit and the
    // last byte stays zero as the terminator.
    EXPECT_EQ(std::string(node->item.bookingText), std::string(40, 'T'));
    EXPECT_EQ(std::string(node->item.account), std::string(47, 'K'));
    EXPECT_EQ(node->item.reserved[0], 0);
}

TEST_F(OpenItemOperationsTest, NumbersEndAt32767)
{
    // The last number that may be given out; its five digits fill the number's places in the key.
    data.header().nextItemNumber = 32767;
    OpenItemNode* last = capture("01.03.2024", "letzte", "10");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(last->item.sortKey).substr(0, 5), "32767");
    OpenItemEntryFields f = entry("01.03.2024", "eine zu viel", "10");
    EXPECT_EQ(captureOpenItem(data, f, ',', '.').messageId, str::OpenItemNumbersUsedUp);
    EXPECT_EQ(data.items().countOpenItems(), 1);
    // The last capture moved the counter to 32768, the value at which the next one is refused. The
    // refusal does not move it further.
    EXPECT_EQ(data.header().nextItemNumber, 32768u);
}

TEST_F(OpenItemOperationsTest, APaymentDatedBeforeItsItemSortsInFrontOfIt)
{
    // The counter starts at 0 here, so this item is number 0 and the next one number 1, whatever
    // their texts say.
    OpenItemNode* seven = capture("10.03.2024", "sieben", "100");
    capture("01.01.2024", "acht", "50");
    OpenItemNode* payment = pay(seven, "05.03.2024", "30");
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(std::string(payment->item.bookingText), "sieben");
    EXPECT_EQ(float(payment->item.amount), 0.0f);
    EXPECT_EQ(float(payment->item.vatRate), 0.0f);
    EXPECT_EQ(int(payment->item.month), 3);
    // The keys "    020240305" and "    020240310" put the payment first. It has the item's number
    // and text but the account "Teilzahlung", and the 30.00 is entered twice: in the payment's own
    // record and in the item's paid amount.
    EXPECT_EQ(rows(data.items()), (std::vector<std::string>{"05.03.2024 Teilzahlung #0 0.00 30.00",
                                                            "10.03.2024 Erl\xF6se #0 100.00 30.00",
                                                            "01.01.2024 Erl\xF6se #1 50.00 0.00"}));
}

TEST_F(OpenItemOperationsTest, PaymentChecksDateAndAmount)
{
    OpenItemNode* item = capture("10.03.2024", "x", "100");
    // Capturing has set the flag; it is cleared so that the check at the end speaks for the
    // refused payments alone.
    data.setModified(false);
    struct Case {
        const char* date;
        const char* amount;
        int message;
    };
    for (const Case& c : {Case{"32.03.2024", "10", str::InvalidDate}, Case{"10.03.2024", "0", str::InvalidAmount},
                          Case{"10.03.2024", "", str::InvalidAmount}}) {
        std::string date = c.date;
        EXPECT_EQ(recordPayment(data, *item, date, c.amount, ',', '.').messageId, c.message) << c.date << c.amount;
    }
    EXPECT_EQ(data.items().countOpenItems(), 1);
    EXPECT_EQ(float(item->item.paidAmount), 0.0f);
    EXPECT_FALSE(data.isModified());
}

TEST_F(OpenItemOperationsTest, TwoPaymentsOfSixtyOnAHundredLeaveMinusTwenty)
{
    OpenItemNode* item = capture("01.03.2024", "Rechnung", "100");
    // The proposal is what is still open: 100 at first, then 100 - 60 = 40 after one payment.
    EXPECT_EQ(proposedPayment(item->item, ','), "100,00");
    pay(item, "02.03.2024", "60");
    EXPECT_FALSE(isPaidInFull(item->item));
    EXPECT_EQ(proposedPayment(item->item, ','), "40,00");
    pay(item, "03.03.2024", "60");
    // Overpaid counts as paid in full: 120 against 100 leaves -20, which is not cut off at zero.
    EXPECT_TRUE(isPaidInFull(item->item));
    EXPECT_EQ(float(item->item.paidAmount), 120.0f);
    EXPECT_EQ(openAmount(item->item), -20.0f);
    // Payment records must be left out of the total, as the item already contains them. Counted as
    // well, they would give 100 - 120 - 60 - 60 = -140.
    EXPECT_EQ(openItemsTotal(data.items()), -20.0f);

    // Removes everything with number 0, the item and both payments, and so leaves nothing.
    removeOpenItemGroup(data.items(), 0);
    EXPECT_TRUE(data.items().isEmpty());
}

TEST_F(OpenItemOperationsTest, APaymentBookedIntoTheYearIsAnIncomeVoucher)
{
    YearData year;
    // The year is 2024 while the payment is dated 2023: it is booked all the same and keeps its
    // own date.
    year.header().year = 2024;
    year.vouchers().setSortOrder(0, true);
    OpenItemEntryFields f = entry("01.03.2024", "Rechnung 4711", "100", "7", "Kasse");
    OpenItemNode* item = captureOpenItem(data, f, ',', '.').stored;
    OpenItemNode* payment = pay(item, "02.04.2023", "40,5");
    // A result of 0 means there is no message to show, so the voucher was stored.
    ASSERT_EQ(bookPaymentIntoYear(year, item->item, payment->item), 0);
    ASSERT_EQ(year.vouchers().voucherCount(), 1);
    // Text, account and rate come from the item; date, month and amount come from the payment,
    // whose own account and rate would be "Teilzahlung" and 0.
    const Voucher& v = year.vouchers().head()->voucher;
    EXPECT_EQ(std::string(v.bookingText), "Rechnung 4711");
    EXPECT_EQ(std::string(v.account), "Kasse");
    EXPECT_EQ(std::string(v.bookingDate), "02.04.2023");
    // The first voucher gets number 1, right-aligned in five places.
    EXPECT_EQ(std::string(v.voucherNumber), "    1");
    EXPECT_EQ(int(v.month), 4);
    EXPECT_EQ(float(v.income), 40.5f);
    EXPECT_EQ(float(v.expense), 0.0f);
    EXPECT_EQ(float(v.vatRate), 7.0f);
    EXPECT_EQ(int(v.cancelled), 0);
    // The key begins with the date, year first, so 02.04.2023 becomes 20230402.
    EXPECT_EQ(std::string(v.sortKey).substr(0, 8), "20230402");
    EXPECT_TRUE(year.isModified());
}

TEST_F(OpenItemOperationsTest, CancellingAPaymentLowersItsItemAndAnItemTakesItsPayments)
{
    OpenItemNode* first = capture("01.03.2024", "eins", "100");
    OpenItemNode* second = capture("01.03.2024", "zwei", "70");
    OpenItemNode* forty = pay(first, "02.03.2024", "40");
    pay(first, "03.03.2024", "10");
    pay(second, "03.03.2024", "5");
    data.setModified(false);

    // The item had 40 + 10 = 50 paid and goes back to 10. The payment's record leaves the list,
    // five becoming four, so forty must not be used after this.
    cancelPartialPayment(data, forty);
    EXPECT_EQ(float(first->item.paidAmount), 10.0f);
    EXPECT_TRUE(data.isModified());
    EXPECT_EQ(data.items().countOpenItems(), 4);

    // Takes the item and its remaining payment of 10 along. The group of the second item keeps its
    // payment and its paid amount.
    cancelOpenItem(data, first);
    EXPECT_EQ(rows(data.items()), (std::vector<std::string>{"01.03.2024 Erl\xF6se #1 70.00 5.00",
                                                            "03.03.2024 Teilzahlung #1 0.00 5.00"}));
}

TEST_F(OpenItemOperationsTest, TheSumIsWhatIsStillOpen)
{
    // An empty list adds up to 0 and is still written out with two decimals.
    EXPECT_EQ(openItemsTotalText("DM", openItemsTotal(data.items()), ','), "DM 0,00.-");
    OpenItemNode* item = capture("01.03.2024", "eins", "100");
    pay(item, "02.03.2024", "30");
    EXPECT_EQ(openItemsTotal(data.items()), 70.0f);
    // The separator given is used for the decimals, and thousands are not grouped.
    EXPECT_EQ(openItemsTotalText("DM", 1234.5f, ','), "DM 1234,50.-");
    EXPECT_EQ(openItemsTotalText("EUR", -20.0f, '.'), "EUR -20.00.-");
}

class OpenItemSearchTest : public OpenItemOperationsTest {
protected:
    void SetUp() override
    {
        // Positions: 0 item 03.01. 100, 1 its payment 03.02. (amount 0),
        // 2 item 13.01. 100 "Miete", 3 item 03.04. 50, 4 item 03.05. 100.
        OpenItemNode* first = capture("03.01.2024", "Rechnung", "100");
        // The payment's 100 goes into its paid amount while its amount stays 0, so a search for
        // the amount 100 passes it by.
        pay(first, "03.02.2024", "100");
        capture("13.01.2024", "Miete Januar", "100");
        capture("03.04.2024", "Rechnung", "50");
        capture("03.05.2024", "Porto", "100");
        state = OpenItemSearchState{};
    }
    // Drops the message number and returns the position of the first hit, or -1 if there is none.
    int16_t start(OpenItemSearchFields fields) { startOpenItemSearch(state, fields, data.items(), ','); return state.searchHit; }
    // Goes on from the hit kept in state, so start has to come first.
    int16_t next()
    {
        findNextOpenItem(state, data.items());
        return state.searchHit;
    }
    OpenItemSearchState state;
};

TEST_F(OpenItemSearchTest, CriteriaAndModesFindTheirHits)
{
    struct Case {
        const char* what;
        OpenItemSearchFields fields;
        std::vector<int16_t> hits; // the first, then each F3
    };
    // With true all criteria must match: position 1 has the day but amount 0, 2 the amount but day
    // 13, 3 the day but amount 50, which leaves 0 and 4. With false one is enough, so 1 and 3 come
    // in by the day and 2 by the amount. Texts and accounts match on a part in either case: "mie"
    // finds "Miete Januar", "teilz" finds "Teilzahlung".
    const Case cases[] = {
        {"day 03 and 100", {"03", "", "100", std::nullopt, true}, {0, 4, -1}},
        {"day 03 or 100", {"03", "", "100", std::nullopt, false}, {0, 1, 2, 3, 4, -1}},
        {"text folded", {"", "mie", "", std::nullopt, true}, {2, -1}},
        {"account of payments", {"", "", "", std::string("teilz"), true}, {1, -1}},
        {"amount 50", {"", "", "50,00", std::nullopt, true}, {3, -1}},
        {"nothing matches", {"", "Zins", "", std::nullopt, true}, {-1}},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> hits{start(c.fields)};
        // Ends at the first -1, which is kept and so closes every expected list. The search must
        // therefore run out at the tail and not begin again at the head.
        while (hits.back() >= 0)
            hits.push_back(next());
        EXPECT_EQ(hits, c.hits) << c.what;
    }
}

TEST_F(OpenItemSearchTest, WithoutCriteriaNothingIsSearched)
{
    // An earlier hit, to show that a refused search leaves the position alone.
    state.searchHit = 3;
    EXPECT_EQ(startOpenItemSearch(state, {"", "", "", std::nullopt, true}, data.items(), ','), str::NoSearchCriteria);
    // An amount that does not convert is no criterion either.
    EXPECT_EQ(startOpenItemSearch(state, {"", "", "0", std::nullopt, false}, data.items(), ','), str::NoSearchCriteria);
    EXPECT_EQ(state.searchHit, 3);
}

} // namespace
} // namespace ldg
