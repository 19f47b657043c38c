// Commands 107, 112 and 108 on the frame: the year lists, a missing year,
// the overwrite warning, the save prompt's three answers with the file left
// or written, and a failed load.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/System.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

// Runs the year commands on a real frame and answers their dialogs from a script. The answers are
// queued before the command is sent, because the dialogs come up while it runs. Afterwards the
// tests compare the year, the cash book window, the message texts and the bytes on disk. Opening
// goes through dialog 11, a new year through 10, with 4 as the overwrite warning and 16 for the
// opening balance, and closing a modified year through dialog 1. A year must be closed before the
// next one is opened, since command 107 is grayed while one is open.
TEST_F(YearFilesTest, OpenYearListsFiftyOneYearsAroundToday)
{
    int count = 0;
    int selected = -1;
    std::string first;
    // The first step reads the list while the dialog is open; the second then cancels it, so no
    // year is opened.
    script().onDialog(11, {[&](plat::Hwnd dlg) {
                               count = static_cast<int>(plat::sendDlgItemMessage(dlg, 657, plat::CB_GETCOUNT, 0, 0));
                               selected = static_cast<int>(plat::sendDlgItemMessage(dlg, 657, plat::CB_GETCURSEL, 0, 0));
                               // CB_GETLBTEXT takes no buffer size, so the buffer must be large
                               // enough for the entry: four digits and the terminator fit easily.
                               char text[9] = {};
                               plat::sendDlgItemMessage(dlg, 657, plat::CB_GETLBTEXT, 0, reinterpret_cast<plat::LParam>(text));
                               first = text;
                           },
                           DialogScript::press(2)});
    command(107);
    EXPECT_EQ(count, 51);
    EXPECT_EQ(selected, 25);
    // Entry 25 is selected and entry 0 is 1999, so the list is centred on 2024 and runs to 2049:
    // 25 years before, the year itself and 25 after.
    EXPECT_EQ(first, "1999");
    EXPECT_FALSE(year().isOpen());
    EXPECT_EQ(cashBook(), nullptr);
}

TEST_F(YearFilesTest, OpeningAMissingYearSaysSoAndChangesNothing)
{
    script().answerMessageBox(1);
    openYear(2023);
    ASSERT_EQ(boxTexts().size(), 1u);
    // Texts are single-byte strings. A hex escape takes in as many hex digits as follow it; here
    // the \"h\" after \\xE4 ends it.
    EXPECT_EQ(boxTexts()[0], "Der von Ihnen gew\xE4hlte Jahrgang existiert nicht!\nBitte zuerst neu anlegen.");
    EXPECT_FALSE(year().isOpen());
    EXPECT_EQ(cashBook(), nullptr);
}

TEST_F(YearFilesTest, AMissingYearBesideAWholeCopyIsRestoredWhenTheUserWants)
{
    writeYearOf(2024, 3);
    // Renaming leaves a complete copy under the backup name and no file under the year's own name.
    std::filesystem::rename(pc->host("c/ldg/ldg.24"), pc->host("c/ldg/ldg.24~"));
    // No: the year stays missing, and the copy stays.
    script().answerMessageBox(plat::IDNO);
    // After No, the usual message about the missing year still follows, so a second answer has to
    // be queued.
    script().answerMessageBox(1);
    openYear(2024);
    ASSERT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(boxTexts()[0], "Die Jahrgangsdatei fehlt, daneben liegt aber eine vollst\xE4ndige Kopie!\n"
                             "Soll der Jahrgang aus dieser Kopie wiederhergestellt werden?");
    EXPECT_FALSE(year().isOpen());
    EXPECT_TRUE(std::filesystem::exists(pc->host("c/ldg/ldg.24~")));
    // Yes: the file is back under its name and the year opens.
    script().answerMessageBox(plat::IDYES);
    openYear(2024);
    EXPECT_TRUE(year().isOpen());
    EXPECT_EQ(year().vouchers().voucherCount(), 3);
    EXPECT_TRUE(std::filesystem::exists(pc->host("c/ldg/ldg.24")));
    // Restoring copies the \"~\" file and does not move it, so the backup is still there
    // afterwards.
    EXPECT_TRUE(std::filesystem::exists(pc->host("c/ldg/ldg.24~")));
}

