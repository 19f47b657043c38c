// Command states on the real frame (buttons disabled, menu items grayed)
// with and without a year, item 17 and the interface file, the toolbar's
// commands in both modes, and the commands still waiting for their handlers.
#include "support/StartedProgramFixture.h"

#include "platform/helpview/WinHelp.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

#include <algorithm>
#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Checks which commands of the started program are available in a given state and what an
// available one does. The states depend on the year in the year data's header and, for item 17,
// also on the interface file. Tests change these first and then have the states worked out again,
// through updateCommandStates or the idle action. The toolbar cases send a button's command to the
// frame and look at the dialogs, the message boxes and whether the frame survives.
const std::vector<int> kAllButtons = {14, 15, 16, 17, 23, 24, 25, 27, 26, 37, 21, 22, 19, 28, 18};
// Menu items and buttons number separately: button 14 works without a year, while menu item 14 is
// grayed.
const std::vector<int> kYearItems = {108, 3, 1, 101, 102, 105, 106, 9, 8, 6, 11, 12, 76, 77, 14, 15, 16, 4, 17};

bool contains(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

// Starts with settings in place, so that no message about a missing file appears, and without a
// year. Tests that need one set the header's year themselves.
class CommandStateTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        writeSettings();
        start();
    }
    bool buttonEnabled(int id) { return plat::isWindowEnabled(plat::getDlgItem(frameWindow(), id)); }
    bool itemGrayed(int id) { return (plat::getMenuState(app->mainMenu(), static_cast<unsigned>(id)) & plat::MF_GRAYED) != 0; }
    // Sends the frame the notification a pressed button would give: the id in wParam, the button's
    // handle cut to 16 bits in the low word of lParam, and BN_CLICKED in the high word. The button
    // window itself takes no part.
    void click(int buttonId)
    {
        const plat::Hwnd button = plat::getDlgItem(frameWindow(), buttonId);
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, static_cast<plat::WParam>(buttonId),
                          plat::makeLong(static_cast<std::uint16_t>(button), plat::BN_CLICKED));
        plat::runPending();
    }
    void writeInterfaceFile()
    {
        // The ini names the folder in which the interface file below is placed.
        pc->writeHostFile("c/windows/ivr.ini", "[Invoria]\r\nPATH=C:\\IVR\r\n");
        pc->writeHostFile("c/ivr/ivr.itf", std::string(107, '\0'));
    }
};

TEST_F(CommandStateTest, FifteenButtonsAtTheirPlaces)
{
    for (std::size_t i = 0; i < kAllButtons.size(); ++i) {
        const plat::Hwnd button = plat::getDlgItem(frameWindow(), kAllButtons[i]);
        ASSERT_NE(button, 0u) << kAllButtons[i];
        EXPECT_EQ(plat::getClassName(button), "LDGBtn");
        // Takes the button's origin to the screen and back into the frame's client area, which
        // gives its position relative to the frame.
        const plat::Point at = plat::screenToClient(frameWindow(), plat::clientToScreen(button, {0, 0}));
        // The order of kAllButtons is part of the check: button 18 is at index 14 and must stand
        // at 4 + 35 * 14 = 494.
        EXPECT_EQ(at.x, 4 + 35 * static_cast<int>(i));
        EXPECT_EQ(at.y, 8);
    }
}

TEST_F(CommandStateTest, WithoutAYearOnlyTheYearlessCommandsWork)
{
    const std::vector<int> enabled = {14, 15, 22, 19, 28, 18};
    for (int id : kAllButtons)
        EXPECT_EQ(buttonEnabled(id), contains(enabled, id)) << "button " << id;
    for (int id : kYearItems)
        EXPECT_TRUE(itemGrayed(id)) << "item " << id;
    // Of these, 112 and 107 become grayed once a year is open, as the next test checks.
    for (int id : {112, 107, 2, 7, 10, 13, 118, 5, 324, 421, 513})
        EXPECT_FALSE(itemGrayed(id)) << "item " << id;
}

TEST_F(CommandStateTest, AnOpenYearSwapsTheStates)
{
    // A year number in the header is enough to count as an open year here; no file is read.
    year().header().year = 2024;
    app->frame()->updateCommandStates();
    const std::vector<int> disabled = {14, 15};
    for (int id : kAllButtons)
        EXPECT_EQ(buttonEnabled(id), !contains(disabled, id)) << "button " << id;
    // The year's items are all available except 17, which still lacks its interface file.
    for (int id : kYearItems)
        EXPECT_EQ(itemGrayed(id), id == 17) << "item " << id;
    EXPECT_TRUE(itemGrayed(112));
    EXPECT_TRUE(itemGrayed(107));

    writeInterfaceFile();
    app->frame()->updateCommandStates();
    EXPECT_FALSE(itemGrayed(17));
}

