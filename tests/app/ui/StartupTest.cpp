// Start-up paths: a missing library ends the real program with 255; a
// missing ldg.in is reported; the password decides whether LDG runs; the
// frame's placement follows "ldg.ini"; month names and menus are loaded.
#include "support/StartedProgramFixture.h"

#include "common/core/Scramble.h"
#include "common/ui/MonthNames.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/System.h"
#include "platform/qt/Window.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

// Runs the start-up with different files, answers and settings and checks how far it gets. The
// library cases launch the built program as a process of its own, because its exit code is the
// result; present names the libraries copied into its folder, and the rest are missing. The other
// tests start the application within the test through start(). Their files and answers must be
// ready before that call, since messages and the password dialog appear during it.
struct LibraryCase {
    const char* name;
    std::vector<std::string> present;
};

class MissingLibraryTest : public ::testing::TestWithParam<LibraryCase> {};

// The real program in a folder that lacks one library or both.
TEST_P(MissingLibraryTest, EndsWithExitCode255)
{
    TempPc temp;
    const std::filesystem::path binDir = std::filesystem::path(LDG_PROGRAM).parent_path();
    const std::string folder = temp.host("bin");
    std::filesystem::create_directories(folder);
    for (const std::string& file : GetParam().present)
        std::filesystem::copy_file(binDir / file, std::filesystem::path(folder) / file);
    // Points the program at the incomplete folder and the temporary PC, and needs no display. The
    // timeout ends a hanging run after 60 seconds with status 124, which the check for 255 would
    // not accept.
    const std::string command = "LEDGORA_BIN_DIR='" + folder + "' LEDGORA_ROOT='" + temp.root() +
                                "' QT_QPA_PLATFORM=offscreen timeout 60 '" LDG_PROGRAM "' </dev/null >/dev/null 2>&1";
    const int result = std::system(command.c_str());
    // The exit status is only meaningful after a normal end, not after a signal.
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 255);
    // The first start still made the Windows directory with WIN.INI.
    EXPECT_TRUE(std::filesystem::exists(temp.host("c/windows/win.ini")));
}

INSTANTIATE_TEST_SUITE_P(Libraries, MissingLibraryTest,
                         ::testing::Values(LibraryCase{"None", {}}, LibraryCase{"OnlyBwcc", {"bwcc.dll"}},
                                           LibraryCase{"OnlyButtons", {"ldgbtn.dll"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StartedProgramTest, MissingSettingsFileShowsMessage55AndOneCopy)
{
    // No settings were written, so the message comes up inside start() and needs its answer
    // beforehand. The missing file does not end the program: the status stays 0 and the frame
    // exists.
    script().answerMessageBox(plat::IDOK);
    TCashBookApp& a = start();
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], "Achtung!\nDatei LDG.IN nicht gefunden!\nProgrammeinstellungen sind verloren!\nBitte neu eingeben.");
    EXPECT_EQ(script().messageBoxes()[0].caption, "Ledgora");
    EXPECT_EQ(static_cast<int>(programSettings().copies), 1);
    EXPECT_EQ(a.status, 0);
    EXPECT_NE(frameWindow(), 0u);
    EXPECT_EQ(a.settingsPath(), "C:\\LDG\\ldg.in");
    EXPECT_EQ(a.helpPath(), "C:\\LDG\\ldg.hlp");
    EXPECT_EQ(a.openItemsPath(), "C:\\LDG\\ldg.op");
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(StartedProgramTest, DamagedSettingsAreReportedOnceAndTakeTheirDefaults)
{
    writeSettings();
    std::string bytes = pc->readHostFile("c/ldg/ldg.in");
    // The file is stored scrambled. It is unscrambled, changed in one value and scrambled again,
    // so that the program reads one bad value and not a wholly unreadable block.
    unscrambleBlock(bytes.data(), bytes.size());
    const float margin = 3e7f;
    // Overwrites the bytes from offset 368, where the left margin lies, with a value far out of
    // range; the start must put 1.0 in its place. Copying bytes avoids a misaligned float access.
    std::memcpy(&bytes[368], &margin, sizeof margin);
    scrambleBlock(bytes.data(), bytes.size());
    pc->writeHostFile("c/ldg/ldg.in", bytes);
    script().answerMessageBox(plat::IDOK);
    start();
    ASSERT_EQ(boxTexts().size(), 1u);
    // The literals are split because a hex escape takes every hex digit that follows: unsplit, the
    // d of "digt" would be read as part of \xE4.
    EXPECT_EQ(boxTexts()[0], "Achtung!\nDatei LDG.IN ist besch\xE4" "digt!\nUng\xFC" "ltige Programmeinstellungen "
                             "wurden auf ihre Vorgaben gesetzt.\nBitte pr\xFC" "fen Sie Einstellungen und Druckoptionen.");
    EXPECT_EQ(printOptions().leftMargin, 1.0f);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(StartedProgramTest, StartsWithAboutAndNoMessageWhenSettingsExist)
{
    writeSettings();
    TCashBookApp& a = start();
    EXPECT_TRUE(boxTexts().empty());
    // With no password in the settings, About is the only dialog of the start.
    EXPECT_EQ(script().openedDialogs(), std::vector<int>{100});
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(plat::isWindowVisible(frameWindow()));
    EXPECT_EQ(plat::getWindowText(frameWindow()), "Ledgora");
    EXPECT_NE(a.openItemsMenu(), nullptr);
    // A month's number is its index, so entry 0 is a blank filler.
    EXPECT_EQ(monthNames()[1], "Januar");
    EXPECT_EQ(monthNames()[12], "Dezember");
    EXPECT_EQ(monthNames()[0], " ");
    EXPECT_TRUE(unanswered.empty());
}

// One attempt at the password dialog: the text typed, the button pressed, 1 to confirm or 2 to
// cancel, and whether the program may run.
struct PasswordCase {
    const char* name;
    std::string typed;
    int button;
    bool accepted;
};

class PasswordTest : public StartedProgramTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordTest, DecidesWhetherTheProgramRuns)
{
    // A password in the settings makes dialog 6 follow About during the start.
    writeSettings("GEHEIM");
    const PasswordCase& c = GetParam();
    script().onDialog(6, {DialogScript::setText(2256, c.typed), DialogScript::press(c.button)});
    // Only a refusal shows a message box, so only then is an answer prepared.
    if (!c.accepted)
        script().answerMessageBox(plat::IDOK);
    TCashBookApp& a = start();
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{100, 6}));
    if (c.accepted) {
        EXPECT_TRUE(boxTexts().empty());
        EXPECT_EQ(a.status, 0);
        EXPECT_TRUE(plat::isWindow(frameWindow()));
    } else {
        ASSERT_EQ(boxTexts().size(), 1u);
        EXPECT_EQ(boxTexts()[0], "Falsches Passwort!\nDas Programm wird beendet.");
        // A refusal leaves a negative status and no frame window.
        EXPECT_EQ(a.status, -1);
        EXPECT_EQ(frameWindow(), 0u);
    }
    EXPECT_TRUE(unanswered.empty());
}