TEST_F(YearFilesTest, AnInvalidYearFileShowsItsMessageAndOpensNothing)
{
    // 40 bytes are too few even for a header, so the load fails before any record is read.
    pc->writeHostFile("c/ldg/ldg.24", std::string(40, 'x'));
    script().answerMessageBox(1);
    openYear(2024);
    ASSERT_EQ(boxTexts().size(), 1u);
    // 1 is the status of success; any other value counts as a failed load here.
    EXPECT_NE(processState().lastStatus, 1);
    EXPECT_FALSE(year().isOpen());
    EXPECT_EQ(cashBook(), nullptr);
}

// The one failed load that still opens a year: the user gets the message and then sees the first
// 32767 vouchers, but cannot save them.
TEST_F(YearFilesTest, AnOverfullYearSaysSoAndStaysOpenWithTheFirstVouchers)
{
    writeYearOf(2024, 32767);
    // One record more than a year holds: a copy of the last one.
    std::string bytes = fileBytes(hostYearFile(2024));
    // A record is 170 bytes long, so the last 170 bytes are the last record. Copying them as they
    // stand works for plain and scrambled files alike.
    bytes += bytes.substr(bytes.size() - 170);
    pc->writeHostFile("c/ldg/ldg.24", bytes);
    script().answerMessageBox(1);
    openYear(2024);
    ASSERT_EQ(boxTexts().size(), 1u);
    // rfind with position 0 returns 0 only if the text begins with the given words, so the rest of
    // the message may change.
    EXPECT_EQ(boxTexts()[0].rfind("Die Jahrgangsdatei enth\xE4lt mehr als 32767 Belege!", 0), 0u);
    EXPECT_EQ(processState().lastStatus, 250);
    ASSERT_TRUE(year().isOpen());
    EXPECT_EQ(year().vouchers().voucherCount(), 32767);
    ASSERT_NE(cashBook(), nullptr);
    // Indexes start at 0, so 32767 vouchers end at 32766. The list is also scrolled to that last
    // entry.
    EXPECT_EQ(cashBook()->list->lastIndex(), 32766);
    EXPECT_EQ(cashBook()->list->topIndex(), 32766);

    // Saving it would lose the last voucher for good: refused with its
    // message, the year stays open and the file as it was.
    year().setModified(true);
    script().onDialog(1, {DialogScript::press(6)});
    script().answerMessageBox(1);
    command(108);
    ASSERT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(boxTexts()[1].rfind("Dieser Jahrgang wurde nur zum Teil eingelesen", 0), 0u);
    EXPECT_TRUE(year().isOpen());
    EXPECT_EQ(fileBytes(hostYearFile(2024)), bytes);
    EXPECT_FALSE(std::filesystem::exists(hostYearFile(2024) + "~"));
}

// Opening and closing exclude each other in the menu: with a year open, 108 is available and 107
// is grayed.
TEST_F(YearFilesTest, OpenedYearEnablesTheYearCommands)
{
    writeYearOf(2024, 5);
    openYear(2024);
    ASSERT_TRUE(year().isOpen());
    EXPECT_EQ(year().vouchers().voucherCount(), 5);
    EXPECT_FALSE(year().isModified());
    EXPECT_EQ(plat::getMenuState(plat::getMenu(frameWindow()), 108) & plat::MF_GRAYED, 0);
    EXPECT_NE(plat::getMenuState(plat::getMenu(frameWindow()), 107) & plat::MF_GRAYED, 0);
}

