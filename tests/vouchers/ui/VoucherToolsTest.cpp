// Commands 102 (cancel the selected voucher), 14 (renumber), 9 (opening
// balance) and 8 (cash balance) on an opened year, through the frame with
// their dialogs answered.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Gives the numbers in list order as they are stored, with leading blanks: voucher 1 reads "
// 1".
std::vector<std::string> numbers(const YearData& year)
{
    std::vector<std::string> out;
    for (VoucherNode* n = year.vouchers().head(); n != nullptr; n = n->next)
        out.emplace_back(n->voucher.voucherNumber);
    return out;
}

// The id is copied, but the target is held by reference and written only when the script runs, so
// the string must outlive the command that opens the dialog.
DialogScript::Action readText(int id, std::string& into)
{
    return [id, &into](plat::Hwnd dlg) { into = plat::getWindowText(plat::getDlgItem(dlg, id)); };
}

} // namespace

class VoucherToolsTest : public YearFilesTest {
protected:
    // Income 100 on the 1st, expense 60 on the 2nd, income 5 on the 3rd.
    void openSmallYear()
    {
        writeYear(2024, {{"01.01.2024", "1", 100.0f, 0.0f, 1},
                         {"02.01.2024", "2", 0.0f, 60.0f, 1},
                         {"03.01.2024", "3", 5.0f, 0.0f, 1}});
        openYear(2024);
        ASSERT_NE(cashBook(), nullptr);
    }
    // Selects by moving the scroll bar thumb to the row, counted from 0. The position travels in
    // lParam, as in 16-bit Windows, and not in the upper half of wParam.
    void selectRow(long index)
    {
        plat::sendMessage(cashBook()->list->hWindow, plat::WM_VSCROLL, plat::SB_THUMBPOSITION,
                          static_cast<plat::LParam>(index));
        plat::runPending();
    }
};

TEST_F(VoucherToolsTest, CancelRemovesTheSelectedVoucherAndShortensTheList)
{
    openSmallYear();
    selectRow(1);
    // Dialog 9 asks whether to cancel the voucher; button 1 agrees and button 2 declines.
    script().onDialog(9, {DialogScript::press(1)});
    command(102);
    EXPECT_EQ(numbers(year()), (std::vector<std::string>{"    1", "    3"}));
    // Falls from 2 to 1, so the cash book was told about the removal.
    EXPECT_EQ(cashBook()->list->lastIndex(), 1);
    EXPECT_TRUE(year().isModified());
    // Without the expense the balance is 105, so there is no reason for a warning.
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherToolsTest, CancelAnsweredNoChangesNothing)
{
    openSmallYear();
    selectRow(0);
    script().onDialog(9, {DialogScript::press(2)});
    command(102);
    EXPECT_EQ(numbers(year()).size(), 3u);
    EXPECT_FALSE(year().isModified());
}

// Without the income of 100 the balance is -60 + 5 = -55. The warning does not take the removal
// back: vouchers 2 and 3 are what remains.
TEST_F(VoucherToolsTest, CancellingTheIncomeThatCarriedTheBalanceWarnsAfterTheRemoval)
{
    openSmallYear();
    selectRow(0);
    script().onDialog(9, {DialogScript::press(1)});
    // Set before the command, since the box opens while the command is still running.
    script().answerMessageBox(plat::IDOK);
    command(102);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], "Achtung!\nDer Kassenbestand ist negativ!\nBitte sofort Einnahme-Buchung vornehmen!");
    EXPECT_EQ(numbers(year()), (std::vector<std::string>{"    2", "    3"}));
}

TEST_F(VoucherToolsTest, CancellingTheOnlyVoucherLeavesAnEmptyListAndThenAsksNothing)
{
    writeYear(2024, {{"01.01.2024", "1", 10.0f, 0.0f, 1}});
    openYear(2024);
    script().onDialog(9, {DialogScript::press(1)});
    command(102);
    // The balance falls from 10 to 0, which is not negative, so no warning is expected here.
    EXPECT_EQ(year().vouchers().voucherCount(), 0);
    EXPECT_EQ(cashBook()->list->lastIndex(), -1);
    command(102);
    // Dialog 11 belongs to opening the year and 9 to the first command. A second 9 would mean that
    // the question was asked with nothing to cancel.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 9}));
}

TEST_F(VoucherToolsTest, RenumberProposesTheWholeListAndNumbersARange)
{
    openSmallYear();
    // Created with its four strings at once, because the steps below keep references to them;
    // adding elements later could move the strings.
    std::vector<std::string> shown(4);
    // The fields are start 102, end 103, first number 116 and step 104. The four proposals are
    // read before anything is changed. The end stays at the proposed 3, so positions 2 and 3 are
    // numbered from 100, and the step of 0 counts as 1: 100 and 101.
    script().onDialog(26, {readText(102, shown[0]), readText(103, shown[1]), readText(116, shown[2]),
                           readText(104, shown[3]), DialogScript::setText(102, "2"),
                           DialogScript::setText(116, "100"), DialogScript::setText(104, "0"),
                           DialogScript::press(1)});
    command(14);
    // The proposal covers the whole list, positions 1 to 3, numbered from 1 in steps of 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "3", "1", "1"}));
    EXPECT_EQ(numbers(year()), (std::vector<std::string>{"    1", "  100", "  101"}));
    EXPECT_TRUE(year().isModified());
}

