// The commands of open-items mode on the real frame: capture (dialog 30),
// payments with dialogs 29, 43 and 44 and their vouchers in the year,
// cancelling (35, 37), the sum (36), the search with F3 (31, question 38,
// message 17) and the printout read back from the PDF printer.
#include "OpenItemsFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "state/core/PrintOptions.h"
#include "support/PrintedPdf.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

namespace {

constexpr const char* kNoCriteria = "Es wurden keine Suchbedingungen definiert!";
constexpr const char* kNoHit = "Suche war erfolglos.\nNeue Suchbedingungen definieren?";

class OpenItemCommandsTest : public OpenItemsTest {
protected:
    // Positions count from 0 over all records, payments included, and are the same as the rows of
    // the list.
    const OpenItem& at(int position) const { return items().items().openItemAt(position)->item; }
    // Dialog 29 with this amount, then the answers to 43 and (when given) 44.
    void payment(int position, const std::string& amount, int book, int remove = 0)
    {
        // The answers are queued before the command is sent, because the dialogs run while the
        // command is being handled. The row has to be selected first, since the payment is booked
        // on the selected record. Dialog 44 comes up only when the item is covered, so remove
        // stays 0 for a payment that leaves something open.
        select(position);
        script().onDialog(29, {DialogScript::setText(112, amount), DialogScript::press(1)});
        script().onDialog(43, {DialogScript::press(book)});
        if (remove != 0)
            script().onDialog(44, {DialogScript::press(remove)});
        accelerator(210);
    }
};

} // namespace