TEST_F(YearFilesTest, NewYearOnAnExistingYearCancelledAtTheWarningLeavesEverything)
{
    writeYearOf(2024, 4);
    const std::string before = fileBytes(hostYearFile(2024));
    script().onDialog(10, {DialogScript::selectString(778, "2024"), DialogScript::press(1)});
    script().onDialog(4, {DialogScript::press(2)});
    command(112);
    // The warning comes straight after the choice of the year. Cancelling it means that the
    // opening balance, dialog 16, is never asked for.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{10, 4}));
    EXPECT_TRUE(unanswered.empty());
    EXPECT_FALSE(year().isOpen());
    EXPECT_EQ(cashBook(), nullptr);
    EXPECT_EQ(fileBytes(hostYearFile(2024)), before);
}

TEST_F(YearFilesTest, NewYearConfirmedOverAnExistingOneStartsEmptyAndKeepsTheFile)
{
    writeYearOf(2024, 4);
    const std::string before = fileBytes(hostYearFile(2024));
    script().onDialog(10, {DialogScript::selectString(778, "2024"), DialogScript::press(1)});
    // Answers are found by dialog number, so they need not be queued in the order in which the
    // dialogs open: 4 comes before 16. Cancelling 16 still leaves a new year open.
    script().onDialog(16, {DialogScript::press(2)});
    script().onDialog(4, {DialogScript::press(1)});
    command(112);
    ASSERT_TRUE(year().isOpen());
    EXPECT_EQ(year().header().year, 2024);
    EXPECT_EQ(year().vouchers().voucherCount(), 0);
    ASSERT_NE(cashBook(), nullptr);
    EXPECT_EQ(plat::getWindowText(cashBook()->hWindow), "Jahrgang 2024");
    EXPECT_EQ(cashBook()->list->lastIndex(), -1);
    // Confirming the warning does not touch the disk. The old file stays until the new year is
    // saved.
    EXPECT_EQ(fileBytes(hostYearFile(2024)), before);
}

TEST_F(YearFilesTest, NewYearWithoutFileAsksNoWarningButTheOpeningBalance)
{
    script().onDialog(10, {DialogScript::selectString(778, "2030"), DialogScript::press(1)});
    // The amount is typed with a decimal comma and must arrive as 150.5. An entered balance marks
    // the year as modified, but no file is made yet.
    script().onDialog(16, {DialogScript::setText(5668, "150,50"), DialogScript::press(1)});
    command(112);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{10, 16}));
    EXPECT_TRUE(unanswered.empty());
    EXPECT_FLOAT_EQ(year().header().openingBalance, 150.5f);
    EXPECT_TRUE(year().isModified());
    ASSERT_NE(cashBook(), nullptr);
    EXPECT_EQ(plat::getWindowText(cashBook()->hWindow), "Jahrgang 2030");
    EXPECT_FALSE(std::filesystem::exists(hostYearFile(2030)));
}

TEST_F(YearFilesTest, ANewYearIsWrittenByTheSaveOnClosing)
{
    script().onDialog(10, {DialogScript::selectString(778, "2030"), DialogScript::press(1)});
    script().onDialog(16, {DialogScript::press(2)});
    command(112);
    ASSERT_NE(cashBook(), nullptr);
    year().setModified(true);
    script().onDialog(1, {DialogScript::press(6)});
    command(108);
    EXPECT_EQ(lastCloseAnswer, 6);
    EXPECT_EQ(cashBook(), nullptr);
    // The frame's own year is closed by now, so the file is read into a separate one. The year
    // 2030 has the suffix 30.
    YearData saved;
    ASSERT_EQ(loadYearFile(saved, nullptr, "C:\\LDG\\ldg.30"), 1);
    EXPECT_EQ(saved.header().year, 2030);
    EXPECT_EQ(saved.vouchers().voucherCount(), 0);
}

