// Command 3 on the real frame: dialog 5 with its months, the refusal of a
// wrong order, no default printer, and the cash book printed to the PDF
// printer and read back: title, carry-forward, a voucher line, the totals,
// red expenses, one job per page and per copy.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include "support/PrintedPdf.h"
#include "support/PrivateCups.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace ldg::test {

using plat::DialogScript;

namespace {

// The box texts are compared byte for byte in a single-byte code page, where \xF6 is the o with
// umlaut. Words read back from a PDF further down are UTF-8 instead, so the same letter needs two
// bytes there.
constexpr const char* kWrongOrder =
    "Ausdruck nicht m\xF6glich!\nLassen Sie den Jahrgang erst richtig sortieren.\n"
    "(Programmteil 'Belege sortieren', nach Datum, aufsteigend)";
constexpr const char* kNoPrinter =
    "Fehler beim drucken!\nKann den Standarddrucker nicht ermitteln!\n"
    "Bitte richten Sie in der Windows-Systemsteuerung den Standarddrucker ein.";

// Sets the state in which command 3 prints: a default printer that writes PDF files, and the order
// date ascending. A test that wants a refusal changes one of these after SetUp.
class PrintCommandTest : public YearFilesTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because writeWinIni writes through pc, which belongs to the
        // base fixture.
        YearFilesTest::SetUp();
        writeWinIni(true);
        // Sort kind 0 is the date and 1 means ascending. The refusal test below tries pairs that
        // miss this in one value.
        programSettings().sortKind = 0;
        programSettings().sortAscending = 1;
    }

    // Replaces the whole win.ini, so a test may call it again after SetUp. With false just the
    // device line is left out and the [intl] settings stay, so the missing default printer is the
    // sole difference.
    void writeWinIni(bool printer)
    {
        pc->writeHostFile("c/windows/win.ini",
                          std::string("[windows]\r\n") + (printer ? "device=" + pdfPrinterEntry() + "\r\n" : "") +
                              "[intl]\r\nsDecimal=,\r\nsDate=.\r\nsCurrency=EUR\r\n");
    }

    // Command 3 with month `index` chosen in dialog 5.
    void printMonth(int index)
    {
        // The answers are queued before the command, because the dialog opens and closes inside
        // command(3). The index counts from 0, so 1 is February. Control 8482 is the month list
        // and button 1 is OK.
        script().onDialog(5, {DialogScript::selectIndex(8482, index), DialogScript::press(1)});
        command(3);
    }

    // Gives the bare file names, or an empty list while the folder does not exist. It must not be
    // called where c/pdf is a plain file, since directory_iterator throws there.
    std::vector<std::string> pdfFiles() const
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(pc->host("c/pdf")))
            for (const auto& entry : std::filesystem::directory_iterator(pc->host("c/pdf")))
                names.push_back(entry.path().filename().string());
        // A directory is read in no fixed order, so the names are sorted to make comparisons with
        // a fixed list possible.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string pdf(const std::string& stem) const { return pc->host("c/pdf/" + stem + ".pdf"); }
};

// A message for the frame that notes, each time it arrives, how many pages
// were out by then, and comes again while the print command runs.
constexpr plat::MsgId kProbe = plat::WM_USER + 77;
// A window procedure is a plain function and cannot capture, so the test hands it the old
// procedure, the page counter and the result list through these globals. All three must be set or
// cleared before the probe is posted.
plat::WindowProc g_frameProc = nullptr;
std::function<std::size_t()> g_pagesOut;
std::vector<std::size_t> g_pagesSeen;
plat::MsgResult probeProc(plat::Hwnd hwnd, plat::MsgId message, plat::WParam wParam, plat::LParam lParam)
{
    // Everything but the probe goes to the frame's own procedure, so the frame keeps working while
    // it is watched.
    if (message != kProbe)
        return plat::callWindowProc(g_frameProc, hwnd, message, wParam, lParam);
    // The busy flag is up while the command runs. Once it is down the probe is not posted again,
    // so the message queue can run empty.
    if (processState().busy != 0) {
        g_pagesSeen.push_back(g_pagesOut());
        // The limit ends the reposting even if the command waits for an empty queue, which a
        // message that keeps renewing itself would prevent. Arrivals while the dialog is still
        // open count towards the 1000 too.
        if (g_pagesSeen.size() < 1000)
            plat::postMessage(hwnd, kProbe, 0, 0);
    }
    return 0;
}