// Letter case does not matter, and Cancel refuses even though the right password was typed.
INSTANTIATE_TEST_SUITE_P(Answers, PasswordTest,
                         ::testing::Values(PasswordCase{"SameCase", "GEHEIM", 1, true},
                                           PasswordCase{"OtherCase", "geheim", 1, true},
                                           PasswordCase{"Wrong", "FALSCH", 1, false},
                                           PasswordCase{"Cancel", "GEHEIM", 2, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The expected rectangle holds edges, as the W and H keys do: X=10 with W=410 means a width of
// 400.
struct PlacementCase {
    const char* name;
    const char* keys; // lines after PATH
    plat::Rect expected;
};

class PlacementTest : public StartedProgramTest, public ::testing::WithParamInterface<PlacementCase> {};

// The offscreen screen is 800 x 800.
TEST_P(PlacementTest, FrameFollowsLdgIni)
{
    // The expected edges below are limited to this screen size, so another size would make the
    // cases meaningless.
    ASSERT_EQ(plat::screenWidth(), 800);
    ASSERT_EQ(plat::screenHeight(), 800);
    pc->writeHostFile("c/windows/ldg.ini", std::string("[Ledgora]\r\nPATH=C:\\LDG\r\n") + GetParam().keys);
    writeSettings();
    start();
    // What the frame asks the layer for; the layer's offscreen frame margins
    // are its own.
    const plat::TWindowAttr& attr = app->frame()->attr;
    // The attributes hold a width and a height, which are added to the position to get edges
    // comparable with the keys.
    EXPECT_EQ((plat::Rect{attr.x, attr.y, attr.x + attr.w, attr.y + attr.h}), GetParam().expected);
    EXPECT_TRUE(plat::isWindowVisible(frameWindow()));
}

// The two directions are corrected separately. X=600 with W=500 has its right edge left of its
// left one, so the frame spans 0 to 800 across, while 10 to 300 stays down. In TooHigh, -5 becomes
// 0 and 900 becomes 800, and X and W are kept.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlacementTest,
    ::testing::Values(PlacementCase{"Missing", "", {0, 0, 800, 800}},
                      PlacementCase{"Inside", "X=10\r\nY=20\r\nW=410\r\nH=320\r\n", {10, 20, 410, 320}},
                      PlacementCase{"RightLeftOfLeft", "X=600\r\nY=10\r\nW=500\r\nH=300\r\n", {0, 10, 800, 300}},
                      PlacementCase{"LeftBeyondScreen", "X=900\r\nY=10\r\nW=1000\r\nH=300\r\n", {0, 10, 800, 300}},
                      PlacementCase{"TooHigh", "X=10\r\nY=-5\r\nW=300\r\nH=900\r\n", {10, 0, 300, 800}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace ldg::test
