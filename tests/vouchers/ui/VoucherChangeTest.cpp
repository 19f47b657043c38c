// Command 101 and dialog 3 as the change dialog: opened by the right click
// on a row, filled from that voucher with its account found by prefix, a
// change stored under its new key, Cancel changing nothing, and nothing at
// all without vouchers.
#include "support/VoucherDialogFixture.h"

#include "common/core/FixedField.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <cstring>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Gives the booking dates in list order, so a comparison checks the place of each voucher as well
// as its date.
std::vector<std::string> dates(const YearData& year)
{
    std::vector<std::string> out;
    for (const VoucherNode* n = year.vouchers().head(); n != nullptr; n = n->next)
        out.push_back(fieldText(n->voucher.bookingDate));
    return out;
}

// Joins the raw bytes of each voucher, sort key and reserved bytes included, so that a change in a
// field no dialog shows is noticed too. The links between the nodes are left out, but the order
// still counts.
std::string listBytes(const YearData& year)
{
    std::string out;
    for (const VoucherNode* n = year.vouchers().head(); n != nullptr; n = n->next)
        out.append(reinterpret_cast<const char*>(&n->voucher), sizeof n->voucher);
    return out;
}

} // namespace

class VoucherChangeTest : public VoucherDialogTest {
protected:
    void SetUp() override
    {
        VoucherDialogTest::SetUp();
        writeAccounts({"Porto", "Kas", "Bank"});
        writeYear(2024, {{"02.01.2024", "1", 100.0f, 0.0f, 1},
                         {"05.01.2024", "2", 0.0f, 25.5f, 1},
                         {"03.02.2024", "3", 40.0f, 0.0f, 2}});
        openYear(2024);
        year().vouchers().setSortOrder(kSortByDate, true);
        ASSERT_NE(cashBook(), nullptr);
        // Home puts the selection on the first row. The tests that send command 101 without a
        // click rely on this to reach the first voucher.
        plat::sendMessage(cashBook()->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
        plat::runPending();
    }
    // The right click on a row, as the user changes a voucher.
    void rightClick(int row)
    {
        // The click lands one pixel below the upper edge of the row: row 2 is hit at twice the
        // line height plus 1. This holds while the list is scrolled to its top.
        const int h = cashBook()->list->lineHeight();
        plat::sendMessage(cashBook()->list->hWindow, plat::WM_RBUTTONDOWN, 0,
                          plat::makeLong(5, static_cast<unsigned>(row * h + 1)));
        plat::runPending();
    }
};

TEST_F(VoucherChangeTest, RightClickOpensTheDialogFilledFromThatVoucher)
{
    std::vector<std::string> fields;
    std::optional<std::string> account;
    int busy = 0;
    // The controls can be read only while the dialog is open, so the values are copied out in the
    // first step and Cancel follows as the second.
    script().onDialog(3, {[&](plat::Hwnd dlg) {
                              fields.push_back(plat::getWindowText(dlg));
                              for (int id : {115, 110, 111, 112, 113, 114})
                                  fields.push_back(plat::getDlgItemText(dlg, id));
                              account = selectedText(dlg, 99);
                              busy = processState().busy;
                          },
                          DialogScript::press(2)});
    rightClick(1);
    // After the caption come date, number, text, income, expense and VAT rate, in the order of the
    // ids above. Row 1 is the second voucher; its number appears without the leading blanks it has
    // in the list.
    EXPECT_EQ(fields, (std::vector<std::string>{"Beleg \xE4ndern", "05.01.2024", "2", "Beleg", "0,00", "25,50", "0,00"}));
    // "Kas" is the beginning of the voucher's "Kasse" and comes first.
    EXPECT_EQ(account, "Kas");
    // The busy count was taken inside the dialog; it has to be back at 0 once the dialog is
    // closed.
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherChangeTest, AnAccountMissingFromTheListSelectsNone)
{
    // "Kassenbuch" is longer than the voucher's "Kasse". The match goes one way: the list entry
    // has to be the beginning of the voucher's account, not the reverse.
    writeAccounts({"Bank", "Kassenbuch"});
    // Starts with a value the list doesn't hold, so that an empty result can only come from the
    // step that reads the selection.
    std::optional<std::string> account{"?"};
    script().onDialog(3, {[&](plat::Hwnd dlg) { account = selectedText(dlg, 99); }, DialogScript::press(2)});
    send(101);
    EXPECT_EQ(account, std::nullopt);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherChangeTest, AChangedVoucherTakesItsPlaceByTheNewKey)
{
    // Both values are set by hand so that the checks below can tell a freshly filled voucher from
    // one that was patched in place.
    year().vouchers().head()->voucher.cancelled = 1;
    year().vouchers().head()->voucher.reserved[3] = 7;
    // Number and income are not typed and must come through from what the dialog was filled with.
    script().onDialog(3, {type({.date = "10.03.2024", .text = "Neu", .account = "Bank"}), DialogScript::press(1)});
    send(101);
    EXPECT_TRUE(unanswered.empty()); // OK ended the dialog
    EXPECT_TRUE(boxTexts().empty());
    // The voucher of 02.01. was first and is now last, because 10.03. sorts behind 03.02.
    EXPECT_EQ(dates(year()), (std::vector<std::string>{"05.01.2024", "03.02.2024", "10.03.2024"}));
    const Voucher& changed = year().vouchers().at(2)->voucher;
    // The blank in fourth place shows that the rest of the old text "Beleg" was overwritten.
    EXPECT_EQ(fieldText(changed.bookingText).substr(0, 4), "Neu ");
    EXPECT_EQ(fieldText(changed.account), "Bank");
    EXPECT_EQ(fieldText(changed.voucherNumber), "    1");
    EXPECT_EQ(changed.income, 100.0f);
    // The month is stored apart from the date and has to follow it.
    EXPECT_EQ(changed.month, 3);
    EXPECT_EQ(changed.cancelled, 0);
    EXPECT_EQ(changed.reserved[3], 0);
    // Still three: the changed voucher replaces the old one and is not added beside it.
    EXPECT_EQ(year().vouchers().voucherCount(), 3);
    EXPECT_TRUE(year().isModified());
    EXPECT_EQ(processState().busy, 0);
}

TEST_F(VoucherChangeTest, CancelChangesNothing)
{
    // Taken before the dialog opens, to be compared byte for byte afterwards.
    const std::string before = listBytes(year());
    script().onDialog(3, {type({.date = "10.03.2024", .text = "Neu", .income = "5"}), DialogScript::press(2)});
    rightClick(2);
    EXPECT_EQ(listBytes(year()), before);
    EXPECT_FALSE(year().isModified());
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherChangeTest, WithoutVouchersNothingOpens)
{
    // SetUp has already opened a year through a dialog, so the count starts from here.
    const std::size_t opened = script().openedDialogs().size();
    send(108); // nothing modified: no prompt
    ASSERT_FALSE(year().isOpen());
    // The first try has no open year, the second further down has an open year with an empty list;
    // neither may open dialog 3.
    send(101);
    writeYear(2025, {});
    openYear(2025);
    ASSERT_TRUE(year().isOpen());
    send(101);
    // Only the year list of opening the year.
    EXPECT_EQ(script().openedDialogs().size(), opened + 1);
    EXPECT_EQ(script().openedDialogs().back(), 11);
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