TEST_F(VoucherToolsTest, RenumberPastTheFieldRangeIsRefusedAndTheDialogStays)
{
    openSmallYear();
    // Three vouchers from 32766 on would need 32766, 32767 and 32768, and the last is too large.
    // The second number is typed into the same dialog, so it works only if the refusal left it
    // open.
    script().onDialog(26, {DialogScript::setText(116, "32766"), DialogScript::press(1),
                           DialogScript::setText(116, "7"), DialogScript::press(1)});
    script().answerMessageBox(plat::IDOK);
    command(14);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], "Die neuen Belegnummern m\xFCssen zwischen 1 und 32767 liegen!\n"
                             "Bitte Start-Nr. oder Schrittweite \xE4ndern.");
    // Counting from 7 shows that the refused try left nothing behind and that the second one was
    // carried out.
    EXPECT_EQ(numbers(year()), (std::vector<std::string>{"    7", "    8", "    9"}));
}

TEST_F(VoucherToolsTest, RenumberBeyondTheListChangesNothing)
{
    openSmallYear();
    // The list ends at position 3, so 9 to 12 meets no voucher. Unlike a number out of range, this
    // shows no message.
    script().onDialog(26, {DialogScript::setText(102, "9"), DialogScript::setText(103, "12"), DialogScript::press(1)});
    command(14);
    EXPECT_EQ(numbers(year()), (std::vector<std::string>{"    1", "    2", "    3"}));
    EXPECT_FALSE(year().isModified());
}

// One value typed for the opening balance and what must come of it.
struct BalanceCase {
    const char* name;
    const char* typed;     // then OK; the dialog stays only for an invalid number
    // The balance in the header afterwards; a refused value leaves the 20 set by the test.
    float stored;
    int modified;
    const char* message;   // nullptr: none
};

class OpeningBalanceTest : public VoucherToolsTest, public ::testing::WithParamInterface<BalanceCase> {};

// Vouchers bring +45; the opening balance is 20, so the balance is 65.
TEST_P(OpeningBalanceTest, TypedValueIsCheckedAgainstTheBalance)
{
    const BalanceCase& c = GetParam();
    openSmallYear();
    // Written straight into the header after opening, which does not mark the year as modified; a
    // flag seen later comes from the dialog.
    year().header().openingBalance = 20.0f;
    std::string shown;
    std::string currency;
    std::vector<DialogScript::Action> actions{readText(5668, shown), readText(16, currency),
                                              DialogScript::setText(5668, c.typed), DialogScript::press(1)};
    // A message needs an answer waiting for it, and an invalid number needs one more step to close
    // the dialog.
    if (c.message != nullptr) {
        script().answerMessageBox(plat::IDOK);
        actions.push_back(DialogScript::press(2)); // only reached when the dialog stayed
    }
    // The steps are collected in a vector because their number depends on the case.
    script().onDialog(16, actions);
    command(9);
    EXPECT_EQ(shown, "20,00");
    EXPECT_EQ(currency, "\x80"); // "€" of the first WIN.INI
    EXPECT_FLOAT_EQ(year().header().openingBalance, c.stored);
    EXPECT_EQ(year().isModified() ? 1 : 0, c.modified);
    if (c.message != nullptr) {
        // Ends the test here if the box is missing, since the next line reads the first entry.
        ASSERT_EQ(boxTexts().size(), 1u);
        EXPECT_EQ(boxTexts()[0], c.message);
    } else {
        EXPECT_TRUE(boxTexts().empty());
    }
    EXPECT_TRUE(unanswered.empty());
}

// The vouchers bring 45, so -45 leaves exactly 0 and is accepted, while -46 would leave -1 and is
// refused. "Same" types the value already stored, which must not mark the year as modified.
// "NotANumber" has two decimal commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningBalanceTest,
    ::testing::Values(
        BalanceCase{"Raised", "120,5", 120.5f, 1, nullptr}, BalanceCase{"Same", "20", 20.0f, 0, nullptr},
        BalanceCase{"NegativeButCovered", "-45", -45.0f, 1, nullptr},
        BalanceCase{"TooLow", "-46", 20.0f, 0,
                    "Der Kassenbestand w\xFCrde negativ!\nEingabe wird nicht akzeptiert!\n"
                    "Bitte t\xE4tigen Sie zuerst eine Einnahme-Buchung."},
        BalanceCase{"NotANumber", "12,3,4", 20.0f, 0, "Ung\xFCltiger Wert!\nBitte erneut eingeben."}),
    [](const ::testing::TestParamInfo<BalanceCase>& p) { return std::string(p.param.name); });

TEST_F(VoucherToolsTest, OpeningBalanceLeftWithEscapeKeepsTheBalance)
{
    openSmallYear();
    // 500 would be accepted on OK, so only leaving the dialog by button 2 can keep it out.
    script().onDialog(16, {DialogScript::setText(5668, "500"), DialogScript::press(2)});
    command(9);
    EXPECT_FLOAT_EQ(year().header().openingBalance, 0.0f);
    EXPECT_FALSE(year().isModified());
}

TEST_F(VoucherToolsTest, CashBalanceShowsCurrencyAndAmount)
{
    openSmallYear();
    // With the 45 from the vouchers this makes 1234,56. Four digits before the comma also show
    // that no thousands separator is put in.
    year().header().openingBalance = 1189.56f;
    std::string shown;
    script().onDialog(15, {readText(3343, shown), DialogScript::press(1)});
    command(8);
    EXPECT_EQ(shown, "\x80 1234,56.-");
}

} // namespace ldg::test
