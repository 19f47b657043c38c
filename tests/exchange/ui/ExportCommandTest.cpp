// Command 76 on the frame: dialog 22 picks the format, OK writes the file
// into C:\LDG and names it in dialog 47; a failure is reported and names no
// file; without a format nothing is written.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Drives the export command from the menu message to the finished file. A year with two vouchers
// is opened, the answers for the coming dialogs are queued, and the command goes to the frame. The
// answers have to be queued before send, because the dialogs open and close before it returns.
// Afterwards the tests compare the dialogs opened, the message boxes, the busy state and the bytes
// on the host side of the PC. One parameterised test runs through the formats; the plain tests
// take the amounts, the failure and the two ways of writing nothing.
class ExportCommandTest : public YearFilesTest {
protected:
    void openTwoVouchers()
    {
        // The fields are date, number, income, expense and month; the month has to agree with the
        // date, as 3 does with 05.03.2024.
        writeYear(2024, {{"02.01.2024", "1", 10.5f, 0.0f, 1}, {"05.03.2024", "2", 0.0f, 3.25f, 3}});
        openYear(2024);
        ASSERT_NE(cashBook(), nullptr);
    }
    void send(unsigned command)
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
        plat::runPending();
    }
};

struct FormatCase {
    const char* name;
    int radio;
    const char* file;
    const char* shownPath;
    const char* firstLine;
};

// The parameter is added in a class of its own, so that the TEST_F cases keep a fixture that needs
// none.
class ExportFormatTest : public ExportCommandTest, public ::testing::WithParamInterface<FormatCase> {};

} // namespace

TEST_P(ExportFormatTest, OkWritesTheFileAndNamesIt)
{
    const FormatCase& c = GetParam();
    openTwoVouchers();
    std::string shown;
    int busyMeanwhile = 0;
    script().onDialog(22, {DialogScript::check(c.radio, true), DialogScript::press(1)});
    // Path and busy state are read while dialog 47 is still open, since neither can be read that
    // way once send has returned.
    script().onDialog(47, {[&](plat::Hwnd dlg) {
                               shown = plat::getDlgItemText(dlg, 99);
                               busyMeanwhile = processState().busy;
                           },
                           DialogScript::press(1)});
    send(76);
    // Dialog 11 is already in the list from opening the year; the command itself adds 22 and 47.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 22, 47}));
    EXPECT_EQ(shown, c.shownPath);
    EXPECT_EQ(busyMeanwhile, 1);
    EXPECT_EQ(processState().busy, 0);
    const std::string bytes = fileBytes(pc->host(std::string("c/ldg/") + c.file));
    // Only the beginning is compared, as long as the expected text: for Dbf that is a single byte,
    // for Sdf the date, the number right-aligned to five places and the booking text.
    EXPECT_EQ(bytes.substr(0, std::string(c.firstLine).size()), c.firstLine);
    EXPECT_FALSE(year().isModified());
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFormatTest,
    ::testing::Values(
        FormatCase{"Excel", 113, "ldg.xls", "C:\\LDG\\LDG.XLS", "02.01.2024\t    1\tBeleg"},
        FormatCase{"Sdf", 102, "ldg.sdf", "C:\\LDG\\LDG.SDF", "20240102    1Beleg"},
        FormatCase{"Ansi", 105, "ldg.txt", "C:\\LDG\\LDG.TXT", "02.01.2024     1 Beleg"},
        FormatCase{"Ascii", 104, "ldg.txt", "C:\\LDG\\LDG.TXT", "02.01.2024     1 Beleg"},
        FormatCase{"Dbf", 103, "ldg.dbf", "C:\\LDG\\LDG.DBF", "\x03"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExportCommandTest, AmountsCarryTheGermanSeparator)
{
    openTwoVouchers();
    script().onDialog(22, {DialogScript::check(113, true), DialogScript::press(1)});
    script().onDialog(47, {DialogScript::press(1)});
    send(76);
    const std::string bytes = fileBytes(pc->host("c/ldg/ldg.xls"));
    // The income of 10.5 has to appear as 10,50 with two decimals, and the expense of 3.25 one
    // column further on.
    EXPECT_NE(bytes.find("\t10,50\t0,00\t0,00\tKasse\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\t0,00\t3,25\t0,00\tKasse\r\n"), std::string::npos) << bytes;
}

TEST_F(ExportCommandTest, WithoutAFormatNothingIsWritten)
{
    openTwoVouchers();
    // The first press is OK with no radio button checked; the second action is there to leave a
    // dialog that is still open.
    script().onDialog(22, {DialogScript::press(1), DialogScript::press(2)});
    send(76);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 22}));
    for (const char* file : {"ldg.xls", "ldg.dbf", "ldg.sdf", "ldg.txt"})
        EXPECT_FALSE(std::filesystem::exists(pc->host(std::string("c/ldg/") + file))) << file;
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ExportCommandTest, AFailureIsReportedAndNamesNoFile)
{
    openTwoVouchers();
    // The file cannot be made where a folder of its name stands.
    std::filesystem::create_directories(pc->host("c/ldg/ldg.sdf$"));
    script().onDialog(22, {DialogScript::check(102, true), DialogScript::press(1)});
    script().answerMessageBox(1);
    send(76);
    // The failure gives one box, and dialog 47 is absent from the list that follows.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Schreibfehler!\nDiskette/Platte voll?"}));
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 22}));
    EXPECT_FALSE(std::filesystem::exists(pc->host("c/ldg/ldg.sdf")));
    EXPECT_EQ(processState().busy, 0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ExportCommandTest, WithoutAYearTheCommandIsGrayAndDoesNothing)
{
    EXPECT_NE(plat::getMenuState(plat::getMenu(frameWindow()), 76) & plat::MF_GRAYED, 0);
    send(76);
    EXPECT_TRUE(script().openedDialogs().empty());
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
