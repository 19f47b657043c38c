// The close check on the real frame: the questions in order with their
// answers, a failed save that keeps the program running, the placement
// written (not when minimised), and the close box showing About first.
#include "support/StartedProgramFixture.h"

#include "platform/dos/ProfileFile.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

namespace {

// Drives the exit of a started program with scripted dialog answers and compares what remains: the
// frame window, the year in memory, the year file and the placement keys in ldg.ini. The fixture
// writes a known ldg.ini before the start and then marks a year as modified, so that an exit has
// something to ask. Tests register their answers before sending the command, because the dialogs
// open while it is handled. A placement key that is missing reads as -1, a value no test expects.
int placementKey(const char* key)
{
    return dos::getPrivateProfileInt("Ledgora", key, -1, "ldg.ini");
}

} // namespace

class ClosingTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // Must be on disk before start(), since the frame takes its placement from it. W and H are
        // the right and bottom edges, so this frame is 600 wide and 400 high.
        pc->writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\nX=10\r\nY=20\r\nW=610\r\nH=420\r\n");
        writeSettings();
        start();
        // Forgets the About dialog that the start itself opened; otherwise the exact list of
        // dialogs in CloseBoxShowsAboutFirst would hold 100 twice.
        script().reset();
        script().enable();
        script().setUnansweredHandler([this](const std::string& what) { unanswered.push_back(what); });
        // A changed year 2024 whose file goes into C:\LDG.
        year().header().year = 2024;
        year().setPath("C:\\LDG\\ldg.24");
        year().setModified(true);
    }
    // The exit command, as chosen from the menu.
    void exitCommand()
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, 2, 0);
        plat::runPending();
    }
};

// One exit with its answers and outcome. In dialogs, 38 is the question about the open-items list
// and 1 the one about the year, in the order asked.
struct AnswerCase {
    const char* name;
    int openItemsAnswer; // 0: the list is not modified
    int yearAnswer;
    std::vector<int> dialogs;
    bool closed;
    bool yearSaved;
};

class CloseAnswerTest : public ClosingTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CloseAnswerTest, AsksInOrderAndActsOnTheAnswer)
{
    const AnswerCase& c = GetParam();
    if (c.openItemsAnswer != 0) {
        app->frame()->openItems().setModified(true);
        script().onDialog(38, {DialogScript::press(c.openItemsAnswer)});
    }
    // Registered for ListCancel too, where cancelling the list must end the exit before this
    // question; the comparison of asked proves that it never came up.
    script().onDialog(1, {DialogScript::press(c.yearAnswer)});
    exitCommand();
    std::vector<int> asked;
    for (int id : script().openedDialogs())
        if (id == 38 || id == 1)
            asked.push_back(id);
    EXPECT_EQ(asked, c.dialogs);
    EXPECT_EQ(plat::isWindow(frameWindow()), !c.closed);
    EXPECT_EQ(std::filesystem::exists(pc->host("c/ldg/ldg.24")), c.yearSaved);
    // Holds for the answer No as well: the year is dropped and no longer counts as modified,
    // although nothing was written.
    if (c.closed) {
        EXPECT_FALSE(year().isOpen());
        EXPECT_FALSE(year().isModified());
        // The rectangle it was placed at, whatever frame the platform draws.
        EXPECT_EQ(placementKey("X"), 10);
        EXPECT_EQ(placementKey("W"), 610);
    } else {
        EXPECT_TRUE(year().isOpen());
    }
    EXPECT_TRUE(unanswered.empty());
}

// The two cases with both questions give them opposite answers, which shows that the year file
// depends on the year's answer alone.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseAnswerTest,
    ::testing::Values(AnswerCase{"YearYes", 0, plat::IDYES, {1}, true, true},
                      AnswerCase{"YearNo", 0, plat::IDNO, {1}, true, false},
                      AnswerCase{"YearCancel", 0, plat::IDCANCEL, {1}, false, false},
                      AnswerCase{"ListNoThenYearYes", plat::IDNO, plat::IDYES, {38, 1}, true, true},
                      AnswerCase{"ListYesThenYearNo", plat::IDYES, plat::IDNO, {38, 1}, true, false},
                      AnswerCase{"ListCancel", plat::IDCANCEL, plat::IDYES, {38}, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClosingTest, FailedSaveShowsItsMessageAndKeepsRunning)
{
    // A folder this test does not create, so the answer Yes leads to a write that fails.
    year().setPath("C:\\FEHLT\\ldg.24");
    script().onDialog(1, {DialogScript::press(plat::IDYES)});
    script().answerMessageBox(plat::IDOK);
    exitCommand();
    EXPECT_TRUE(plat::isWindow(frameWindow()));
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(script().messageBoxes()[0].caption, "Ledgora");
    EXPECT_NE(processState().lastStatus, 1);
    EXPECT_TRUE(year().isModified());
    EXPECT_TRUE(year().isOpen());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ClosingTest, CloseBoxShowsAboutFirst)
{
    // Moves the frame away from the values in ldg.ini, so that the keys read below can only come
    // from this close.
    plat::moveWindow(frameWindow(), 30, 40, 500, 300, true);
    script().onDialog(100, {DialogScript::press(1)});
    script().onDialog(1, {DialogScript::press(plat::IDNO)});
    plat::sendMessage(frameWindow(), plat::WM_SYSCOMMAND, plat::SC_CLOSE, 0);
    plat::runPending();
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{100, 1}));
    EXPECT_FALSE(plat::isWindow(frameWindow()));
    const plat::Rect placed{placementKey("X"), placementKey("Y"), placementKey("W"), placementKey("H")};
    // The keys hold edges, not sizes: 30 + 500 gives 530 and 40 + 300 gives 340.
    EXPECT_EQ(placed, (plat::Rect{30, 40, 530, 340}));
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(ClosingTest, MinimisedFrameLeavesThePlacementAlone)
{
    // An unmodified year raises no question, so no answer is scripted here.
    year().setModified(false);
    plat::showWindow(frameWindow(), plat::SW_MINIMIZE);
    plat::runPending();
    exitCommand();
    EXPECT_FALSE(plat::isWindow(frameWindow()));
    EXPECT_EQ(placementKey("X"), 10);
    EXPECT_EQ(placementKey("Y"), 20);
    EXPECT_EQ(placementKey("W"), 610);
    EXPECT_EQ(placementKey("H"), 420);
}

} // namespace ldg::test
