// Command 77 on the frame: the file list of the data directory, the fields
// of the chosen table, the mapping by double-click or typing, OK adding the
// vouchers to the open year with their messages, Cancel and the wrong name
// that keeps the dialog open.
#include "../core/DbfBytes.h"
#include "support/YearFilesFixture.h"

#include "exchange/ui/ImportDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "year/core/YearData.h"

#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Runs the import dialog against a small dBase table that is built in memory and placed in the
// data directory. SetUp opens a year with one voucher, and each test queues its actions for dialog
// 7 before it sends the command. The actions run in order on the open dialog: choose the table,
// fill the mapping, then press OK or Cancel. The outcome is read from the voucher list, the
// modified flag and the message boxes. Since the year starts with one voucher, each expected count
// is one plus the rows imported.
const std::vector<FieldSpec> kFields = {{"DATUM", 'D', 8}, {"TEXT", 'C', 20}, {"BETRAG", 'N', 8, 2}};

// Builds one record of 37 bytes to match kFields: flag, 8 of date, 20 of text and 8 of amount. The
// text is cut or padded on the right, the amount padded on the left, so "12.50" gets three blanks
// in front. The date must have exactly eight characters and the amount at most eight, as neither
// is cut.
std::string row(char flag, const char* date, const char* text, const char* amount)
{
    std::string t = text;
    t.resize(20, ' ');
    std::string a = amount;
    return std::string(1, flag) + date + t + std::string(8 - a.size(), ' ') + a;
}

class ImportCommandTest : public YearFilesTest {
protected:
    void SetUp() override
    {
        YearFilesTest::SetUp();
        // The path is held statically and would otherwise carry over from the test before.
        TImportDialog::chosenPath().clear();
        writeYear(2024, {{"02.01.2024", "1", 100.0f, 0.0f, 1}});
        openYear(2024);
        ASSERT_NE(cashBook(), nullptr);
        // Three records, the middle one flagged with a star; a full import is therefore expected
        // to add two vouchers, not three.
        pc->writeHostFile("c/ldg/buch.dbf", dbfFile(kFields, {row(' ', "20240215", "Porto", "12.50"),
                                                              row('*', "20240216", "storniert", "1.00"),
                                                              row(' ', "20240301", "Papier", "3.10")}));
    }
    void send(unsigned command)
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
        plat::runPending();
    }
    // Selects the entry first, then sends the message a list box gives its dialog on a
    // double-click, with the notification code in the high word of lParam. The message alone would
    // not move the selection. List and prefix are captured by value because the action runs later,
    // inside send.
    static DialogScript::Action doubleClick(int list, const std::string& prefix)
    {
        return [list, prefix](plat::Hwnd dlg) {
            DialogScript::selectString(list, prefix)(dlg);
            plat::sendMessage(dlg, plat::WM_COMMAND, static_cast<plat::WParam>(list),
                              plat::makeLong(0, plat::LBN_DBLCLK));
        };
    }
    // Six characters are enough to tell the vouchers apart, and they show the padding too: "Porto"
    // comes back as "Porto " with a blank.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const VoucherNode* n = year().vouchers().head(); n; n = n->next)
            out.emplace_back(std::string(n->voucher.bookingText).substr(0, 6));
        return out;
    }
};

} // namespace