std::vector<std::string> wordsOf(const PdfPage& page)
{
    std::vector<std::string> words;
    for (const PdfWord& w : page.words)
        words.push_back(w.text);
    return words;
}

// The words at the height `top`, left to right.
std::vector<std::string> lineAt(const PdfPage& page, double top)
{
    std::vector<const PdfWord*> line;
    // Heights are in millimetres. Half a millimetre absorbs rounding between words of one line and
    // is far less than the distance to the next line.
    for (const PdfWord& w : page.words)
        if (std::abs(w.top - top) < 0.5)
            line.push_back(&w);
    // The order of the words in the PDF need not follow the columns, so the left edge decides. The
    // pointers refer into page.words, which must outlive this call.
    std::sort(line.begin(), line.end(), [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
    std::vector<std::string> texts;
    for (const PdfWord* w : line)
        texts.push_back(w->text);
    return texts;
}

// The line of the first word `first`.
std::vector<std::string> lineOf(const PdfPage& page, const std::string& first)
{
    const PdfWord* start = page.find(first);
    // A missing word gives an empty list, so the comparison in the test fails with a readable
    // difference instead of following a null pointer.
    return start != nullptr ? lineAt(page, start->top) : std::vector<std::string>{};
}

} // namespace

TEST_F(PrintCommandTest, DialogListsTheMonthsFromJanuaryAndKeepsTheBusyFlagWhileOpen)
{
    writeYearOf(2024, 3);
    openYear(2024);
    int count = 0;
    int selected = -1;
    std::string first;
    std::string last;
    int busy = 0;
    // The step runs while dialog 5 is open and copies what it sees into locals. They are checked
    // after the command has returned, when the dialog window no longer exists.
    script().onDialog(5, {[&](plat::Hwnd dlg) {
                              count = static_cast<int>(plat::sendDlgItemMessage(dlg, 8482, plat::CB_GETCOUNT, 0, 0));
                              selected = static_cast<int>(plat::sendDlgItemMessage(dlg, 8482, plat::CB_GETCURSEL, 0, 0));
                              char text[32] = {};
                              plat::sendDlgItemMessage(dlg, 8482, plat::CB_GETLBTEXT, 0, reinterpret_cast<plat::LParam>(text));
                              first = text;
                              // Index 11 is the last of twelve months. The buffer is used again,
                              // as the message writes a terminated text over the old one.
                              plat::sendDlgItemMessage(dlg, 8482, plat::CB_GETLBTEXT, 11, reinterpret_cast<plat::LParam>(text));
                              last = text;
                              busy = processState().busy;
                          },
                          DialogScript::press(2)});
    command(3);
    // Dialog 11 was opened on the way to the open year, and 5 is the one of the command.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 5}));
    EXPECT_EQ(count, 12);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(first, "Januar");
    EXPECT_EQ(last, "Dezember");
    // The flag is up while the dialog waits and down after Cancel, so leaving by button 2 has to
    // clear it as well.
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(pdfFiles().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(PrintCommandTest, WithoutAnOpenYearNothingHappens)
{
    // No dialog 5 and no message box: without a year the command returns before it asks for a
    // month.
    command(3);
    EXPECT_TRUE(script().openedDialogs().empty());
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(PrintCommandTest, AnyOrderButDateAscendingIsRefusedWith203)
{
    writeYearOf(2024, 3);
    openYear(2024);
    // Each pair breaks one half of the condition. {0, 0} has the right key but runs downwards,
    // while {1, 1} and {2, 1} run upwards by another key.
    const std::pair<int, int> orders[] = {{0, 0}, {1, 1}, {2, 1}};
    for (auto [kind, ascending] : orders) {
        programSettings().sortKind = static_cast<int16_t>(kind);
        programSettings().sortAscending = static_cast<int16_t>(ascending);
        // The answer has to wait in the script before the command starts, one for each round.
        script().answerMessageBox(plat::IDOK);
        printMonth(0);
    }
    EXPECT_EQ(boxTexts(), std::vector<std::string>(3, kWrongOrder));
    EXPECT_TRUE(pdfFiles().empty());
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(PrintCommandTest, WithoutADefaultPrinterSays45)
{
    // Takes away the device line that SetUp wrote. The order stays date ascending, so the printer
    // is the one thing that can stop the command.
    writeWinIni(false);
    writeYearOf(2024, 3);
    openYear(2024);
    script().answerMessageBox(plat::IDOK);
    printMonth(0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoPrinter});
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(PrintCommandTest, ARefusedJobSays40AndEndsThatCopy)
{
    // The literal is split after each \xFC because a hex escape takes in all hex digits that
    // follow. Joined to "berpr", it would swallow the b and the e.
    constexpr const char* kRefused = "Problem bei der Druckerausgabe!\nBitte \xFC" "berpr\xFC" "fen Sie Ihren Drucker.";
    // The PDF printer cannot make its folder where a file lies.
    std::filesystem::remove_all(pc->host("c/pdf"));
    pc->writeHostFile("c/pdf", "x");
    writeYearOf(2024, 3);
    openYear(2024);
    printOptions().copies = 2;
    // Three vouchers fit on one page, so two copies are two jobs. A failed job ends its own copy
    // and the next copy is still tried, which brings up the message twice.
    script().answerMessageBox(plat::IDOK);
    script().answerMessageBox(plat::IDOK);
    printMonth(0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>(2, kRefused));
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

// A system queue that refuses jobs (cupsreject) on a private CUPS scheduler:
// message 40, and the service got no job of the printout.
TEST_F(PrintCommandTest, AQueueRefusingJobsSays40AndNothingIsPrinted)
{
    constexpr const char* kRefused = "Problem bei der Druckerausgabe!\nBitte \xFC" "berpr\xFC" "fen Sie Ihren Drucker.";
    PrivateCups cups;
    // A machine without CUPS skips the test, but a scheduler that is installed and does not start
    // is a failure.
    if (!cups.installed())
        GTEST_SKIP() << "NOTE: no CUPS on this machine, refused queue untested: " << cups.whyNot();
    ASSERT_TRUE(cups.running()) << cups.whyNot();
    ASSERT_TRUE(cups.addQueue("Kasse"));
    ASSERT_TRUE(cups.refuseJobs("Kasse"));
    // Written by hand, since writeWinIni knows just the PDF printer. The queue must have the same
    // name here as in addQueue.
    pc->writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=Kasse,CUPS,\r\n[intl]\r\nsDecimal=,\r\nsDate=.\r\n");
    writeYearOf(2024, 3);
    openYear(2024);
    script().answerMessageBox(plat::IDOK);
    printMonth(0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kRefused});
    EXPECT_TRUE(cups.jobs("Kasse").empty());
    EXPECT_TRUE(pdfFiles().empty());
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());

    // Accepting again, the same command reaches the queue, one job per page.
    ASSERT_TRUE(cups.acceptJobs("Kasse"));
    printMonth(0);
    // The count covers the whole test, so 1 is still the earlier refusal and the second run has
    // shown no message.
    EXPECT_EQ(boxTexts().size(), 1u);
    const auto jobs = cups.jobs("Kasse");
    ASSERT_EQ(jobs.size(), 1u);
    // The job title is the same text that the PDF printer uses as its file name.
    EXPECT_EQ(jobs[0].title, "Kassenbuch Januar 2024, Seite 1");
}

TEST_F(PrintCommandTest, PrintsTheMonthWithCarryForwardLinesAndTotals)
{
    // The first amount is income, the second expense. January's 100,00 becomes the carry-forward
    // for February. Then 100,00 + 25,50 = 125,50 and 125,50 - 10,00 = 115,50 are the balances of
    // its two lines.
    writeYear(2024, {{"05.01.2024", "1", 100.0f, 0.0f, 1},
                     {"02.02.2024", "2", 25.5f, 0.0f, 2},
                     {"03.02.2024", "3", 0.0f, 10.0f, 2},
                     {"01.03.2024", "4", 7.0f, 0.0f, 3}});
    openYear(2024);
    programSettings().expensesInRed = 1;
    printMonth(1);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
    ASSERT_EQ(pdfFiles(), std::vector<std::string>{"Kassenbuch Februar 2024, Seite 1.pdf"});
    const PrintedPdf printed(pdf("Kassenbuch Februar 2024, Seite 1"));
    ASSERT_TRUE(printed.ok());
    ASSERT_EQ(printed.pages().size(), 1u);
    const PdfPage& page = printed.pages()[0];

    // The label stands alone at its height. Its amount of 100,00 is found on the heading line, to
    // the right of the page number.
    EXPECT_EQ(lineOf(page, "\xC3\x9C" "bertrag"), std::vector<std::string>{"\xC3\x9C" "bertrag"});
    EXPECT_EQ(lineOf(page, "Kassenbuch"),
              (std::vector<std::string>{"Kassenbuch", "Februar", "2024,", "Seite", "1", "100,00"}));
    EXPECT_EQ(lineOf(page, "Datum"), (std::vector<std::string>{"Datum", "Beleg", "Buchungstext", "USt%",
                                                                "Einnahme", "Ausgabe", "Bestand"}));
    // An amount of zero and an empty tax rate print no word, so a line has five words although the
    // table has seven columns.
    EXPECT_EQ(lineOf(page, "02.02"), (std::vector<std::string>{"02.02", "2", "Beleg", "25,50", "125,50"}));
    EXPECT_EQ(lineOf(page, "03.02"), (std::vector<std::string>{"03.02", "3", "Beleg", "10,00", "115,50"}));
    // The foot: the income side with the carry-forward, the expenses, the balance.
    const PdfWord* expense = nullptr;
    const PdfWord* foot = nullptr;
    // Both amounts occur twice: 10,00 in the voucher line and in the foot, 125,50 as a running
    // balance and in the foot. So the topmost 10,00 is the voucher's expense and the lowest 125,50
    // belongs to the foot.
    for (const PdfWord& w : page.words) {
        if (w.text == "10,00" && (expense == nullptr || w.top < expense->top))
            expense = &w;
        if (w.text == "125,50" && (foot == nullptr || w.top > foot->top))
            foot = &w;
    }
    ASSERT_NE(expense, nullptr);
    ASSERT_NE(foot, nullptr);
    EXPECT_GT(foot->top, expense->top);
    // The income side is 100,00 + 25,50 = 125,50, the expenses are 10,00, and the difference
    // 115,50 matches the balance of the last line.
    EXPECT_EQ(lineAt(page, foot->top), (std::vector<std::string>{"125,50", "10,00", "115,50"}));
    EXPECT_EQ(page.find("01.03"), nullptr);   // March stays out

    // The expense in red, nothing else.
    const QImage image = PrintedPdf::render(pdf("Kassenbuch Februar 2024, Seite 1"), 0, 100);
    ASSERT_FALSE(image.isNull());
    // Counts clearly red pixels in a band of the page. The picture has 100 pixels per inch, so
    // millimetres become rows by 100 / 25.4: a height of 50.8 mm is row 200.
    auto redIn = [&](double topMm, double bottomMm) {
        int red = 0;
        for (int y = static_cast<int>(topMm * 100 / 25.4); y <= static_cast<int>(bottomMm * 100 / 25.4); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        return red;
    };
    EXPECT_GT(redIn(expense->top, expense->bottom), 0);
    // The bands above and below keep 1 mm away from the expense, so pixels at its rounded edge do
    // not count. The lower band includes the foot, whose expense total must therefore not be red.
    // It stops 1 mm before the page ends to stay inside the picture.
    EXPECT_EQ(redIn(0, expense->top - 1), 0);
    EXPECT_EQ(redIn(expense->bottom + 1, page.heightMm - 1), 0);
}

TEST_F(PrintCommandTest, MessagesAreDispatchedBetweenThePages)
{
    writeYearOf(2024, 28);
    openYear(2024);
    // This font and length spread 28 vouchers over two pages, and two copies make that four jobs.
    printOptions().fontSize = 10;
    printOptions().printableLength = 12.0f;
    printOptions().copies = 2;
    g_pagesOut = [this] { return pdfFiles().size(); };
    g_pagesSeen.clear();
    g_frameProc = plat::setWindowProc(frameWindow(), &probeProc);
    // The probe is posted from within the dialog because the busy flag is already up there. Posted
    // before the command, it could arrive with the flag down and would not be repeated.
    script().onDialog(5, {DialogScript::selectIndex(8482, 0),
                          [this](plat::Hwnd) { plat::postMessage(frameWindow(), kProbe, 0, 0); },
                          DialogScript::press(1)});
    command(3);
    // The frame gets its own procedure back before the test ends, as the probe calls a counter
    // that captured this test object.
    plat::setWindowProc(frameWindow(), g_frameProc);
    EXPECT_EQ(pdfFiles().size(), 4u);
    // Seen while some pages were out and others were still to come.
    EXPECT_TRUE(std::any_of(g_pagesSeen.begin(), g_pagesSeen.end(), [](std::size_t n) { return n > 0 && n < 4; }));
}

TEST_F(PrintCommandTest, AMonthOfTwoPagesIsTwoJobsForEachCopy)
{
    writeYearOf(2024, 28);
    openYear(2024);
    // About two dozen body lines a page: 28 January vouchers need two pages.
    printOptions().fontSize = 10;
    printOptions().printableLength = 12.0f;
    printOptions().copies = 2;
    printMonth(0);
    EXPECT_TRUE(boxTexts().empty());
    // The second copy has the same titles, so its files get " (2)". A blank sorts before a dot,
    // which puts the second copy ahead of the first in the list.
    EXPECT_EQ(pdfFiles(), (std::vector<std::string>{
                              "Kassenbuch Januar 2024, Seite 1 (2).pdf", "Kassenbuch Januar 2024, Seite 1.pdf",
                              "Kassenbuch Januar 2024, Seite 2 (2).pdf", "Kassenbuch Januar 2024, Seite 2.pdf"}));
    const PrintedPdf first(pdf("Kassenbuch Januar 2024, Seite 1"));
    const PrintedPdf second(pdf("Kassenbuch Januar 2024, Seite 2"));
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    ASSERT_EQ(first.pages().size(), 1u);
    ASSERT_EQ(second.pages().size(), 1u);
    EXPECT_EQ(lineOf(first.pages()[0], "Weiter"), (std::vector<std::string>{"Weiter", "auf", "Seite", "2"}));
    EXPECT_EQ(second.pages()[0].find("Weiter"), nullptr);
    // Page 2 carries page 1's balance forward and ends with the month's totals.
    const PdfPage& p1 = first.pages()[0];
    const PdfPage& p2 = second.pages()[0];
    int lines1 = 0;
    // Counts the voucher lines on page 1 by their January dates. "07.01" fits, with five
    // characters, a dot in the middle and the month 01, while "10,00" fails at the comma.
    for (const PdfWord& w : p1.words)
        lines1 += w.text.size() == 5 && w.text[2] == '.' && w.text.substr(3) == "01" ? 1 : 0;
    ASSERT_GT(lines1, 0);
    ASSERT_LT(lines1, 28);
    // Each voucher brings 10,00, so with 20 lines on page 1 the carried amount is "200,00". The
    // checks above make sure that both pages have vouchers.
    const std::string carried = std::to_string(lines1 * 10) + ",00";
    EXPECT_EQ(lineOf(p2, "Kassenbuch").back(), carried);
    const std::vector<std::string> words2 = wordsOf(p2);
    // The year has no expenses, so income total and balance are both 28 x 10,00 and equal the
    // running balance of the last line.
    EXPECT_EQ(std::count(words2.begin(), words2.end(), "280,00"), 3);   // last line, income total, balance
    EXPECT_EQ(processState().busy, 0);
}

} // namespace ldg::test
