// Command 4 and the way back: the open-items window with its rows, menu,
// accelerators and toolbar; closing with dialog 38 (save, discard, cancel)
// and the return to the cash book.
#include "OpenItemsFixture.h"

#include "platform/qt/Menu.h"
#include "platform/qt/VirtualKeys.h"

#include <QColor>
#include <QImage>

#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

namespace {

constexpr const char* kNotFound = "Datei nicht gefunden!";

class OpenItemsWindowTest : public OpenItemsTest {
protected:
    // Undoes, point by point, what opening the mode changed: menu, accelerators, the hidden and
    // disabled cash book and the toolbar. The list in memory must be empty and unmodified too, so
    // that the next opening starts from the file.
    void expectBackInTheCashBook()
    {
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(processState().openItemsMode, 0);
        EXPECT_EQ(plat::getMenu(frameWindow()), app->mainMenu());
        EXPECT_EQ(app->accelerators(), app->mainAccelerators());
        // An ASSERT, because the handle is read through this pointer in the next line.
        ASSERT_NE(cashBook(), nullptr);
        const plat::Hwnd book = cashBook()->hWindow;
        EXPECT_TRUE(plat::isWindowVisible(book));
        EXPECT_TRUE(plat::isWindowEnabled(book));
        EXPECT_EQ(plat::getFocus(), book);
        EXPECT_GT(plat::getClientRect(book).right, 100);
        EXPECT_TRUE(plat::isWindowEnabled(plat::getDlgItem(frameWindow(), 37)));
        EXPECT_TRUE(items().items().isEmpty());
        EXPECT_FALSE(items().isModified());
    }
};

} // namespace

TEST_F(OpenItemsWindowTest, OpensWithTheLastRecordOnTopInOpenItemsMode)
{
    writeOpenItems({{"10.03.2024", "eins", "100", {"30"}}, {"12.03.2024", "zwei", "50", {}}});
    // Taken before the mode opens: the cash book is only hidden and disabled, and the open-items
    // window has to remember this very handle to bring it back.
    const plat::Hwnd book = cashBook()->hWindow;
    openMode();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(plat::getWindowText(window()->hWindow), "Offene Posten");
    EXPECT_EQ(window()->cashBookHandle, book);
    EXPECT_FALSE(plat::isWindowVisible(book));
    EXPECT_FALSE(plat::isWindowEnabled(book));
    EXPECT_EQ(processState().openItemsMode, 1);
    EXPECT_EQ(plat::getMenu(frameWindow()), app->openItemsMenu());
    EXPECT_EQ(app->accelerators(), app->openItemsAccelerators());
    for (int id : {37, 21, 15, 16, 25})
        EXPECT_FALSE(plat::isWindowEnabled(plat::getDlgItem(frameWindow(), id))) << id;
    for (int id : {23, 24, 27})
        EXPECT_TRUE(plat::isWindowEnabled(plat::getDlgItem(frameWindow(), id))) << id;

    TOpenItemsList& list = *window()->list;
    // The records are "eins", its payment and "zwei", so the last row is 2 and is both on top and
    // selected.
    EXPECT_EQ(list.lastIndex(), 2);
    EXPECT_EQ(list.topIndex(), 2);
    EXPECT_EQ(list.selectedIndex(), 2);
    // The key goes to the window and not to the list, so this also checks that the window passes
    // it on.
    plat::sendMessage(window()->hWindow, plat::WM_KEYDOWN, plat::VK_HOME, 0);
    plat::runPending();
    EXPECT_EQ(list.topIndex(), 0);
    EXPECT_EQ(list.selectedIndex(), 0);
    // Rows are painted: the first row's text lies left of the bar's row.
    const QImage shot = plat::grabClient(list.hWindow);
    // Counts dark pixels in the second and third row only. Row 0 is selected after the Home key,
    // and its bar could be dark without any text being painted.
    int dark = 0;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = list.lineHeight(); y < 3 * list.lineHeight(); ++y)
            dark += shot.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemsWindowTest, WithoutAFileItSaysSoAndOpensEmpty)
{
    script().answerMessageBox(plat::IDOK);
    openMode();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNotFound});
    // 4 stands for the missing file here; the failed write in a later test leaves 3.
    EXPECT_EQ(processState().lastStatus, 4);
    EXPECT_EQ(window()->list->lastIndex(), -1);
    // Commands that need a selected record do nothing.
    send(210);
    send(205);
    EXPECT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11}));

    // Closing an unchanged list asks nothing and writes nothing.
    send(204);
    expectBackInTheCashBook();
    EXPECT_FALSE(std::filesystem::exists(hostOpenItemFile()));
    EXPECT_TRUE(unanswered.empty());
}

// closes and saved are the expected results of pressing answer in dialog 38. Cancel gives neither,
// no closes without saving.
struct CloseCase {
    const char* name;
    int answer;
    bool closes;
    bool saved;
};