// The user answers Yes, but the save fails, so the close has to end like Cancel. Otherwise the
// changes would be lost with the year.
TEST_F(YearFilesTest, ASaveRefusedWhileBusyKeepsTheYearOpen)
{
    writeYearOf(2024, 3);
    openYear(2024);
    const std::string before = fileBytes(hostYearFile(2024));
    year().setModified(true);
    processState().busy = 1;
    script().onDialog(1, {DialogScript::press(6)});
    script().answerMessageBox(1);
    command(108);
    // The button pressed was 6. The refused save turns the answer into 2, which keeps the year
    // open.
    EXPECT_EQ(lastCloseAnswer, 2);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(processState().lastStatus, 118);
    EXPECT_TRUE(year().isOpen());
    EXPECT_NE(cashBook(), nullptr);
    EXPECT_TRUE(year().isModified());
    EXPECT_EQ(fileBytes(hostYearFile(2024)), before);
    // Saves are refused while this is set, so the test takes back what it changed.
    processState().busy = 0;
}

// One answer to the save prompt and what must follow from it.
struct CloseCase {
    const char* name;
    // Serves both as the button to press and as the answer the close must report: 6 is Yes, 7 is
    // No and 2 is Cancel.
    int answer;
    bool closed;
    bool saved;
};

class CloseYearTest : public YearFilesTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseYearTest, ModifiedYearAsksWhetherToSave)
{
    const CloseCase& c = GetParam();
    writeYearOf(2024, 3);
    openYear(2024);
    ASSERT_NE(cashBook(), nullptr);
    const std::string before = fileBytes(hostYearFile(2024));
    // Changes a stored value, so that a save must give other bytes than before. With the flag
    // alone, a written file could look the same as the old one.
    year().vouchers().head()->voucher.income = 77.0f;
    year().setModified(true);
    script().onDialog(1, {DialogScript::press(c.answer)});
    command(108);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 1}));
    EXPECT_TRUE(unanswered.empty());
    EXPECT_EQ(year().isOpen(), !c.closed);
    EXPECT_EQ(cashBook() == nullptr, c.closed);
    EXPECT_EQ(year().isModified(), !c.closed);
    EXPECT_EQ(lastCloseAnswer, c.answer);
    const std::string after = fileBytes(hostYearFile(2024));
    EXPECT_EQ(after != before, c.saved);
    // A save over an existing file leaves the old one as a \"~\" copy, so the copy tells whether a
    // save took place.
    EXPECT_EQ(std::filesystem::exists(hostYearFile(2024) + "~"), c.saved);
}

// The last argument names each case by its answer, as in
// CloseYearTest.ModifiedYearAsksWhetherToSave/Yes. Test names may hold only letters, digits and
// underscores, so keep to those in the name field.
INSTANTIATE_TEST_SUITE_P(Answers, CloseYearTest,
    ::testing::Values(CloseCase{"Yes", 6, true, true}, CloseCase{"No", 7, true, false},
                      CloseCase{"Cancel", 2, false, false}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

// Only dialog 11 from opening may appear. Afterwards command 108 is grayed again, as there is
// nothing left to close.
TEST_F(YearFilesTest, UnmodifiedYearClosesWithoutAQuestion)
{
    writeYearOf(2024, 3);
    openYear(2024);
    command(108);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11}));
    EXPECT_FALSE(year().isOpen());
    EXPECT_EQ(cashBook(), nullptr);
    EXPECT_NE(plat::getMenuState(plat::getMenu(frameWindow()), 108) & plat::MF_GRAYED, 0);
}

