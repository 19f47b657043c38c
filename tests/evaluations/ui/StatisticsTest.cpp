// Command 6 over an opened year: dialog 17's account checks and their
// messages in order, the chart window with its own numbers, bar lengths and
// colours measured on its painted pixels, "Grafik ändern..." and a chart
// printed to the PDF printer.
#include "support/YearFilesFixture.h"

#include "evaluations/ui/ChartWindow.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/AccountFile.h"
#include "year/core/YearData.h"

#include "support/PrintedPdf.h"

#include <QImage>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Drives the account selection of dialog 17 and checks the chart windows that come of it by their
// data, their captions and their painted pixels. SetUp books six vouchers and writes the account
// list; a test then queues its dialog actions and message-box answers, issues command 6, and reads
// the active child window through chart(). Queuing comes first because the dialogs and boxes run
// inside the command. Pictures are measured by finding the rows that hold the chart colour and
// taking each bar's extent on its middle row.
constexpr const char* kTooFew =
    "Bitte markieren Sie mindestens 3 Konten (bei Balken- und Torten-Grafik) oder 1 Konto bei Linien-Grafik!";
constexpr const char* kTooMany = "Zu viele Konten selektiert!\nMaximal 24 Konten bei Balken-Grafik.";
constexpr const char* kOnlyOne = "Bei Liniengrafik darf nur ein Konto selektiert sein!";

// Applies one selection per index to list 99 within a single step of the script; the list takes
// several selections, so they add up. The indexes are copied because the action runs after this
// call has returned.
DialogScript::Action selectAccounts(std::vector<int> indexes)
{
    return [indexes](plat::Hwnd dlg) {
        for (int i : indexes)
            DialogScript::selectIndex(99, i)(dlg);
    };
}

// Both ends are included: range(4, 33) yields the 30 indexes of Konto 01 to Konto 30.
std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// The extent of one bar in image pixels, ends included. left and right stay -1 when the middle row
// shows no pixel of the colour.
struct Bar {
    int left = -1;     // first pixel of the chart colour
    int right = -1;    // last painted pixel of the row
    int top = 0;
    int bottom = 0;
};

bool isColour(QRgb p, int r, int g, int b) { return qRed(p) == r && qGreen(p) == g && qBlue(p) == b; }
bool isWhite(QRgb p) { return isColour(p, 255, 255, 255); }

// The bars of colour (r, g, b), top to bottom, measured on their middle row.
std::vector<Bar> barsOf(const QImage& image, int r, int g, int b)
{
    // The first pass groups rows: adjoining rows with at least one pixel of the colour form one
    // bar, so two bars need a row without the colour between them to be told apart.
    std::vector<Bar> bars;
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        bool coloured = false;
        for (int x = 0; x < image.width() && !coloured; ++x)
            coloured = isColour(image.pixel(x, y), r, g, b);
        if (coloured && !inside)
            bars.push_back(Bar{-1, -1, y, y});
        if (coloured)
            bars.back().bottom = y;
        inside = coloured;
    }
    for (Bar& bar : bars) {
        const int y = (bar.top + bar.bottom) / 2;
        for (int x = 0; x < image.width(); ++x) {
            if (bar.left < 0 && isColour(image.pixel(x, y), r, g, b))
                bar.left = x;
            // Once the colour has begun, any pixel that is not white moves the right end, so an
            // outline or shadow beyond the fill counts as part of the bar.
            if (bar.left >= 0 && !isWhite(image.pixel(x, y)))
                bar.right = x;
        }
    }
    return bars;
}

// Counts pixels that are clearly red, by thresholds rather than one exact value. x1 is excluded
// and y1 included, so a bar's left can be passed as x1 without counting the bar itself.
int redPixels(const QImage& image, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = std::max(y0, 0); y <= y1 && y < image.height(); ++y)
        for (int x = std::max(x0, 0); x < x1 && x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90 ? 1 : 0;
        }
    return n;
}

} // namespace

