// The cash book window opened from a year file: its caption, the rows and
// the bar painted, expenses in red with the option, the caption strip, and
// the keys moving the selection exactly as the list logic does.
#include "support/YearFilesFixture.h"

#include "common/core/ListWindowLogic.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <vector>

#include <QColor>
#include <QImage>

namespace ldg::test {

namespace {

// Pixels of the band [top, bottom) that are not white, and those that are
// pure red.
struct Ink {
    // Red pixels are counted here as well, since they are not white.
    int dark = 0;
    int red = 0;
    int total = 0;
};

Ink inkIn(const QImage& image, int top, int bottom)
{
    Ink ink;
    // The band is clipped to the image; one lying wholly outside leaves all three counts at 0.
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ++ink.total;
            if (c != QColor(255, 255, 255))
                ++ink.dark;
            // The limits also accept shades near red, such as (220, 40, 40).
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++ink.red;
        }
    return ink;
}

} // namespace


TEST_F(YearFilesTest, OpenedYearShowsItsRowsWithTheBarOnTheLastRow)
{
    // Set before the year is opened, so the first paint already uses it.
    programSettings().expensesInRed = 1;
    writeYear(2024, {{"02.01.2024", "1", 100.0f, 0.0f, 1},
                     {"05.01.2024", "2", 0.0f, 25.5f, 1},
                     {"03.02.2024", "3", 40.0f, 0.0f, 2}});
    openYear(2024);
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(unanswered.empty()) << unanswered.front();
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plat::getWindowText(window->hWindow), "Jahrgang 2024");
    EXPECT_EQ(plat::getClassName(window->list->hWindow), "xalLIST");
    EXPECT_EQ(plat::getClassName(window->caption->hWindow), "TCap");
    TCashBookList& list = *window->list;
    EXPECT_EQ(list.lastIndex(), 2);
    EXPECT_EQ(list.topIndex(), 2);
    EXPECT_EQ(list.selectedIndex(), 2);

    // The last row alone at the top, under the bar: mostly black.
    const int h = list.lineHeight();
    QImage shot = plat::grabClient(list.hWindow);
    Ink bar = inkIn(shot, 0, h);
    EXPECT_GT(bar.dark, bar.total * 3 / 4);
    // Index 2 is the last row and stands at the top, so the line below it must be blank.
    EXPECT_EQ(inkIn(shot, h, 2 * h).dark, 0);

    // Home: every row painted, the bar on the first, the expense red.
    plat::sendMessage(window->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
    plat::runPending();
    EXPECT_EQ(list.topIndex(), 0);
    EXPECT_EQ(list.selectedIndex(), 0);
    shot = plat::grabClient(list.hWindow);
    bar = inkIn(shot, 0, h);
    EXPECT_GT(bar.dark, bar.total * 3 / 4);
    const Ink second = inkIn(shot, h, 2 * h);
    const Ink third = inkIn(shot, 2 * h, 3 * h);
    EXPECT_GT(second.dark, 50);
    EXPECT_GT(second.red, 10);
    EXPECT_GT(third.dark, 50);
    // The third voucher has an income and no expense, so nothing in its row may be red even with
    // the option on.
    EXPECT_EQ(third.red, 0);
    // Starts one pixel below the end of the third row, so a line drawn exactly at 3 * h would not
    // count.
    EXPECT_EQ(inkIn(shot, 3 * h + 1, shot.height()).dark, 0);

    // Without the option the expense is black.
    programSettings().expensesInRed = 0;
    // Changing the setting alone leaves the old pixels standing; the list has to be invalidated to
    // be painted with the new value.
    plat::invalidateRect(list.hWindow, nullptr, true);
    plat::runPending();
    EXPECT_EQ(inkIn(plat::grabClient(list.hWindow), h, 2 * h).red, 0);
}

// Black pixels in one pixel row.
int blackIn(const QImage& image, int y)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
    return n;
}

