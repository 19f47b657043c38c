// Command 1 and dialog 3 as the entry dialog: several vouchers in one
// session, the checks' messages with the input kept, a full year, and the
// cash book told the new count.
#include "support/VoucherDialogFixture.h"

#include "common/core/FixedField.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "year/core/SortKey.h"
#include "year/core/YearData.h"

#include <QColor>
#include <QImage>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Holds what one look at the open dialog found. The values are copies, so they can be checked
// after the dialog and its controls are gone.
struct Seen {
    std::string caption;
    std::string date;
    std::string number;
    std::string text;
    std::string income;
    std::string vat;
    // Empty when no account is selected, which differs from an account with an empty name.
    std::optional<std::string> account;
    int busy = 0;
    bool dateFocused = false;
};

std::string account(const VoucherNode* n) { return fieldText(n->voucher.account); }

} // namespace

class VoucherEntryTest : public VoucherDialogTest {
protected:
    // The single income of 100 is also the cash balance, the limit against which the expense
    // checks work.
    void openYearWith100()
    {
        writeYear(2024, {{"02.01.2024", "1", 100.0f, 0.0f, 1}});
        openYear(2024);
        year().vouchers().setSortOrder(kSortByDate, true);
    }
    // The step keeps a reference to the vector, so the vector must live until the script has run.
    // The values are listed in the order of the members of Seen; a new member needs its value at
    // the same place.
    DialogScript::Action look(std::vector<Seen>& seen)
    {
        return [&seen](plat::Hwnd dlg) {
            seen.push_back({plat::getWindowText(dlg), plat::getDlgItemText(dlg, 115), plat::getDlgItemText(dlg, 110),
                            plat::getDlgItemText(dlg, 111), plat::getDlgItemText(dlg, 112),
                            plat::getDlgItemText(dlg, 114), selectedText(dlg, 99), processState().busy,
                            plat::getFocus() == plat::getDlgItem(dlg, 115)});
        };
    }
};

TEST_F(VoucherEntryTest, SeveralVouchersInOneSessionLandInTheListInOrder)
{
    openYearWith100();
    std::vector<Seen> seen;
    // No Cancel at the end: the script finds the dialog still open.
    script().onDialog(3, {look(seen), type({.text = "Erster", .income = "50"}), DialogScript::press(1), look(seen),
                          type({.date = "15.03.24", .text = "Zweiter", .expense = "20,5", .account = "Porto"}),
                          DialogScript::press(1), look(seen), type({.text = "Dritter", .income = "7"}),
                          DialogScript::press(1), look(seen)});
    // Returns only after the whole script has been played, so one command covers all three
    // vouchers.
    send(1);
    ASSERT_EQ(unanswered.size(), 1u);
    EXPECT_NE(unanswered[0].find("still open"), std::string::npos) << unanswered[0];
    EXPECT_TRUE(boxTexts().empty());

    // One look before the first voucher and one after each of the three OKs.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].caption, "Beleg erfassen");
    EXPECT_EQ(seen[0].date, "01.06.2024");
    // The proposed number is one above the voucher 1 already in the list.
    EXPECT_EQ(seen[0].number, "2");
    EXPECT_EQ(seen[0].vat, "16");
    EXPECT_EQ(seen[0].account, "Bank");
    EXPECT_EQ(seen[0].busy, 1);
    // Both arrays are indexed like the looks; entry 0 was checked above, so the loop starts at 1.
    // After each OK the number goes up by one and the date is that of the voucher just stored:
    // "15.03.24" comes back as 15.03.2024 and stays for the next one.
    const char* numbers[] = {"2", "3", "4", "5"};
    const char* dates[] = {"01.06.2024", "01.06.2024", "15.03.2024", "15.03.2024"};
    for (std::size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].number, numbers[i]);
        EXPECT_EQ(seen[i].date, dates[i]);
        // Text and amount are cleared for the next voucher, while the VAT rate keeps its value.
        EXPECT_EQ(seen[i].text, "");
        EXPECT_EQ(seen[i].income, "");
        EXPECT_EQ(seen[i].vat, "16");
        // The focus goes back to the date, so the next voucher can be typed without the mouse.
        EXPECT_TRUE(seen[i].dateFocused);
    }

    // The list goes by date, not by order of entry: 02.01., twice 15.03., then 01.06. The two
    // vouchers of the same day stand by number, 3 before 4.
    EXPECT_EQ(bookingTexts(), (std::vector<std::string>{"Beleg", "Zweiter", "Dritter", "Erster"}));
    const VoucherNode* second = year().vouchers().at(1);
    EXPECT_EQ(fieldText(second->voucher.bookingDate), "15.03.2024");
    EXPECT_EQ(fieldText(second->voucher.voucherNumber), "    3");
    EXPECT_EQ(second->voucher.expense, 20.5f);
    EXPECT_EQ(second->voucher.vatRate, 16.0f);
    EXPECT_EQ(account(second), "Porto");
    // No account was typed for this voucher, so it took over "Porto" from the one before; "Erster"
    // got the "Bank" selected at the start.
    EXPECT_EQ(account(year().vouchers().at(2)), "Porto");
    EXPECT_EQ(account(year().vouchers().at(3)), "Bank");
    EXPECT_TRUE(year().isModified());
    EXPECT_EQ(processState().busy, 0);
    ASSERT_NE(cashBook(), nullptr);
    // The index counts from 0, so 3 stands for four rows: the cash book has followed the three new
    // vouchers.
    EXPECT_EQ(cashBook()->list->lastIndex(), 3);
}