TEST_F(YearFilesTest, ClosingTheWindowRunsTheCloseCheckAndAsksTheFrameToCloseTheYear)
{
    writeYearOf(2024, 3);
    openYear(2024);
    ASSERT_NE(cashBook(), nullptr);
    year().setModified(true);
    script().onDialog(1, {DialogScript::press(7)});
    // Notes which commands reach the frame while the window is being closed. Pending messages are
    // run inside the call, so that a posted command is noted as well.
    const std::vector<unsigned> commands = frameCommandsOf([this] {
        plat::sendMessage(cashBook()->hWindow, plat::WM_CLOSE, 0, 0);
        plat::runPending();
    });
    // The close check asked and discarded; the window stays until the
    // year is closed.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 1}));
    // Answering No clears the flag, so command 108 would not ask a second time.
    EXPECT_FALSE(year().isModified());
    EXPECT_NE(cashBook(), nullptr);
    EXPECT_EQ(commands, std::vector<unsigned>{108});
}

} // namespace ldg::test

namespace ldg::test {

// The order chosen by the last sort lives in the settings; an opened or a
// new year inserts by it, not by the order of whatever year came before.
TEST_F(YearFilesTest, OpenedAndNewYearsInsertInTheStoredOrder)
{
    writeYearOf(2024, 2);
    programSettings().sortKind = 2;
    programSettings().sortAscending = 1;
    // Gives the list an order that differs from the stored one in both values. The checks then
    // pass only if opening sets the order itself.
    year().vouchers().setSortOrder(0, false);
    openYear(2024);
    EXPECT_EQ(year().vouchers().sortKind(), 2);
    EXPECT_TRUE(year().vouchers().ascending());
    command(108);

    // Both values change again, so an order left over from the year just closed cannot pass for
    // the new one.
    programSettings().sortKind = 1;
    programSettings().sortAscending = 0;
    script().onDialog(10, {DialogScript::selectString(778, "2030"), DialogScript::press(1)});
    script().onDialog(16, {DialogScript::press(2)});
    command(112);
    EXPECT_EQ(year().vouchers().sortKind(), 1);
    EXPECT_FALSE(year().vouchers().ascending());
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test

namespace ldg::test {

// An opened year is tiled on a screen 640 pixels wide and cascaded on a
// wider one; a new year is always tiled. With the cash book as the only
// child both look alike, so the arrangement asked of the MDI client counts.
namespace {
// The arrangement messages in the order they arrived. A window procedure is a plain function
// without captures, so its results have to go through globals.
std::vector<plat::MsgId> g_arrangements;
plat::WindowProc g_clientProc = nullptr;
// Notes the two arrangement messages and passes every message on to the former procedure, so the
// client goes on working as usual.
plat::MsgResult recordArrangement(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    if (message == plat::WM_MDICASCADE || message == plat::WM_MDITILE)
        g_arrangements.push_back(message);
    return plat::callWindowProc(g_clientProc, hwnd, message, wParam, lParam);
}
} // namespace

TEST_F(YearFilesTest, OpenedYearIsTiledOnNarrowScreensCascadedOnWideOnes)
{
    writeYearOf(2024, 3);
    const plat::Hwnd client = app->frame()->clientWnd;
    g_arrangements.clear();
    g_clientProc = plat::setWindowProc(client, &recordArrangement);
    for (int width : {640, 1024}) {
        plat::setDisplayOverride(width, 480, 256);
        openYear(2024);
        // Closes the year so that it can be opened again at the next width. It is unmodified, so
        // no prompt needs an answer.
        command(108);
    }
    // The width is still 1024 here, where an opened year is cascaded. This shows that a new year
    // is tiled regardless of the width.
    script().onDialog(10, {DialogScript::selectString(778, "2030"), DialogScript::press(1)});
    script().onDialog(16, {DialogScript::press(2)});
    command(112);
    // The former procedure goes back in before the test ends, so that the client no longer calls
    // the recorder.
    plat::setWindowProc(client, g_clientProc);
    plat::clearDisplayOverride();
    EXPECT_EQ(g_arrangements, (std::vector<plat::MsgId>{plat::WM_MDITILE, plat::WM_MDICASCADE, plat::WM_MDITILE}));
}

} // namespace ldg::test