TEST_F(YearFilesTest, MonthLineAndZeroValuesFollowTheOptions)
{
    writeYear(2024, {{"02.01.2024", "1", 100.0f, 0.0f, 1},
                     {"05.01.2024", "2", 50.0f, 0.0f, 1},
                     {"03.02.2024", "3", 40.0f, 0.0f, 2}});
    openYear(2024);
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    TCashBookList& list = *window->list;
    plat::sendMessage(window->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
    plat::runPending();
    const int h = list.lineHeight();
    const int width = plat::getClientRect(list.hWindow).right;
    QImage shot = plat::grabClient(list.hWindow);
    // With row 0 at the top, the first February voucher, index 2, begins at y = 2 * h. Without the
    // option this pixel row holds less than half a line's worth of black.
    EXPECT_LT(blackIn(shot, 2 * h), width / 2);
    // Baseline for the zero amounts below: row 1 has no expense, so showing zeros must add ink to
    // this band.
    const int plainInk = inkIn(shot, h, 2 * h).dark;

    // The line along the top of the first February row, and only there.
    programSettings().monthLines = 1;
    plat::invalidateRect(list.hWindow, nullptr, true);
    plat::runPending();
    shot = plat::grabClient(list.hWindow);
    EXPECT_GT(blackIn(shot, 2 * h), width * 9 / 10);
    // Row 1 is in January like row 0, so no month line may stand above it.
    EXPECT_LT(blackIn(shot, h), width / 2);

    // Zero expenses and VAT rates drawn as amounts.
    programSettings().monthLines = 0;
    programSettings().showZeroAmounts = 1;
    plat::invalidateRect(list.hWindow, nullptr, true);
    plat::runPending();
    EXPECT_GT(inkIn(plat::grabClient(list.hWindow), h, 2 * h).dark, plainInk + 20);
    programSettings().showZeroAmounts = 0;
}

TEST_F(YearFilesTest, UpdateRangeAfterTheLastRowWentSelectsTheNewLastRow)
{
    writeYearOf(2024, 5);
    openYear(2024);
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    TCashBookList& list = *window->list;
    ASSERT_EQ(list.selectedIndex(), 4);
    VoucherList& vouchers = year().vouchers();
    VoucherNode* last = vouchers.tail();
    vouchers.unlinkVoucher(last);
    // UpdateRange takes the index of the last row, not the number of rows: five vouchers less one
    // give 3. The voucher has to be unlinked first, because the count is read from the list here.
    list.UpdateRange(vouchers.voucherCount() - 1, true);
    plat::runPending();
    EXPECT_EQ(list.lastIndex(), 3);
    EXPECT_EQ(list.topIndex(), 3);
    EXPECT_EQ(list.selectedIndex(), 3);
    // The selected row is also the top one, so its offset from the upper edge is 0.
    EXPECT_EQ(list.selectionY(), 0);
    const QImage shot = plat::grabClient(list.hWindow);
    const Ink bar = inkIn(shot, 0, list.lineHeight());
    EXPECT_GT(bar.dark, bar.total * 3 / 4);
}

TEST_F(YearFilesTest, CaptionStripShowsItsBitmapsAndTitles)
{
    writeYearOf(2024, 3);
    openYear(2024);
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    const QImage strip = plat::grabClient(window->caption->hWindow);
    ASSERT_EQ(strip.height(), 20);
    // Painted all over by the bitmaps: no untouched white column.
    const Ink all = inkIn(strip, 0, 20);
    EXPECT_GT(all.dark, all.total / 2);
    // The list begins where the 20 pixels of the strip end, with no gap or overlap.
    EXPECT_EQ(plat::getWindowRect(window->list->hWindow).top - plat::getWindowRect(window->caption->hWindow).top, 20);
}

struct KeyCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* name;
    std::vector<unsigned> keys;
};

// YearFilesTest already brings the test base class, so just the parameter interface is added;
// TestWithParam would bring in a second one.
class CashBookKeyTest : public YearFilesTest, public ::testing::WithParamInterface<KeyCase> {};