// One way to fail a check. The input names only the fields that differ from the valid voucher in
// the test body, and the name becomes the end of the test's name.
struct CheckCase {
    const char* name;
    VoucherInput input;
    bool noAccount;
    const char* message;
    int focus; // 0: not moved
};

// Takes the year with 100 in cash from the entry fixture and adds the case as parameter.
class VoucherCheckTest : public VoucherEntryTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(VoucherCheckTest, AFailedCheckShowsItsMessageAndKeepsTheInput)
{
    const CheckCase& c = GetParam();
    openYearWith100();
    // On its own this voucher would pass, so the message in each case comes from what the case
    // changes.
    VoucherInput input{.date = "01.06.2024", .number = "2", .text = "Bar", .income = "10", .expense = "", .vat = "16"};
    // Goes over the members by pointer and takes over those the case has set. An empty text counts
    // as set: the case with income "" really empties the field, while a case that leaves income
    // out keeps "10".
    for (auto field : {&VoucherInput::date, &VoucherInput::number, &VoucherInput::text, &VoucherInput::income,
                       &VoucherInput::expense, &VoucherInput::vat})
        if (c.input.*field)
            input.*field = c.input.*field;
    std::vector<std::string> kept;
    bool focused = false;
    // The answer has to be ready beforehand, because the box opens while OK is still being
    // handled.
    script().answerMessageBox(plat::IDOK);
    script().onDialog(3, {type(input),
                          [&](plat::Hwnd dlg) {
                              // An index of -1 takes the selection away from the list box. This
                              // can't be done by typing, hence the separate switch.
                              if (c.noAccount)
                                  plat::sendDlgItemMessage(dlg, 99, plat::LB_SETCURSEL, static_cast<plat::WParam>(-1), 0);
                              // The focus is put on OK first, as a click would do. Afterwards a
                              // field with the focus proves that the check moved it, and a focus
                              // still on OK proves that it did not.
                              plat::setFocus(plat::getDlgItem(dlg, 1));
                          },
                          DialogScript::press(1),
                          [&](plat::Hwnd dlg) {
                              // Read after the failed OK and before Cancel, so this also needs the
                              // dialog to have stayed open.
                              for (int id : {115, 110, 111, 112, 113, 114})
                                  kept.push_back(plat::getDlgItemText(dlg, id));
                              focused = plat::getFocus() == plat::getDlgItem(dlg, c.focus != 0 ? c.focus : 1);
                          },
                          DialogScript::press(2)});
    send(1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message});
    // Each of the six fields was given a value above, so taking the value out of the optionals is
    // allowed here.
    EXPECT_EQ(kept, (std::vector<std::string>{*input.date, *input.number, *input.text, *input.income, *input.expense,
                                              *input.vat}));
    EXPECT_TRUE(focused);
    // Only the voucher written with the year is left, so nothing was stored before the check
    // failed.
    EXPECT_EQ(year().vouchers().voucherCount(), 1);
    EXPECT_FALSE(year().isModified());
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