class StatisticsTest : public YearFilesTest {
protected:
    // Aaa +100, Bbb -300, Ccc +50 in March; Bbb 2 -20 in May; a cancelled
    // Ccc voucher. The accounts list 30 more "Konto NN".
    void SetUp() override
    {
        YearFilesTest::SetUp();
        writeYear(2024, {{"01.03.2024", "1", 100.0f, 0.0f, 3},
                         {"02.03.2024", "2", 400.0f, 0.0f, 3},
                         {"03.03.2024", "3", 0.0f, 300.0f, 3},
                         {"04.03.2024", "4", 50.0f, 0.0f, 3},
                         {"05.05.2024", "5", 0.0f, 20.0f, 5},
                         {"06.05.2024", "6", 0.0f, 70.0f, 5}});
        openYear(2024);
        const char* accounts[] = {"Aaa", "Kasse", "Bbb", "Ccc", "Bbb 2", "Ccc"};
        int i = 0;
        // accounts holds one name for each of the six vouchers, in list order, so the two must
        // stay the same length.
        for (VoucherNode* n = year().vouchers().head(); n != nullptr; n = n->next, ++i)
            std::strcpy(n->voucher.account, accounts[i]);
        // The sixth voucher, Ccc with 70 of expense; were it counted, Ccc would come to -20 for
        // the year instead of 50.
        year().vouchers().at(5)->voucher.cancelled = 1;
        // Written unsorted, whereas the dialog lists the names in order and adds Alles; the
        // indexes in the tests are those of the dialog's list.
        std::vector<std::string> names = {"Ccc", "Bbb", "Aaa"};
        for (int k = 1; k <= 30; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "Konto %02d", k);
            names.emplace_back(name);
        }
        ASSERT_TRUE(writeAccountFile(accountFilePath(), names));
    }

    // Null when no child is active or the active one is another kind of window, which is how the
    // tests tell that no chart was made.
    TChartWindow* chart() const { return dynamic_cast<TChartWindow*>(app->frame()->activeChild()); }
    std::vector<std::string> boxes() const { return boxTexts(); }

    // The list reads Aaa, Alles, Bbb, Ccc, Konto 01 ... Konto 30.
    void barChartOfAaaBbbCcc(int colour = 0)
    {
        script().onDialog(17, {DialogScript::selectIndex(1632, colour), DialogScript::setText(109, "Titel"),
                               selectAccounts({0, 2, 3}), DialogScript::press(1)});
        command(6);
    }
};

