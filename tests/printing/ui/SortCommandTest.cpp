// Command 16 on the frame with an open year: the sort dialog shows the
// stored order, OK re-sorts the year, writes ldg.in and marks the year
// modified, the cash book repaints in the new order, Cancel changes nothing.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/YearData.h"

#include <QImage>

#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

class SortTest : public YearFilesTest {
protected:
    void TearDown() override
    {
        // The order belongs to the one list of the process.
        year().vouchers().setSortOrder(0, false);
        YearFilesTest::TearDown();
    }

    // Four vouchers of equal amounts, not in date order.
    void writeMixedYear()
    {
        // The numbers follow the order in the file, so the list of numbers shows the order
        // directly. By date it is 2, 4, 3, 1.
        writeYear(2024, {{"05.03.2024", "1", 10.0f, 0.0f, 3},
                         {"02.01.2024", "2", 10.0f, 0.0f, 1},
                         {"20.02.2024", "3", 10.0f, 0.0f, 2},
                         {"11.01.2024", "4", 10.0f, 0.0f, 1}});
    }
    void openMixedYear()
    {
        writeMixedYear();
        openYear(2024);
        // A failed ASSERT leaves just this helper and the calling test goes on. The later uses of
        // cashBook() need it to be non-null.
        ASSERT_NE(cashBook(), nullptr);
    }
    // Sends WM_COMMAND straight to the frame, so a gray menu entry does not hold it back. Running
    // the pending messages afterwards lets the repaint finish before the test looks.
    void send(unsigned command)
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
        plat::runPending();
    }
    // Voucher numbers in list order, without their blanks.
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> out;
        for (const VoucherNode* n = year().vouchers().head(); n; n = n->next) {
            std::string number = n->voucher.voucherNumber;
            // The stored number is padded with blanks on the left. A number made of blanks alone
            // would make substr throw, so the vouchers here need a real number.
            out.push_back(number.substr(number.find_first_not_of(' ')));
        }
        return out;
    }
    // The whole list from its first row, as painted.
    QImage listFromTop()
    {
        plat::sendMessage(cashBook()->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
        plat::runPending();
        return plat::grabClient(cashBook()->list->hWindow);
    }
    std::string settingsBytes() const { return fileBytes(pc->host("c/ldg/ldg.in")); }
};

// One stored order and the two radio buttons it must switch on. Buttons 101 to 103 choose date,
// text or account, 104 is ascending and 105 descending. The name becomes part of the test name, so
// it must be unique and free of blanks.
struct RadioCase {
    const char* name;
    int kind;
    int ascending;
    int keyRadio;
    int directionRadio;
};

class SortRadioTest : public SortTest, public ::testing::WithParamInterface<RadioCase> {};

} // namespace

TEST_P(SortRadioTest, TheRadiosShowTheStoredOrder)
{
    const RadioCase& c = GetParam();
    openMixedYear();
    programSettings().sortKind = static_cast<int16_t>(c.kind);
    programSettings().sortAscending = static_cast<int16_t>(c.ascending);
    std::vector<unsigned> checked;
    script().onDialog(34, {[&](plat::Hwnd dlg) {
                               for (int id = 101; id <= 105; ++id)
                                   checked.push_back(plat::isDlgButtonChecked(dlg, id));
                           },
                           DialogScript::press(2)});
    send(16);
    // One place for each button from 101 to 105. For kind 2 ascending, buttons 103 and 104 give
    // {0, 0, 1, 1, 0}, which also proves that no other button is on.
    std::vector<unsigned> expected(5, 0);
    expected[static_cast<std::size_t>(c.keyRadio - 101)] = 1;
    expected[static_cast<std::size_t>(c.directionRadio - 101)] = 1;
    EXPECT_EQ(checked, expected);
    EXPECT_TRUE(unanswered.empty());
}