// Some cases work only together with the valid voucher: "BothAmounts" adds an expense of 5 to its
// income of 10, and "BalanceNegative" clears that income so that 100 less 100,01 leaves -0,01.
// "NumberTooLarge" lies above the highest number, 32767. The function at the end turns the case
// name into the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, VoucherCheckTest,
    ::testing::Values(
        CheckCase{"BadIncome", {.income = "1,2x"}, false, "Ung\xFCltiger Wert im Eingabefeld Einnahme!", 112},
        CheckCase{"BadExpense", {.expense = "2,2,"}, false, "Ung\xFCltiger Wert im Eingabefeld Ausgabe!", 113},
        CheckCase{"BothAmounts", {.expense = "5"}, false,
                  "Bitte entweder Einnahme oder Ausgabe eingeben!\nBeides geht nicht!", 112},
        CheckCase{"NoAmount", {.income = ""}, false,
                  "Bitte einen Wert im Eingabefeld Einnahme oder Ausgabe eingeben!", 112},
        CheckCase{"Negative", {.income = "-5"}, false, "Eingabe von negativen Werten ist nicht erlaubt!", 112},
        CheckCase{"OtherDateSeparator", {.date = "01/06/2024"}, false, "Ung\xFCltiges Datum!\nBitte erneut eingeben.",
                  115},
        CheckCase{"OtherYear", {.date = "01.06.2023"}, false,
                  "Ung\xFCltige Jahreszahl!\nBitte buchen Sie den Beleg im richtigen Jahrgang, oder \xE4ndern Sie das "
                  "Datum!",
                  115},
        CheckCase{"NumberZero", {.number = "0"}, false, "Ung\xFCltige Belegnummer!\nBitte erneut eingeben.", 110},
        CheckCase{"NumberTooLarge", {.number = "40000"}, false, "Ung\xFCltige Belegnummer!\nBitte erneut eingeben.",
                  110},
        CheckCase{"NoText", {.text = ""}, false, "Der Buchungstext fehlt.\nBitte eingeben.", 111},
        CheckCase{"BadVat", {.vat = "x1y"}, false, "Ung\xFCltiger Wert im Eingabefeld 'USt-Satz %'", 114},
        CheckCase{"BalanceNegative", {.income = "", .expense = "100,01"}, false,
                  "Der Kassenbestand w\xFCrde negativ!\nEingabe wird nicht akzeptiert!\nBitte t\xE4tigen Sie zuerst "
                  "eine Einnahme-Buchung.",
                  113},
        CheckCase{"NoAccount", {}, true, "Bitte w\xE4hlen Sie ein Konto aus!", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(VoucherEntryTest, TheNumericFieldsTakeDigitsAndTheDecimalCharacterOnly)
{
    openYearWith100();
    std::vector<std::string> texts;
    script().onDialog(3, {[&](plat::Hwnd dlg) {
                              // The booking text, 111, comes last as the contrast: it takes the
                              // letter that the four numeric fields drop.
                              for (int id : {110, 112, 113, 114, 111}) {
                                  const plat::Hwnd field = plat::getDlgItem(dlg, id);
                                  // Some fields are already filled when the dialog opens, so they
                                  // are emptied to leave just the typed characters.
                                  plat::setDlgItemText(dlg, id, "");
                                  // The characters are sent one by one as key input, because
                                  // setting the text as a whole would not show what the filter
                                  // does to each of them.
                                  for (char c : std::string("a5,"))
                                      plat::sendMessage(field, plat::WM_CHAR, static_cast<unsigned char>(c), 0);
                                  texts.push_back(plat::getDlgItemText(dlg, id));
                              }
                          },
                          DialogScript::press(2)});
    send(1);
    EXPECT_EQ(texts, (std::vector<std::string>{"5,", "5,", "5,", "5,", "a5,"}));
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherEntryTest, APasteGoesAroundTheKeyFilterAndTheChecksCatchIt)
{
    openYearWith100();
    plat::setClipboardText("5 Euro");
    std::string pasted;
    script().answerMessageBox(plat::IDOK);
    // Income is left empty so that the pasted expense is the only amount.
    script().onDialog(3, {type({.date = "01.06.2024", .number = "2", .text = "Bar", .income = "", .expense = "",
                                .vat = "16", .account = "Porto"}),
                          [&](plat::Hwnd dlg) {
                              plat::setFocus(plat::getDlgItem(dlg, 113));
                              // The paste puts in the whole text at once, letters and blank
                              // included, which typing into this field would not allow.
                              plat::sendDlgItemMessage(dlg, 113, plat::WM_PASTE, 0, 0);
                              pasted = plat::getDlgItemText(dlg, 113);
                          },
                          DialogScript::press(1), DialogScript::press(2)});
    send(1);
    EXPECT_EQ(pasted, "5 Euro");
    // The text is refused on OK, so the amount check must not rely on the key filter having kept
    // letters out.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Ung\xFCltiger Wert im Eingabefeld Ausgabe!"});
    EXPECT_EQ(year().vouchers().voucherCount(), 1);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherEntryTest, AFullYearTakesNoMoreVouchers)
{
    // 32767 is the highest number of vouchers a year can hold, so the next one has to be refused.
    writeYearOf(2024, 32767);
    openYear(2024);
    // Makes sure the year was really read in full; otherwise the refusal below would prove
    // nothing.
    ASSERT_EQ(year().vouchers().voucherCount(), 32767);
    script().answerMessageBox(plat::IDOK);
    // The dialog stays open after the message, so the script needs Cancel to end it.
    script().onDialog(3, {type({.text = "Bar", .income = "10"}), DialogScript::press(1), DialogScript::press(2)});
    send(1);
    // The literal is split after \xF6 because the "c" that follows is a hex digit too and would be
    // read as part of the escape.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Der Jahrgang ist voll!\nEin Jahrgang kann h\xF6" "chstens 32767 "
                                                   "Belege aufnehmen."});
    EXPECT_EQ(year().vouchers().voucherCount(), 32767);
    EXPECT_FALSE(year().isModified());
    // Counted from 0, the last of 32767 rows is 32766.
    EXPECT_EQ(cashBook()->list->lastIndex(), 32766);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(VoucherEntryTest, AVoucherEnteredIntoAnEmptyYearIsPaintedInTheCashBook)
{
    writeYear(2024, {});
    openYear(2024);
    ASSERT_NE(cashBook(), nullptr);
    TCashBookList& list = *cashBook()->list;
    // With no rows the last index is -1, so the 0 further down means exactly one row.
    ASSERT_EQ(list.lastIndex(), -1);
    script().onDialog(3, {type({.text = "Bar", .income = "10"}), DialogScript::press(1), DialogScript::press(2)});
    send(1);
    EXPECT_EQ(list.lastIndex(), 0);
    // The index alone would not show that the window was redrawn, so the picture of the list is
    // examined too.
    const QImage shot = plat::grabClient(list.hWindow);
    int ink = 0;
    // Only the height of the first row is searched, since the new voucher must stand there. Each
    // pixel that is not pure white counts, and the limit of 50 keeps a few stray pixels from
    // passing as a painted row.
    for (int y = 0; y < list.lineHeight(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ink += shot.pixelColor(x, y) != QColor(255, 255, 255) ? 1 : 0;
    EXPECT_GT(ink, 50);
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