TEST_F(StatisticsTest, TwoAccountsForBarsAreTooFewThreeMakeTheChart)
{
    script().answerMessageBox(plat::IDOK);
    // Button 1 is refused with the message and leaves the dialog open, so button 2 has to end it.
    script().onDialog(17, {selectAccounts({0, 2}), DialogScript::press(1), DialogScript::press(2)});
    command(6);
    EXPECT_EQ(boxes(), std::vector<std::string>{kTooFew});
    EXPECT_EQ(chart(), nullptr);

    barChartOfAaaBbbCcc();
    ASSERT_NE(chart(), nullptr);
    const ChartData& c = chart()->chart();
    EXPECT_EQ(c.type, ChartType::Bar);
    EXPECT_EQ(c.valueCount, 3);
    EXPECT_EQ(c.labels[0], "Aaa");
    EXPECT_EQ(c.labels[1], "Bbb");
    EXPECT_EQ(c.labels[2], "Ccc");
    EXPECT_FLOAT_EQ(c.values[0], 100.0f);
    EXPECT_FLOAT_EQ(c.values[1], -320.0f); // Bbb 2 counts
    EXPECT_FLOAT_EQ(c.values[2], 50.0f);   // the cancelled voucher does not
    EXPECT_EQ(c.title, "Titel");
    EXPECT_EQ(plat::getWindowText(chart()->hWindow), "Jahresauswertung 2024");
    EXPECT_EQ(plat::getClassName(chart()->hWindow), "xalBar");
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(StatisticsTest, ThirtyAccountsForBarsWarnAndTakeTheFirst24OfMarch)
{
    script().answerMessageBox(plat::IDOK);
    // For bars, too many accounts is only a warning: button 1 still makes the chart, from the
    // first 24 of the 30 selected. Accounts without a voucher take a place as well. Index 7 of
    // list 108 is March.
    script().onDialog(17, {selectAccounts(range(4, 33)), DialogScript::selectIndex(108, 7), DialogScript::press(1)});
    command(6);
    EXPECT_EQ(boxes(), std::vector<std::string>{kTooMany});
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->chart().valueCount, 24);
    EXPECT_EQ(chart()->chart().labels[0], "Konto 01");
    EXPECT_EQ(chart()->chart().labels[23], "Konto 24");
    EXPECT_EQ(plat::getWindowText(chart()->hWindow), "M\xE4rz 2024");
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(StatisticsTest, LineChartsTakeOneAccountOnly)
{
    // Three answers for two runs: 30 accounts bring up both the limit of 24 and the single-account
    // message, two accounts only the latter.
    script().answerMessageBox(plat::IDOK);
    script().answerMessageBox(plat::IDOK);
    script().answerMessageBox(plat::IDOK);
    script().onDialog(17, {DialogScript::press(30), selectAccounts(range(4, 33)), DialogScript::press(1),
                           DialogScript::press(2)});
    command(6);
    script().onDialog(17, {DialogScript::press(30), selectAccounts({0, 2}), DialogScript::press(1),
                           DialogScript::press(2)});
    command(6);
    EXPECT_EQ(boxes(), (std::vector<std::string>{kTooMany, kOnlyOne, kOnlyOne}));
    EXPECT_EQ(chart(), nullptr);

    int periods = 0;
    // The periods are counted after button 30 has switched the dialog to a line chart, when only
    // one entry is left, and before button 1 closes it.
    script().onDialog(17, {DialogScript::press(30), selectAccounts({2}),
                           [&](plat::Hwnd dlg) {
                               periods = static_cast<int>(plat::sendDlgItemMessage(dlg, 108, plat::CB_GETCOUNT, 0, 0));
                           },
                           DialogScript::press(1)});
    command(6);
    EXPECT_EQ(periods, 1);
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->chart().valueCount, 12);
    // Values are indexed by month from 0, so March is 2 and May is 4. The -20 comes from Bbb 2,
    // which counts under Bbb here too.
    EXPECT_FLOAT_EQ(chart()->chart().values[2], -300.0f);
    EXPECT_FLOAT_EQ(chart()->chart().values[4], -20.0f);
    EXPECT_EQ(plat::getWindowText(chart()->hWindow), "Jahresauswertung 2024 - Bbb");
    EXPECT_EQ(plat::getClassName(chart()->hWindow), "xalLine");
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(StatisticsTest, BarLengthsFollowTheMagnitudesAndANegativeValueIsRed)
{
    // March: Aaa 100, Bbb -300 (Bbb 2 is in May), Ccc 50.
    script().onDialog(17, {selectAccounts({0, 2, 3}), DialogScript::selectIndex(108, 7), DialogScript::press(1)});
    command(6);
    ASSERT_NE(chart(), nullptr);
    const QImage image = plat::grabClient(chart()->hWindow);
    const int W = plat::getClientRect(chart()->hWindow).right;
    // All three bars are found by the same green, the negative one too: its sign shows in the
    // colour of its value.
    const std::vector<Bar> bars = barsOf(image, 0, 128, 0);
    ASSERT_EQ(bars.size(), 3u);
    const int X = bars[0].left;
    EXPECT_EQ(bars[1].left, X);
    EXPECT_EQ(bars[2].left, X);
    // The largest magnitude: its shadow ends at X + W - X - 8 (less one for the truncation).
    const int longest = bars[1].right - X;
    EXPECT_GE(longest, W - X - 9);
    EXPECT_LE(longest, W - X - 8);
    // 100 lies a fifth of the way from 50 to 300.
    EXPECT_NEAR(bars[0].right - X, longest / 5, 1);
    // The smallest magnitude gets the 2-unit bar: one pixel without its outline, no shadow.
    EXPECT_EQ(bars[2].right, X);
    // Only the value of the negative account is red.
    EXPECT_GT(redPixels(image, 0, X, bars[1].top, bars[1].bottom), 0);
    EXPECT_EQ(redPixels(image, 0, X, bars[0].top, bars[0].bottom), 0);
}

TEST_F(StatisticsTest, ChangingTheChartWithoutTouchingTheColoursTurnsItGreen)
{
    barChartOfAaaBbbCcc(2);
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(barsOf(plat::grabClient(chart()->hWindow), 254, 0, 0).size(), 3u);
    script().onDialog(41, {DialogScript::setText(109, "Neu"), DialogScript::press(1)});
    // Command 100 of the window's system menu opens dialog 41. sendMessage returns after the
    // dialog has ended, so its script has to be queued first.
    plat::sendMessage(chart()->hWindow, plat::WM_SYSCOMMAND, 100, 0);
    plat::runPending();
    EXPECT_EQ(chart()->chart().colour, kChartColours[0]);
    EXPECT_EQ(chart()->chart().title, "Neu");
    EXPECT_EQ(chart()->chart().fontSize, 0);
    const QImage image = plat::grabClient(chart()->hWindow);
    EXPECT_EQ(barsOf(image, 254, 0, 0).size(), 0u);
    EXPECT_EQ(barsOf(image, 0, 128, 0).size(), 3u);

    // A size chosen; the next opening of the dialog shows it.
    int shownSize = -1;
    script().onDialog(41, {DialogScript::selectIndex(104, 6), DialogScript::press(1)});
    plat::sendMessage(chart()->hWindow, plat::WM_SYSCOMMAND, 100, 0);
    // This opening only looks: it reads the selected entry and leaves by button 2, so the size of
    // 10 chosen before remains.
    script().onDialog(41, {[&](plat::Hwnd dlg) {
                               shownSize = static_cast<int>(plat::sendDlgItemMessage(dlg, 104, plat::LB_GETCURSEL, 0, 0));
                           },
                           DialogScript::press(2)});
    plat::sendMessage(chart()->hWindow, plat::WM_SYSCOMMAND, 100, 0);
    EXPECT_EQ(chart()->chart().fontSize, 10);
    EXPECT_EQ(shownSize, 6);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(StatisticsTest, AChartKeepsItsNumbersWhenTheVouchersChange)
{
    barChartOfAaaBbbCcc();
    ASSERT_NE(chart(), nullptr);
    const QImage before = plat::grabClient(chart()->hWindow);
    // The head voucher is the 100 of Aaa, the chart's first value. The announcement and the forced
    // repaint would each give a new number the chance to show.
    year().vouchers().head()->voucher.income = 5000.0f;
    year().announce(YearChange::VoucherRows);
    plat::invalidateRect(chart()->hWindow, nullptr, true);
    EXPECT_FLOAT_EQ(chart()->chart().values[0], 100.0f);
    EXPECT_EQ(plat::grabClient(chart()->hWindow), before);
}

TEST_F(StatisticsTest, APrintedChartIsAPdfNamedAfterItsCaption)
{
    // The printer entry has to be in place before command 3 prints, and sDecimal sets the comma of
    // the -320,00 searched for below.
    pc->writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=" + pdfPrinterEntry() +
                                               "\r\n[intl]\r\nsDecimal=,\r\nsDate=.\r\n");
    barChartOfAaaBbbCcc();
    ASSERT_NE(chart(), nullptr);
    command(3);
    const std::string file = pc->host("c/pdf/Jahresauswertung 2024.pdf");
    ASSERT_TRUE(std::filesystem::exists(file));
    const PrintedPdf pdf(file);
    ASSERT_EQ(pdf.pages().size(), 1u);
    EXPECT_NE(pdf.pages()[0].find("Titel"), nullptr);
    EXPECT_NE(pdf.pages()[0].find("-320,00"), nullptr);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(StatisticsTest, ChildWindowsShowTheIconsOfTheirClasses)
{
    auto iconOf = [](int id) {
        plat::Hbitmap picture = plat::loadIcon(plat::programInstance(), id);
        EXPECT_NE(picture, nullptr);
        // Brought to ARGB32 so that pictures compare in one format, and taken over before the
        // bitmap is deleted. A missing icon yields an empty image and a failed expectation.
        const QImage image = picture != nullptr ? picture->image.convertToFormat(QImage::Format_ARGB32) : QImage();
        plat::deleteObject(picture);
        return image;
    };
    barChartOfAaaBbbCcc();
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(plat::frameIcon(chart()->hWindow, 32), iconOf(3));
    EXPECT_EQ(plat::frameIcon(cashBook()->hWindow, 32), iconOf(2));
    // Backs the comparisons above: if the two icons were equal, they could not tell the classes
    // apart.
    EXPECT_NE(iconOf(2), iconOf(3));
    script().onDialog(17, {DialogScript::press(30), selectAccounts({0}), DialogScript::press(1)});
    command(6);
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(plat::frameIcon(chart()->hWindow, 32), iconOf(5));
    script().onDialog(27, {DialogScript::press(1)});
    command(15);
    plat::TWindow* list = app->frame()->activeChild();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(plat::getClassName(list->hWindow), "tsaldo");
    EXPECT_EQ(plat::frameIcon(list->hWindow, 32), iconOf(4));
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