TEST_F(CommandStateTest, IdleActionEnablesTheTransferOnceTheFileExists)
{
    app->forceIdleAction();
    EXPECT_TRUE(itemGrayed(17));
    writeInterfaceFile();
    // Without a year the vouchers would have nowhere to go.
    app->forceIdleAction();
    EXPECT_TRUE(itemGrayed(17));
    // The states are not updated directly here; the idle action alone has to notice that file and
    // year are now both present.
    year().header().year = 2024;
    app->forceIdleAction();
    EXPECT_FALSE(itemGrayed(17));
    // Never grayed by the idle action.
    std::filesystem::remove(pc->host("c/ivr/ivr.itf"));
    app->forceIdleAction();
    EXPECT_FALSE(itemGrayed(17));
}

// One button press in one mode. The mode matters because a button can act differently in each: 18
// ends the program normally, but in open-items mode it leaves the frame running.
struct ButtonCase {
    const char* name;
    int button;
    bool openItems;
    int dialog;       // dialog that opens, 0 none
    bool closes;      // the program ends
};

class ToolbarTest : public CommandStateTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ToolbarTest, ButtonSendsItsCommand)
{
    const ButtonCase& c = GetParam();
    // Sets only the mode and opens no open-items window, so commands that need that window, such
    // as 23, are expected to open nothing.
    processState().openItemsMode = c.openItems ? 1 : 0;
    // The buttons of the open-item commands are enabled by the open-items window.
    plat::enableWindow(plat::getDlgItem(frameWindow(), c.button), true);
    // Drops the About dialog of the start, so that the list compared below holds just what this
    // button opened.
    script().reset();
    script().enable();
    script().setUnansweredHandler([this](const std::string& what) { unanswered.push_back(what); });
    // Cancel closes the dialog again without carrying out what it offers.
    if (c.dialog != 0)
        script().onDialog(c.dialog, {DialogScript::press(plat::IDCANCEL)});
    click(c.button);
    EXPECT_EQ(script().openedDialogs(), c.dialog != 0 ? std::vector<int>{c.dialog} : std::vector<int>{});
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(plat::isWindow(frameWindow()), !c.closes);
    EXPECT_TRUE(unanswered.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolbarTest,
    ::testing::Values(ButtonCase{"ExitEnds", 18, false, 0, true},
                      ButtonCase{"ExitLeavesOpenItemsOnlyWithItsWindow", 18, true, 0, false},
                      ButtonCase{"SettingsDialog", 22, false, 12, false},
                      ButtonCase{"SettingsInOpenItems", 22, true, 12, false},
                      ButtonCase{"About", 19, false, 100, false},
                      ButtonCase{"NewYearDialog", 14, false, 10, false},
                      ButtonCase{"CaptureOpenItemOnlyWithItsWindow", 23, true, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CommandStateTest, HelpButtonOpensTheHelpIndex)
{
    // The help file lies beside the built program and must be copied into the emulated C:\LDG
    // before the button is pressed.
    std::filesystem::copy_file(std::filesystem::path(LDG_PROGRAM).parent_path() / "ldg.hlp",
                               pc->host("c/ldg/ldg.hlp"));
    click(28);
    EXPECT_NE(plat::helpViewer(), nullptr);
}

TEST_F(CommandStateTest, WindowListFollowsTheChildrenInFenster)
{
    // Positions count from zero, so this is the fifth popup of the main menu.
    plat::Hmenu windows = plat::getSubMenu(app->mainMenu(), 4);
    ASSERT_NE(windows, nullptr);
    EXPECT_TRUE(windows->trailingList().empty());
    auto* child = new plat::TWindow(app->frame(), "Jahrgang 2024");
    ASSERT_TRUE(app->frame()->createChild(child));
    plat::runPending();
    // The assertion stops the test before an empty list would be indexed.
    ASSERT_EQ(windows->trailingList().size(), 1u);
    EXPECT_EQ(windows->trailingList()[0].first, plat::MDI_FIRST_CHILD_ID);
    // Cascade, tile and arrange are the frame's own commands.
    for (unsigned command : {324u, 421u, 513u})
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
    plat::runPending();
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(CommandStateTest, AcceleratorOfAGrayedItemDoesNothing)
{
    // Insert is command 1, grayed without a year; F1 is the help index.
    plat::sendMessage(frameWindow(), plat::WM_COMMAND, 1, plat::makeLong(0, 1));
    plat::runPending();
    EXPECT_TRUE(boxTexts().empty());
    // With a year it opens the entry dialog.
    const std::size_t dialogsBefore = script().openedDialogs().size();
    year().header().year = 2024;
    app->frame()->updateCommandStates();
    pc->writeHostFile("c/ldg/ldg.gr", "");
    script().onDialog(3, {DialogScript::press(plat::IDCANCEL)});
    plat::sendMessage(frameWindow(), plat::WM_COMMAND, 1, plat::makeLong(0, 1));
    plat::runPending();
    EXPECT_TRUE(boxTexts().empty());
    ASSERT_EQ(script().openedDialogs().size(), dialogsBefore + 1);
    EXPECT_EQ(script().openedDialogs().back(), 3);
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