TEST_F(OpenItemCommandsTest, CaptureTakesItemAfterItemWithTheirChecks)
{
    // No ldg.op has been written in this test, so opening the mode reports the missing file and
    // needs this answer. The second one below is for the refused amount.
    script().answerMessageBox(plat::IDOK);
    openMode();
    std::string date;
    std::string vat;
    // Neither a row nor the -1 of a list box without a selection, so the check below also proves
    // that the step in the dialog ran. The "x" in textAfter does the same for the emptied text
    // field.
    int account = -2;
    std::string textAfter = "x";
    script().answerMessageBox(plat::IDOK);
    // One dialog takes all the items. The first press of 1 has no amount and is refused; the next
    // three each store an item and leave the dialog open, with the text emptied for the next one;
    // 2 ends it.
    script().onDialog(30, {[&](plat::Hwnd dlg) {
                               date = plat::getDlgItemText(dlg, 103);
                               vat = plat::getDlgItemText(dlg, 114);
                               account = static_cast<int>(plat::sendDlgItemMessage(dlg, 99, plat::LB_GETCURSEL, 0, 0));
                           },
                           DialogScript::setText(111, "eins"), DialogScript::press(1),
                           DialogScript::setText(111, "eins"), DialogScript::setText(112, "100"), DialogScript::press(1),
                           [&](plat::Hwnd dlg) { textAfter = plat::getDlgItemText(dlg, 111); },
                           DialogScript::setText(111, "zwei"), DialogScript::setText(112, "20,5"), DialogScript::press(1),
                           DialogScript::setText(111, "drei"), DialogScript::setText(112, "3"), DialogScript::press(1),
                           DialogScript::press(2)});
    accelerator(201);
    EXPECT_EQ(date, "01.06.2024");
    // Row 0 is "Bank", as the stored account below shows, although the fixture writes "Miete"
    // first: the list box does not keep the order of the account file.
    EXPECT_EQ(account, 0);
    EXPECT_EQ(boxTexts().back(), "Illegaler Wert im Eingabefeld 'Betrag'");
    EXPECT_EQ(textAfter, "");
    ASSERT_EQ(items().items().countOpenItems(), 3);
    // Numbers are given from 0 in the order of capture. As the sort key starts with the number,
    // position and number agree here.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(uint32_t(at(i).itemNumber), uint32_t(i));
    EXPECT_EQ(std::string(at(2).bookingText), "drei");
    EXPECT_EQ(std::string(at(0).account), "Bank");
    EXPECT_EQ(window()->list->lastIndex(), 2);
    EXPECT_TRUE(items().isModified());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemCommandsTest, TwoPaymentsOfSixtyOnAHundred)
{
    writeOpenItems({{"10.03.2024", "Rechnung 1", "100", {}}});
    openMode();
    std::string proposed;
    select(0);
    // The proposal has to be read before the next step overwrites it. It is what is still open,
    // here the whole 100.
    script().onDialog(29, {[&](plat::Hwnd dlg) { proposed = plat::getDlgItemText(dlg, 112); },
                           DialogScript::setText(112, "60"), DialogScript::press(1)});
    script().onDialog(43, {DialogScript::press(plat::IDYES)});
    accelerator(210);
    EXPECT_EQ(proposed, "100,00");
    // One voucher comes from the fixture's year, the other from answering dialog 43 with yes.
    EXPECT_EQ(year().vouchers().voucherCount(), 2);
    EXPECT_TRUE(year().isModified());

    // 60 + 60 = 120 covers the 100, so dialog 44 asks whether the item should be removed. No keeps
    // the item and both payments, which makes three records, and no in dialog 43 leaves the
    // vouchers at two.
    payment(0, "60", plat::IDNO, plat::IDNO);
    // The leading 11 does not belong to the payments. 44 is missing after the first 60, when 40
    // were still open.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 29, 43, 29, 43, 44}));
    ASSERT_EQ(items().items().countOpenItems(), 3);
    EXPECT_EQ(float(at(0).paidAmount), 120.0f);
    EXPECT_EQ(window()->list->lastIndex(), 2);
    EXPECT_EQ(year().vouchers().voucherCount(), 2);
    // The fixture's voucher is the one of month 1. The other one is looked for at both ends, so
    // the test does not depend on where the year sorts it in.
    const Voucher& booked = year().vouchers().head()->voucher.month == 1 ? year().vouchers().tail()->voucher
                                                                          : year().vouchers().head()->voucher;
    EXPECT_EQ(std::string(booked.bookingText), "Rechnung 1");
    EXPECT_EQ(float(booked.income), 60.0f);
    // The number after the fixture's "1", right-aligned in five places.
    EXPECT_EQ(std::string(booked.voucherNumber), "    2");

    // The proposal of an overpaid item is negative; on a payment row it is refused.
    script().answerMessageBox(plat::IDOK);
    // Row 1 is the first payment. The command ends with the message box before dialog 29 opens, so
    // no dialog is scripted here.
    select(1);
    accelerator(210);
    EXPECT_EQ(boxTexts().back(), "Sie k\xF6nnen keinen Zahlungseingang auf einen Teilzahlungsbeleg verbuchen!\n"
                                 "Markieren Sie dazu einen OP-Beleg!");
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemCommandsTest, PayingInFullAndRemovingLeavesTheYearAlone)
{
    writeOpenItems({{"10.03.2024", "eins", "100", {"30"}}, {"12.03.2024", "zwei", "50", {}}});
    openMode();
    // The proposed amount is taken as it stands: 100 - 30 = 70 pays the item in full, so dialog 44
    // follows. Its yes removes the item with the old and the new payment, and only "zwei" is left.
    script().onDialog(29, {DialogScript::press(1)});
    script().onDialog(43, {DialogScript::press(plat::IDNO)});
    script().onDialog(44, {DialogScript::press(plat::IDYES)});
    // A right click on the first row selects it and books a payment.
    select(0);
    // The click goes to the list itself, at x 5 and y 2, which is inside the topmost row.
    // runPending then handles whatever the click has posted, so that the booking is finished
    // before the checks.
    plat::sendMessage(window()->list->hWindow, plat::WM_RBUTTONDOWN, 0, plat::makeLong(5, 2));
    plat::runPending();
    ASSERT_EQ(items().items().countOpenItems(), 1);
    EXPECT_EQ(std::string(at(0).bookingText), "zwei");
    EXPECT_EQ(year().vouchers().voucherCount(), 1);
    EXPECT_FALSE(year().isModified());
    EXPECT_EQ(window()->list->lastIndex(), 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemCommandsTest, CancellingAPaymentOfFortyKeepsItsVoucher)
{
    writeOpenItems({{"10.03.2024", "eins", "100", {}}, {"12.03.2024", "zwei", "50", {"5"}}});
    openMode();
    // 60 stay open, so no answer for dialog 44 is given. The list is now "eins", its payment of
    // 40, "zwei" and its payment of 5.
    payment(0, "40", plat::IDYES);
    ASSERT_EQ(year().vouchers().voucherCount(), 2);
    ASSERT_EQ(float(at(0).paidAmount), 40.0f);
    // The payment dated today lies behind its item.
    script().onDialog(37, {DialogScript::press(plat::IDCANCEL)});
    select(1);
    accelerator(205);
    EXPECT_EQ(items().items().countOpenItems(), 4);
    script().onDialog(37, {DialogScript::press(plat::IDOK)});
    accelerator(205);
    EXPECT_EQ(items().items().countOpenItems(), 3);
    // Removing the payment takes its 40 off the item again, while the voucher booked for it stays
    // in the year.
    EXPECT_EQ(float(at(0).paidAmount), 0.0f);
    EXPECT_EQ(year().vouchers().voucherCount(), 2);

    // An item goes with all its payments.
    script().onDialog(35, {DialogScript::press(plat::IDOK)});
    select(1);
    accelerator(205);
    ASSERT_EQ(items().items().countOpenItems(), 1);
    EXPECT_EQ(std::string(at(0).bookingText), "eins");
    EXPECT_EQ(window()->list->lastIndex(), 0);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 29, 43, 37, 37, 35}));
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemCommandsTest, TheSumOfAHundredLessThirtyIsSeventy)
{
    writeOpenItems({{"10.03.2024", "eins", "100", {"30"}}});
    openMode();
    std::string total;
    // The text is read while the dialog is open; the button comes after it.
    script().onDialog(36, {[&](plat::Hwnd dlg) { total = plat::getDlgItemText(dlg, 110); }, DialogScript::press(1)});
    send(208);
    // The first WIN.INI of the emulated PC says "€" (0x80).
    EXPECT_EQ(total, "\x80 70,00.-");
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemCommandsTest, SearchAndF3UntilThereIsNoFurtherHit)
{
    // 0 item 03.03. 100, 1 its payment 04.03., 2 item 13.03. 100, 3 item 03.04. 100.
    writeOpenItems({{"03.03.2024", "Miete", "100", {"100"}},
                    {"13.03.2024", "Rechnung", "100", {}},
                    {"03.04.2024", "Rechnung", "100", {}}});
    openMode();
    script().answerMessageBox(plat::IDOK);
    // The first press of 8 finds no criteria and only brings the message; the same dialog then
    // takes "03" and "100" and searches.
    script().onDialog(31, {DialogScript::press(8), DialogScript::setText(103, "03"),
                           DialogScript::setText(112, "100"), DialogScript::press(8)});
    send(206);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoCriteria});
    EXPECT_EQ(window()->list->topIndex(), 0);
    EXPECT_EQ(window()->list->selectedIndex(), 0);
    // "03" is compared with the day, so 13.03. is no hit although its month is 03. Row 1 is a
    // payment of the 4th, which leaves row 3 as the next hit.
    accelerator(207);
    EXPECT_EQ(window()->list->topIndex(), 3);
    EXPECT_EQ(window()->list->selectedIndex(), 3);

    // There is no hit behind row 3, so the question comes up. Answering no drops the criteria, and
    // the next F3 therefore reports that none are defined.
    script().answerMessageBox(plat::IDNO);
    accelerator(207);
    script().answerMessageBox(plat::IDOK);
    accelerator(207);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kNoCriteria, kNoHit, kNoCriteria}));
    EXPECT_EQ(script().messageBoxes()[1].flags, plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_TASKMODAL);

    // A text folded to capitals, in OR mode with an account.
    script().onDialog(31, {DialogScript::setText(111, "mie"), DialogScript::check(11, true),
                           DialogScript::check(10, false), DialogScript::press(8)});
    send(206);
    EXPECT_EQ(window()->list->topIndex(), 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemCommandsTest, ThePrintoutListsItemsWithTheirPaymentsAndTheTotal)
{
    // Written before the mode is opened and printed, so that both the PDF printer and the decimal
    // comma are in place. The amounts expected below depend on that comma.
    pc->writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=" + pdfPrinterEntry() +
                                               "\r\n[intl]\r\nsDecimal=,\r\nsDate=.\r\nsCurrency=EUR\r\n");
    printOptions().copies = 1;
    writeOpenItems({{"10.03.2024", "Rechnung", "100", {"30", "20"}}, {"12.03.2024", "Porto", "10", {"10"}}});
    openMode();
    send(200);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(processState().busy, 0);
    // The name of the PDF is not known here, so the directory is listed; exactly one file also
    // proves that a single copy was printed.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pc->host("c/pdf")))
        files.push_back(entry.path().string());
    ASSERT_EQ(files.size(), 1u);
    const PrintedPdf pdf(files[0]);
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages().size(), 1u);
    const PdfPage& page = pdf.pages()[0];
    // Puts a printed line together again: words whose top differs by less than 0.5 from that of
    // the given word, sorted from left to right because their order in the PDF need not be the
    // reading order. A word that is not found gives an empty list, which fails the comparison
    // instead of following a null pointer.
    auto lineOf = [&page](const std::string& first) {
        std::vector<const PdfWord*> line;
        const PdfWord* start = page.find(first);
        if (start == nullptr)
            return std::vector<std::string>{};
        for (const PdfWord& w : page.words)
            if (std::abs(w.top - start->top) < 0.5)
                line.push_back(&w);
        std::sort(line.begin(), line.end(), [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
        std::vector<std::string> texts;
        for (const PdfWord* w : line)
            texts.push_back(w->text);
        return texts;
    };
    // 30 + 20 = 50 paid of 100 leaves 50. "Porto" is paid in full and adds 0, so the total below
    // is 50 too.
    EXPECT_EQ(lineOf("Rechnung"), (std::vector<std::string>{"10.03.2024", "Rechnung", "100,00", "50,00", "50,00"}));
    EXPECT_EQ(lineOf("Porto"), (std::vector<std::string>{"12.03.2024", "Porto", "10,00", "10,00", "0,00"}));
    EXPECT_EQ(lineOf("Summe"), (std::vector<std::string>{"Summe", "der", "offenen", "Forderungen:", "50,00"}));
    EXPECT_NE(page.find("Offene"), nullptr);
    EXPECT_EQ(page.find("Teilzahlung") != nullptr, true); // the heading only
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