// Feeds the same keys to the real window and to a ListWindowLogic of its own, and compares top
// row, selection and bar position after every key, so a failure names the key where the two part.
TEST_P(CashBookKeyTest, KeysMoveTheSelectionAsTheLogicSays)
{
    writeYearOf(2024, 100);
    openYear(2024);
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    TCashBookList& list = *window->list;
    // The logic takes the last index, 99 for 100 vouchers. It also needs the real client height
    // before the first key, since how far a key scrolls depends on how many rows fit.
    ListWindowLogic expected(list.lineHeight(), 99);
    expected.setClientHeight(plat::getClientRect(list.hWindow).bottom);
    for (unsigned key : GetParam().keys) {
        plat::sendMessage(window->hWindow, plat::WM_KEYDOWN, key, 0);
        plat::runPending();
        expected.handleKey(static_cast<int>(key));
        ASSERT_EQ(list.topIndex(), expected.topIndex()) << "after key " << key;
        ASSERT_EQ(list.selectedIndex(), expected.selectedIndex()) << "after key " << key;
        ASSERT_EQ(list.selectionY(), expected.selectionY()) << "after key " << key;
    }
    // The bar stands where the selection is, and the pixels moved by line
    // scrolls are those a full repaint gives.
    const QImage shot = plat::grabClient(list.hWindow);
    // selectionY is a pixel offset, so it can serve directly as the upper edge of the band.
    const Ink bar = inkIn(shot, list.selectionY(), list.selectionY() + list.lineHeight());
    EXPECT_GT(bar.dark, bar.total * 3 / 4);
    plat::invalidateRect(list.hWindow, nullptr, true);
    plat::runPending();
    // Scrolling shifts pixels already drawn; a row left stale or half painted would differ from
    // the fresh picture.
    EXPECT_TRUE(plat::grabClient(list.hWindow) == shot);
}

// Cases that do not begin with Home start as the year was opened, with the last row, 99, selected
// at the top. That is why Down alone must change nothing and Up has rows to scroll to.
INSTANTIATE_TEST_SUITE_P(Keys, CashBookKeyTest,
    ::testing::Values(
        KeyCase{"Home", {plat::VK_HOME}},
        KeyCase{"HomeThenDown", {plat::VK_HOME, plat::VK_DOWN, plat::VK_DOWN}},
        KeyCase{"DownOnTheLastRowDoesNothing", std::vector<unsigned>(3, plat::VK_DOWN)},
        KeyCase{"LinesPastTheBottomAndBackPastTheTop", [] {
            std::vector<unsigned> k{plat::VK_HOME};
            // From row 0, 70 steps down lead to row 70 and 60 steps up back to row 10, so a window
            // showing fewer rows scrolls both ways.
            k.insert(k.end(), 70, plat::VK_DOWN);
            k.insert(k.end(), 60, plat::VK_UP);
            return k;
        }()},
        KeyCase{"HomeThenEnd", {plat::VK_HOME, plat::VK_DOWN, plat::VK_END}},
        KeyCase{"UpFromTheTop", {plat::VK_UP, plat::VK_UP}},
        KeyCase{"LeftAndRightDoNothing", {plat::VK_HOME, plat::VK_LEFT, plat::VK_RIGHT}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST_F(YearFilesTest, RightClickSelectsTheRowAndAsksForTheChange)
{
    writeYearOf(2024, 10);
    openYear(2024);
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    plat::sendMessage(window->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
    plat::runPending();
    const int h = window->list->lineHeight();
    // The pending messages run inside the lambda, so a command that is posted rather than sent is
    // recorded too.
    const std::vector<unsigned> commands = frameCommandsOf([&] {
        // The point lies 5 pixels from the left and one pixel into the third row. With row 0 at
        // the top, y = 2 * h + 1 falls on index 2.
        plat::sendMessage(window->list->hWindow, plat::WM_RBUTTONDOWN, 0,
                          plat::makeLong(5, static_cast<unsigned>(2 * h + 1)));
        plat::runPending();
    });
    EXPECT_EQ(window->list->selectedIndex(), 2);
    EXPECT_EQ(window->list->selectionY(), 2 * h);
    // Comparing the whole vector also proves that the click sends command 101 once and no other
    // command.
    EXPECT_EQ(commands, std::vector<unsigned>{101});
}

TEST_F(YearFilesTest, FocusSwitchesTheVoucherCommandsOn)
{
    writeYearOf(2024, 2);
    openYear(2024);
    TCashBookWindow* window = cashBook();
    ASSERT_NE(window, nullptr);
    const plat::Hwnd frame = frameWindow();
    // Button and menu item are switched off first; otherwise the checks would pass even if the
    // focus message did nothing.
    plat::enableWindow(plat::getDlgItem(frame, 23), false);
    plat::enableMenuItem(plat::getMenu(frame), 101, plat::MF_GRAYED);
    plat::sendMessage(window->hWindow, plat::WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(plat::isWindowEnabled(plat::getDlgItem(frame, 23)));
    // Masked to the grayed bit, as the state may carry other flags.
    EXPECT_EQ(plat::getMenuState(plat::getMenu(frame), 101) & plat::MF_GRAYED, 0);
}

} // namespace ldg::test