// The last case has values outside the known range: kind 7 shows as date, and direction 2 as
// descending, since 1 is what counts as ascending.
INSTANTIATE_TEST_SUITE_P(Settings, SortRadioTest,
                         ::testing::Values(RadioCase{"DateDescending", 0, 0, 101, 105},
                                           RadioCase{"TextAscending", 1, 1, 102, 104},
                                           RadioCase{"AccountAscending", 2, 1, 103, 104},
                                           RadioCase{"UnknownKindIsDate", 7, 2, 101, 105}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SortTest, OkSortsTheYearStoresTheOrderAndMarksTheYearModified)
{
    openMixedYear();
    // Opening the year leaves the vouchers in file order, so the change below comes from the
    // dialog.
    ASSERT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
    script().onDialog(34, {DialogScript::check(101, true), DialogScript::check(104, true), DialogScript::press(1)});
    send(16);
    // The dates are compared as dates: 02.01, 11.01, 20.02, 05.03. Compared as text, 05.03 would
    // come second and the result would be 2, 1, 4, 3.
    EXPECT_EQ(numbers(), (std::vector<std::string>{"2", "4", "3", "1"}));
    EXPECT_TRUE(year().vouchers().isOrdered());
    EXPECT_TRUE(year().isModified());
    EXPECT_EQ(programSettings().sortKind, 0);
    EXPECT_EQ(programSettings().sortAscending, 1);

    ProgramSettings stored{};
    PrintOptions print;
    ASSERT_EQ(loadSettings(stored, print, "C:\\LDG\\ldg.in"), 1);
    EXPECT_EQ(stored.sortKind, 0);
    EXPECT_EQ(stored.sortAscending, 1);

    // A second run with text descending shows that both stored values follow the dialog, as sort
    // kind and direction each change against the first run.
    script().onDialog(34, {DialogScript::check(102, true), DialogScript::check(105, true), DialogScript::press(1)});
    send(16);
    ASSERT_EQ(loadSettings(stored, print, "C:\\LDG\\ldg.in"), 1);
    EXPECT_EQ(stored.sortKind, 1);
    EXPECT_EQ(stored.sortAscending, 0);
    // Dialog 11 belongs to opening the year, followed by the sort dialog once for each run.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 34, 34}));
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SortTest, CancelChangesNothing)
{
    openMixedYear();
    const std::string before = settingsBytes();
    // Both radios are moved away from the stored order before Cancel, so an early takeover would
    // show in the settings, the list or the file.
    script().onDialog(34, {DialogScript::check(103, true), DialogScript::check(104, true), DialogScript::press(2)});
    send(16);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_FALSE(year().isModified());
    EXPECT_EQ(programSettings().sortKind, 0);
    EXPECT_EQ(programSettings().sortAscending, 0);
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SortTest, TheCashBookRepaintsInTheNewOrder)
{
    openMixedYear();
    const QImage unsorted = listFromTop();
    script().onDialog(34, {DialogScript::check(101, true), DialogScript::check(104, true), DialogScript::press(1)});
    send(16);
    // Taken without pressing Home, so the command itself must have repainted the list.
    const QImage sorted = plat::grabClient(cashBook()->list->hWindow);
    EXPECT_NE(sorted, unsorted);

    // The same year stored in that order and opened afresh looks the same.
    script().onDialog(1, {DialogScript::press(7)});
    command(108);
    ASSERT_EQ(cashBook(), nullptr);
    // The same vouchers in date order, each keeping its number and amounts. If the sorted list was
    // painted correctly, both pictures are equal pixel by pixel.
    writeYear(2024, {{"02.01.2024", "2", 10.0f, 0.0f, 1},
                     {"11.01.2024", "4", 10.0f, 0.0f, 1},
                     {"20.02.2024", "3", 10.0f, 0.0f, 2},
                     {"05.03.2024", "1", 10.0f, 0.0f, 3}});
    openYear(2024);
    ASSERT_NE(cashBook(), nullptr);
    EXPECT_EQ(listFromTop(), sorted);
    EXPECT_TRUE(unanswered.empty());
}

namespace {
// The states of OK and Cancel when a message posted to the dialog arrives.
constexpr plat::MsgId kProbe = plat::WM_USER + 0x3A1;
// The procedure cannot capture, so the old dialog procedure and the result are kept in globals.
plat::WindowProc g_dialogProc = nullptr;
std::vector<bool> g_enabledAtProbe;
plat::MsgResult probeButtons(plat::Hwnd dlg, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    if (message == kProbe) {
        // Holds OK first, then Cancel. The vector stays empty if the probe does not arrive.
        g_enabledAtProbe = {plat::isWindowEnabled(plat::getDlgItem(dlg, 1)),
                            plat::isWindowEnabled(plat::getDlgItem(dlg, 2))};
        return 0;
    }
    return plat::callWindowProc(g_dialogProc, dlg, message, wParam, lParam);
}
} // namespace

TEST_F(SortTest, WhileSortingOkAndCancelAreOff)
{
    // Enough vouchers for the progress to let waiting messages through.
    writeYearOf(2024, 100);
    openYear(2024);
    ASSERT_NE(cashBook(), nullptr);
    // Emptied first, so that a probe which gets lost fails the comparison and cannot pass on an
    // old result.
    g_enabledAtProbe.clear();
    script().onDialog(34, {DialogScript::check(101, true), DialogScript::check(104, true),
                           [](plat::Hwnd dlg) {
                               g_dialogProc = plat::setWindowProc(dlg, &probeButtons);
                               plat::postMessage(dlg, kProbe, 0, 0);
                           },
                           DialogScript::press(1)});
    send(16);
    EXPECT_EQ(g_enabledAtProbe, (std::vector<bool>{false, false}));
    EXPECT_TRUE(year().vouchers().isOrdered());
    EXPECT_TRUE(year().isModified());
    EXPECT_EQ(programSettings().sortAscending, 1);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SortTest, WithoutAYearTheCommandIsGrayAndDoesNothing)
{
    // The menu state has several bits, so the gray flag is masked out.
    EXPECT_NE(plat::getMenuState(plat::getMenu(frameWindow()), 16) & plat::MF_GRAYED, 0);
    const std::string before = settingsBytes();
    // The gray entry is bypassed here, so the command's own check for an open year is what keeps
    // the dialog closed and the settings file unchanged.
    send(16);
    EXPECT_TRUE(script().openedDialogs().empty());
    EXPECT_FALSE(year().isModified());
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