TEST_F(ImportCommandTest, ChoosingMappingAndImporting)
{
    std::vector<std::string> fields;
    std::vector<std::string> mapping;
    // The first action picks the table, which fills list 2838 with its fields; the later ones
    // depend on that. The three double-clicks land in 106, 107 and 108, and 110 is typed in lower
    // case to show that case does not matter.
    script().onDialog(7, {doubleClick(2837, "buch.dbf"),
                          [&](plat::Hwnd dlg) { fields = plat::listBoxTexts(plat::getDlgItem(dlg, 2838)); },
                          // Double-clicks fill the first empty mapping fields in turn.
                          doubleClick(2838, "DATUM"), doubleClick(2838, "DATUM"), doubleClick(2838, "TEXT"),
                          DialogScript::setText(110, "betrag"),
                          [&](plat::Hwnd dlg) {
                              // The seven mapping fields have consecutive ids, so entry i of the
                              // result belongs to id 106 + i.
                              for (int id = 106; id <= 112; ++id)
                                  mapping.push_back(plat::getDlgItemText(dlg, id));
                          },
                          DialogScript::press(1)});
    send(77);
    EXPECT_EQ(fields, (std::vector<std::string>{"DATUM", "TEXT", "BETRAG"}));
    EXPECT_EQ(mapping, (std::vector<std::string>{"DATUM", "DATUM", "TEXT", "", "betrag", "", ""}));
    // The newest voucher is at the head, so the rows appear in reverse order of the table, and the
    // starred row is missing.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Papier", "Porto ", "Beleg "}));
    const Voucher& papier = year().vouchers().head()->voucher;
    EXPECT_STREQ(papier.bookingDate, "01.03.2024");
    // Voucher 1 was there before, Porto became 2 and Papier 3: the starred row uses up no number.
    // Numbers are right-aligned to five places.
    EXPECT_STREQ(papier.voucherNumber, "    3");
    // The amount arrives as an expense because BETRAG was typed into field 110.
    EXPECT_EQ(papier.expense, 3.1f);
    EXPECT_EQ(papier.month, 3);
    EXPECT_TRUE(year().isModified());
    EXPECT_EQ(TImportDialog::chosenPath(), "c:\\ldg\\buch.dbf");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ImportCommandTest, AWrongNameKeepsTheDialogOpenAndResetEmptiesTheMapping)
{
    std::vector<std::string> afterReset;
    // PREIS is not a field of the table, so the first OK brings the message and leaves the dialog
    // open for the rest of the actions. Button 105 then clears all seven fields, and the second OK
    // runs with BETRAG alone.
    script().onDialog(7, {doubleClick(2837, "buch.dbf"), DialogScript::setText(106, "DATUM"),
                          DialogScript::setText(109, "PREIS"), DialogScript::press(1),
                          DialogScript::press(105),
                          [&](plat::Hwnd dlg) {
                              for (int id = 106; id <= 112; ++id)
                                  afterReset.push_back(plat::getDlgItemText(dlg, id));
                          },
                          DialogScript::setText(109, "BETRAG"), DialogScript::press(1)});
    script().answerMessageBox(1);
    send(77);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Illegaler Feldname in den Importfeldern!"}));
    EXPECT_EQ(afterReset, std::vector<std::string>(7, ""));
    // One voucher from SetUp and two from the table: the refused OK added nothing, and a mapping
    // without a date is enough to import.
    EXPECT_EQ(year().vouchers().voucherCount(), 3);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ImportCommandTest, ATableThatCannotBeReadIsReported)
{
    pc->writeHostFile("c/ldg/kaputt.dbf", "\x30 kein dBase III");
    // OK is not pressed here, so the message comes from choosing the table; the dialog remains and
    // is left with Cancel.
    script().onDialog(7, {doubleClick(2837, "kaputt.dbf"), DialogScript::press(2)});
    script().answerMessageBox(1);
    send(77);
    ASSERT_EQ(boxTexts().size(), 1u);
    // The first 34 characters are exactly this sentence; what the box says after it is left open.
    EXPECT_EQ(boxTexts()[0].substr(0, 34), "Fehler beim importieren der Daten!");
    EXPECT_EQ(year().vouchers().voucherCount(), 1);
    EXPECT_FALSE(year().isModified());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ImportCommandTest, AStopSaysWhereAndKeepsWhatCameBefore)
{
    std::string bytes = dbfFile(kFields, {row(' ', "20240215", "Porto", "12.50"), row(' ', "20240301", "Papier", "3.10")});
    // Six bytes are cut off the end. That is less than the eight of the last amount, so the file
    // ends inside BETRAG of the second record while the fields before it are still whole.
    bytes.resize(bytes.size() - 1 - 5);
    pc->writeHostFile("c/ldg/buch.dbf", bytes);
    script().onDialog(7, {doubleClick(2837, "buch.dbf"), DialogScript::setText(106, "datum"),
                          DialogScript::setText(110, "betrag"), DialogScript::press(1)});
    script().answerMessageBox(1);
    send(77);
    ASSERT_EQ(boxTexts().size(), 1u);
    const std::string text = boxTexts()[0];
    EXPECT_EQ(text.substr(0, 34), "Fehler beim importieren der Daten!");
    // Records are counted from 1 in the message. The first one was complete, hence one voucher
    // reported as added.
    EXPECT_NE(text.find("Der Import wurde bei Datensatz 2 (Feld BETRAG) abgebrochen.\n1 Belege wurden bis dahin "),
              std::string::npos)
        << text;
    // The voucher added before the stop is not taken back, which also leaves the year modified.
    EXPECT_EQ(year().vouchers().voucherCount(), 2);
    EXPECT_TRUE(year().isModified());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ImportCommandTest, ANegativeBalanceIsAWarning)
{
    // The year holds an income of 100.00, so an expense of 512.50 takes the balance to -412.50.
    // The table from SetUp stays well above zero, at 100.00 - 12.50 - 3.10 = 84.40, and gives no
    // warning.
    pc->writeHostFile("c/ldg/buch.dbf", dbfFile(kFields, {row(' ', "20240215", "Porto", "512.50")}));
    script().onDialog(7, {doubleClick(2837, "buch.dbf"), DialogScript::setText(110, "BETRAG"), DialogScript::press(1)});
    script().answerMessageBox(1);
    send(77);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "Achtung!\nDer Kassenbestand ist negativ!\nBitte sofort Einnahme-Buchung vornehmen!"}));
    // The box only warns: the voucher is in the list all the same.
    EXPECT_EQ(year().vouchers().voucherCount(), 2);
}

TEST_F(ImportCommandTest, CancelAndEmptyMappingImportNothing)
{
    // Each opening of dialog 7 takes the next script. The first has a usable mapping but is
    // cancelled, the second presses OK with all mapping fields empty.
    script().onDialog(7, {doubleClick(2837, "buch.dbf"), DialogScript::setText(106, "DATUM"), DialogScript::press(2)});
    script().onDialog(7, {doubleClick(2837, "buch.dbf"), DialogScript::press(1)});
    send(77);
    send(77);
    EXPECT_EQ(year().vouchers().voucherCount(), 1);
    EXPECT_FALSE(year().isModified());
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
