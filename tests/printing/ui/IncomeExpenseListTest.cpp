// Command 15 over an opened year: dialog 27, the list window with its
// caption and class, red amounts only with the option, message 2 without
// ldg.gr, the keys, and a printout of several pages read back from its PDFs.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "printing/ui/IncomeExpenseWindow.h"
#include "state/core/AccountFile.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include "support/PrintedPdf.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// The literal is split after each \xFC because the next letters, b and f, are hex digits and would
// otherwise be read as part of the escape.
constexpr const char* kReadError = "Lesefehler!\nBitte \xFC" "berpr\xFC" "fen Sie Ihre Festplatte.";

int redPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Black, grey and white have equal channels and cannot meet all three limits. The
            // margins leave room for the softened edges of red letters.
            n += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90 ? 1 : 0;
        }
    return n;
}

// The words at the height `top`, left to right.
std::vector<std::string> lineAt(const PdfPage& page, double top)
{
    // The pointers lead into page.words and are used only within this call; the result holds
    // copies of the texts.
    std::vector<const PdfWord*> line;
    // Heights are compared with a tolerance of half a unit, as words of one line need not have
    // exactly the same top.
    for (const PdfWord& w : page.words)
        if (std::abs(w.top - top) < 0.5)
            line.push_back(&w);
    // The order of the words in the page is not relied on; their left edge decides.
    std::sort(line.begin(), line.end(), [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
    std::vector<std::string> texts;
    for (const PdfWord* w : line)
        texts.push_back(w->text);
    return texts;
}

} // namespace

// Opens a small year with four vouchers on four accounts for each test. The tests then go the way
// a user does: a scripted dialog, a command, and a look at the window, the message boxes or the
// printed files.
class IncomeExpenseListTest : public YearFilesTest {
protected:
    // February: Bank +100, Bank 2 -30, Miete -500; March: Kasse +10.
    void SetUp() override
    {
        YearFilesTest::SetUp();
        // Date, number, income, expense and month. The account is not among the values, so it is
        // filled in after the year is open.
        writeYear(2024, {{"01.02.2024", "1", 100.0f, 0.0f, 2},
                         {"02.02.2024", "2", 0.0f, 30.0f, 2},
                         {"03.02.2024", "3", 0.0f, 500.0f, 2},
                         {"04.03.2024", "4", 10.0f, 0.0f, 3}});
        openYear(2024);
        const char* accounts[] = {"Bank", "Bank 2", "Miete", "Kasse"};
        int i = 0;
        // Accounts are matched to vouchers by position. The array has four names, so a fifth
        // voucher above needs a fifth name here, or the loop reads past the end.
        for (VoucherNode* n = year().vouchers().head(); n != nullptr; n = n->next, ++i)
            std::strcpy(n->voucher.account, accounts[i]);
        // The order in the file differs on purpose from that of the vouchers.
        ASSERT_TRUE(writeAccountFile(accountFilePath(), {"Miete", "Bank", "Kasse", "Bank 2"}));
        // These settings are global and a test below switches one on, so each test starts with
        // both off.
        programSettings().expensesInRed = 0;
        programSettings().showZeroAmounts = 0;
    }

    // Gives nullptr both when no child window is active and when the active one is of another
    // type; the tests use that to see whether a list was opened.
    TIncomeExpenseWindow* list() const { return dynamic_cast<TIncomeExpenseWindow*>(app->frame()->activeChild()); }

    void openList(int period)
    {
        // The answer has to be registered first, because the dialog runs inside the command.
        // Button 1 confirms, and 102 is the box with the periods.
        script().onDialog(27, {DialogScript::selectIndex(102, period), DialogScript::press(1)});
        command(15);
    }

    std::vector<std::string> pdfFiles() const
    {
        std::vector<std::string> names;
        // The folder need not exist before something is printed; the result is then empty.
        if (std::filesystem::exists(pc->host("c/pdf")))
            for (const auto& entry : std::filesystem::directory_iterator(pc->host("c/pdf")))
                names.push_back(entry.path().string());
        // A directory is read in no fixed order. The printout test takes the first two names as
        // pages 1 and 2, so it depends on this sort.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(IncomeExpenseListTest, TheWindowOfFebruaryAndItsRedExpensesOnlyWithTheOption)
{
    std::vector<std::string> periods;
    // The first step reads the periods while the dialog is up, and button 2 then cancels it. The
    // lambda fills periods by reference during the command below.
    script().onDialog(27, {[&](plat::Hwnd dlg) {
                               const auto n = plat::sendDlgItemMessage(dlg, 102, plat::CB_GETCOUNT, 0, 0);
                               for (plat::MsgResult i = 0; i < n; ++i) {
                                   // The message carries no buffer size, so every entry must fit
                                   // into 31 characters and the terminator.
                                   char text[32] = {};
                                   plat::sendDlgItemMessage(dlg, 102, plat::CB_GETLBTEXT, static_cast<plat::WParam>(i),
                                                            reinterpret_cast<plat::LParam>(text));
                                   periods.emplace_back(text);
                               }
                           },
                           DialogScript::press(2)});
    command(15);
    // The fourth quarter at index 4 and February at 6 fit one entry, four quarters and twelve
    // months: 1 + 4 + 12 = 17. A month therefore stands at its number plus 4.
    ASSERT_EQ(periods.size(), 17u);
    EXPECT_EQ(periods[4], "4. Quartal");
    EXPECT_EQ(periods[6], "Februar");
    EXPECT_EQ(list(), nullptr);

    openList(6);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(plat::getWindowText(list()->hWindow), "Einnahmen/Ausgaben-Liste  - Februar 2024");
    EXPECT_EQ(plat::getClassName(list()->hWindow), "tsaldo");
    EXPECT_EQ(list()->fromMonth(), 2);
    EXPECT_EQ(list()->toMonth(), 2);
    // February has negative results, Bank 2 with -30 and Miete with -500, so the missing red is
    // due to the option and not to the amounts.
    EXPECT_EQ(redPixels(plat::grabClient(list()->hWindow)), 0);
    programSettings().expensesInRed = 1;
    // The setting changes behind the open window, so it must be told to repaint; painting has to
    // read the option afresh.
    plat::invalidateRect(list()->hWindow, nullptr, true);
    EXPECT_GT(redPixels(plat::grabClient(list()->hWindow)), 0);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(IncomeExpenseListTest, WithoutTheAccountFileMessage2AndTheKeysScroll)
{
    std::vector<std::string> names;
    for (int k = 1; k <= 80; ++k) {
        char name[16];
        // Two digits keep one name from being the prefix of another, as "Konto 1" would be of
        // "Konto 10".
        std::snprintf(name, sizeof name, "Konto %02d", k);
        names.emplace_back(name);
    }
    ASSERT_TRUE(writeAccountFile(accountFilePath(), names));
    openList(0);
    ASSERT_NE(list(), nullptr);
    ASSERT_NE(list()->scroller, nullptr);
    // 80 accounts scroll from 0 to 79, so End can bring the last line to the top.
    EXPECT_EQ(list()->scroller->yRange, 79);
    plat::sendMessage(list()->hWindow, plat::WM_KEYDOWN, plat::VK_END, 0);
    EXPECT_EQ(list()->scroller->yPos, 79);
    plat::sendMessage(list()->hWindow, plat::WM_KEYDOWN, plat::VK_UP, 0);
    EXPECT_EQ(list()->scroller->yPos, 78);
    plat::sendMessage(list()->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
    EXPECT_EQ(list()->scroller->yPos, 0);
    plat::sendMessage(list()->hWindow, plat::WM_KEYDOWN, plat::VK_DOWN, 0);
    EXPECT_EQ(list()->scroller->yPos, 1);
    // Handles paints still waiting from the keys while the account file is there, so they are kept
    // apart from the failing ones below.
    plat::runPending();

    std::filesystem::remove(pc->host("c/ldg/ldg.gr"));
    // One answer for one box: a second message would show up in the box texts or among the
    // unanswered ones.
    script().answerMessageBox(plat::IDOK);
    plat::invalidateRect(list()->hWindow, nullptr, true);
    plat::grabClient(list()->hWindow);
    // Once for a run of failing paints.
    plat::invalidateRect(list()->hWindow, nullptr, true);
    plat::grabClient(list()->hWindow);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kReadError});
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(IncomeExpenseListTest, APrintoutOfSeveralPagesReadBackFromItsPdfs)
{
    // Written before the list is opened and printed: it names the PDF printer and sets the decimal
    // comma that "70,00" below relies on.
    pc->writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=" + pdfPrinterEntry() +
                                               "\r\n[intl]\r\nsDecimal=,\r\nsDate=.\r\n");
    std::vector<std::string> names = {"Bank"};
    for (int k = 1; k <= 30; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "Konto %02d", k);
        names.emplace_back(name);
    }
    ASSERT_TRUE(writeAccountFile(accountFilePath(), names));
    // A short printable length, so that 31 account lines do not fit on one page.
    printOptions().printableLength = 10.0f;
    printOptions().copies = 1;
    openList(6);
    ASSERT_NE(list(), nullptr);
    command(3);
    const std::vector<std::string> files = pdfFiles();
    ASSERT_GE(files.size(), 2u);
    const PrintedPdf first(files[0]);
    ASSERT_EQ(first.pages().size(), 1u);
    const PdfPage& page = first.pages()[0];
    // Bank with the February vouchers of Bank and Bank 2.
    const PdfWord* bank = page.find("Bank");
    ASSERT_NE(bank, nullptr);
    // 100 - 30 = 70 from two vouchers, because "Bank" also collects those of "Bank 2".
    EXPECT_EQ(lineAt(page, bank->top), (std::vector<std::string>{"Bank", "70,00", "2", "Belege"}));
    // The accounts in file order below it, the page ending with the way on.
    const PdfWord* one = page.find("01");
    const PdfWord* two = page.find("02");
    const PdfWord* next = page.find("Weiter");
    ASSERT_TRUE(one != nullptr && two != nullptr && next != nullptr);
    EXPECT_LT(bank->top, one->top);
    EXPECT_LT(one->top, two->top);
    // There is no word for the amount: it is zero and zero amounts are off.
    EXPECT_EQ(lineAt(page, one->top), (std::vector<std::string>{"Konto", "01", "0", "Belege"}));
    // Tops grow down the page, so no word may stand lower than the line that points to the next
    // page.
    for (const PdfWord& w : page.words)
        EXPECT_LE(w.top, next->top);
    EXPECT_EQ(lineAt(page, next->top), (std::vector<std::string>{"Weiter", "auf", "Seite", "2"}));
    const PrintedPdf second(files[1]);
    ASSERT_EQ(second.pages().size(), 1u);
    // The word comes from the title, where the year is followed directly by ", Seite " and the
    // page number.
    EXPECT_NE(second.pages()[0].find("2024,"), nullptr);
    EXPECT_EQ(lineAt(second.pages()[0], second.pages()[0].find("Seite")->top).back(), "2");
    EXPECT_TRUE(boxTexts().empty());
    // The print request and the busy mark must both be cleared once printing is over.
    EXPECT_EQ(processState().printRequest, 0);
    EXPECT_EQ(processState().busy, 0);
}

} // namespace ldg::test