class CloseAnswerTest : public OpenItemsWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseAnswerTest, DialogThirtyEightDecides)
{
    const CloseCase& c = GetParam();
    writeOpenItems({{"10.03.2024", "eins", "100", {}}});
    // The bytes from before the change show later whether closing has written the file.
    const std::string before = fileBytes(hostOpenItemFile());
    openMode();
    // Captured through the dialog, so that the list counts as modified and closing has a reason to
    // ask.
    script().onDialog(30, {DialogScript::setText(111, "neu"), DialogScript::setText(112, "5"), DialogScript::press(1),
                           DialogScript::press(2)});
    accelerator(201);
    ASSERT_TRUE(items().isModified());
    script().onDialog(38, {DialogScript::press(c.answer)});
    send(204);
    EXPECT_EQ(script().openedDialogs().back(), 38);
    // Saving over an existing file leaves the former one with a "~" behind its name. The fixture's
    // own save had nothing to replace, so this file can only come from closing.
    EXPECT_EQ(std::filesystem::exists(hostOpenItemFile() + "~"), c.saved);
    // After cancel the window stays, with both records still unsaved in memory and the file
    // untouched; there is nothing to reopen.
    if (!c.closes) {
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(items().isModified());
        EXPECT_EQ(items().items().countOpenItems(), 2);
        EXPECT_EQ(fileBytes(hostOpenItemFile()), before);
        return;
    }
    expectBackInTheCashBook();
    EXPECT_EQ(fileBytes(hostOpenItemFile()) == before, !c.saved);
    // Opening again shows what the file holds.
    openMode();
    EXPECT_EQ(items().items().countOpenItems(), c.saved ? 2 : 1);
    // Item numbers start at 0, so a file with one item has 1 as the next number and one with two
    // items has 2.
    EXPECT_EQ(items().header().nextItemNumber, c.saved ? 2u : 1u);
    EXPECT_TRUE(unanswered.empty());
}

// The last argument takes the name of each case into the test name; it has to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, CloseAnswerTest,
                         ::testing::Values(CloseCase{"Yes", plat::IDYES, true, true},
                                           CloseCase{"No", plat::IDNO, true, false},
                                           CloseCase{"Cancel", plat::IDCANCEL, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OpenItemsWindowTest, AFailedSaveKeepsTheWindowAndTheChanges)
{
    script().answerMessageBox(plat::IDOK);
    openMode();
    // Changed only after opening, so the list was read from the usual path and just the save meets
    // a directory that does not exist.
    app->frame()->setOpenItemsPath("C:\\FEHLT\\ldg.op");
    script().onDialog(30, {DialogScript::setText(111, "neu"), DialogScript::setText(112, "5"), DialogScript::press(1),
                           DialogScript::press(2)});
    send(201);
    script().onDialog(38, {DialogScript::press(plat::IDYES)});
    // The second box is the write error. The first answer was used up when opening the mode
    // reported the missing file.
    script().answerMessageBox(plat::IDOK);
    send(204);
    ASSERT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(boxTexts()[1], "Schreibfehler!\nDiskette/Platte voll?");
    // After a failed save nothing may be given up: the window, the record, the modified mark and
    // the mode all stay, so the user can try again.
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(items().isModified());
    EXPECT_EQ(items().items().countOpenItems(), 1);
    EXPECT_EQ(processState().lastStatus, 3);
    EXPECT_EQ(processState().openItemsMode, 1);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(OpenItemsWindowTest, TheCloseCheckSavesTheListAndKeepsItWhenTheProgramGoesOn)
{
    script().answerMessageBox(plat::IDOK);
    openMode();
    script().onDialog(30, {DialogScript::setText(111, "neu"), DialogScript::setText(112, "5"), DialogScript::press(1),
                           DialogScript::press(2)});
    send(201);
    // Saved, but the year's question is cancelled: the program goes on with
    // the list as saved, not with an empty one that a later save would write.
    year().setModified(true);
    script().onDialog(38, {DialogScript::press(plat::IDYES)});
    script().onDialog(1, {DialogScript::press(plat::IDCANCEL)});
    EXPECT_FALSE(app->canClose());
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(items().items().countOpenItems(), 1);
    EXPECT_FALSE(items().isModified());
    EXPECT_EQ(window()->list->lastIndex(), 0);

    year().setModified(false);
    // Neither the list nor the year is modified now, so closing is allowed without any dialog and
    // none is scripted.
    EXPECT_TRUE(app->canClose());
    // Read from disk into a separate list, which shows that the file holds the captured item and
    // that the second check did not write an empty list over it.
    OpenItemData reread;
    ASSERT_EQ(loadOpenItemList(reread, nullptr, "C:\\LDG\\ldg.op"), 1);
    ASSERT_EQ(reread.items().countOpenItems(), 1);
    EXPECT_EQ(std::string(reread.items().head()->item.bookingText), "neu");
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
