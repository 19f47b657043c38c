// Commands 105 and 106 on the frame with an open year: the search dialog
// and its account list, a hit as the top and selected row of the cash book,
// F3 through the hits, the question after the last one, and hits shown
// whichever window had the focus (a toolbar button, another child).
#include "support/YearFilesFixture.h"

#include "platform/helpview/WinHelp.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/TWindow.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/AccountFile.h"
#include "view/core/VoucherSearch.h"

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

constexpr const char* kNoCriteria = "Es wurden keine Suchbedingungen definiert!";
constexpr const char* kNoHit = "Suche war erfolglos.\nNeue Suchbedingungen definieren?";

class SearchTest : public YearFilesTest {
protected:
    void SetUp() override
    {
        YearFilesTest::SetUp();
        // The search state is shared by the whole process. A hit left by one test would let F3 in
        // the next go on from it, so it is cleared before and after each test.
        searchState() = SearchState{};
        // Written in unsorted order, so that the dialog's sorted list can be told from the order
        // of the file.
        ASSERT_TRUE(writeAccountFile(accountFilePath(), {"Miete", "Bank", "Kasse"}));
    }
    void TearDown() override
    {
        searchState() = SearchState{};
        YearFilesTest::TearDown();
    }

    // Seven vouchers; those at 1, 4 and 5 take 50.00.
    void openSevenVouchers()
    {
        // Positions count from 0. The voucher at 2 has its 50.00 as an expense, so an income
        // search must pass over it. The last one has number 12, which differs from its place in
        // the list.
        writeYear(2024, {{"02.01.2024", "1", 10.0f, 0.0f, 1},
                         {"03.01.2024", "2", 50.0f, 0.0f, 1},
                         {"04.01.2024", "3", 0.0f, 50.0f, 1},
                         {"05.01.2024", "4", 20.0f, 0.0f, 1},
                         {"06.01.2024", "5", 50.0f, 0.0f, 1},
                         {"07.01.2024", "6", 50.0f, 0.0f, 1},
                         {"08.01.2024", "12", 30.0f, 0.0f, 1}});
        openYear(2024);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(cashBook(), nullptr);
        ASSERT_EQ(plat::getFocus(), cashBook()->hWindow);
    }
    void send(unsigned command)
    {
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, command, 0);
        plat::runPending();
    }
    // F3 as the accelerator sends it.
    void pressF3()
    {
        // The high word 1 marks an accelerator and the low word 0 says that no control sent it, as
        // in 16-bit Windows. send passes 0, which is how a menu choice arrives.
        plat::sendMessage(frameWindow(), plat::WM_COMMAND, 106, plat::makeLong(0, 1));
        plat::runPending();
    }
    void searchFor(int field, const std::string& text)
    {
        // The script has to be in place before the command is sent, because the dialog is worked
        // through while the command runs. Control 8 starts the search; control 2 closes the dialog
        // without one.
        script().onDialog(14, {DialogScript::setText(field, text), DialogScript::press(8)});
        send(105);
    }
    TCashBookList& list() { return *cashBook()->list; }
    // The hit at the top, selected, under the bar.
    void expectTopAndSelected(long index)
    {
        EXPECT_EQ(list().topIndex(), index);
        EXPECT_EQ(list().selectedIndex(), index);
        EXPECT_EQ(list().selectionY(), 0);
        const QImage shot = plat::grabClient(list().hWindow);
        int black = 0;
        // One pixel row through the middle of the top line is enough: the bar fills most of it
        // with black, while letters on a plain row cover far less.
        for (int x = 0; x < shot.width(); ++x)
            black += shot.pixelColor(x, list().lineHeight() / 2) == QColor(0, 0, 0) ? 1 : 0;
        EXPECT_GT(black, shot.width() * 3 / 4);
    }
};

} // namespace

TEST_F(SearchTest, WithoutCriteriaTheDialogSaysSoAndStaysOpen)
{
    openSevenVouchers();
    bool openAfterMessage = false;
    script().answerMessageBox(plat::IDOK);
    // The steps run in order: search with empty fields, note after the message whether the dialog
    // still exists, then close it. Without the last step the dialog would stay open.
    script().onDialog(14, {DialogScript::press(8),
                           [&](plat::Hwnd dlg) { openAfterMessage = plat::isWindow(dlg); },
                           DialogScript::press(2)});
    send(105);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoCriteria});
    EXPECT_TRUE(openAfterMessage);
    // Dialog 11 was opened before the search; 14 appears once, so the message did not make the
    // dialog open anew.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 14}));
    EXPECT_EQ(searchState().searchHit, -1);
    // Nothing was found, so the list stays on its last row, where opening the year put it.
    EXPECT_EQ(list().topIndex(), 6);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, AHitBecomesTheTopRowAndTheSelectedRow)
{
    openSevenVouchers();
    searchFor(110, "12");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(searchState().searchHit, 6);
    expectTopAndSelected(6);

    // The second hit lies above the first, at 2 after 6. It can be reached only if a new search
    // starts from the top instead of going on from the last hit.
    searchFor(110, "3");
    EXPECT_EQ(searchState().searchHit, 2);
    expectTopAndSelected(2);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, TheDialogStartsEmptyInAndModeWithTheSortedAccounts)
{
    openSevenVouchers();
    std::vector<std::string> accounts;
    long selected = 0;
    unsigned andChecked = 0;
    std::vector<std::string> typed;
    // The dialog exists only while the script runs, so this step copies what it sees into locals,
    // and the checks follow once the command has returned.
    script().onDialog(14, {[&](plat::Hwnd dlg) {
                               const auto count = plat::sendDlgItemMessage(dlg, 99, plat::LB_GETCOUNT, 0, 0);
                               for (int i = 0; i < count; ++i) {
                                   char text[80] = {};
                                   plat::sendDlgItemMessage(dlg, 99, plat::LB_GETTEXT, static_cast<plat::WParam>(i),
                                                            reinterpret_cast<plat::LParam>(text));
                                   accounts.emplace_back(text);
                               }
                               // LB_ERR means that no entry is selected, so the account is no
                               // condition until the user picks one.
                               selected = static_cast<long>(plat::sendDlgItemMessage(dlg, 99, plat::LB_GETCURSEL, 0, 0));
                               andChecked = plat::isDlgButtonChecked(dlg, 10);
                               // Letters stay out of the number and amount fields only.
                               for (int id : {110, 112, 113, 111, 115})
                                   plat::sendDlgItemMessage(dlg, id, plat::WM_CHAR, 'x', 0);
                               for (int id : {110, 112, 113, 111, 115})
                                   typed.push_back(plat::getDlgItemText(dlg, id));
                               // The letters typed above would count as conditions. In and mode an
                               // "x" as text or date would keep "Kasse" from finding anything.
                               plat::setDlgItemText(dlg, 111, "");
                               plat::setDlgItemText(dlg, 115, "");
                           },
                           DialogScript::selectString(99, "Kasse"), DialogScript::press(8)});
    send(105);
    EXPECT_EQ(accounts, (std::vector<std::string>{"Bank", "Kasse", "Miete"}));
    EXPECT_EQ(selected, plat::LB_ERR);
    EXPECT_EQ(andChecked, 1u);
    EXPECT_EQ(typed, (std::vector<std::string>{"", "", "", "x", "x"}));
    // Every voucher of the fixture is booked on "Kasse".
    EXPECT_EQ(searchState().searchHit, 0);
    expectTopAndSelected(0);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, WithoutTheAccountFileTheDialogSaysSoAndStillSearches)
{
    // SetUp has already written the file, so it has to be removed here, before the dialog reads
    // it.
    std::filesystem::remove(pc->host("c/ldg/ldg.gr"));
    openSevenVouchers();
    script().answerMessageBox(plat::IDOK);
    searchFor(111, "beleg");
    // Exactly one box: the missing file is reported, and the search that follows finds its voucher
    // without a further message.
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], "Achtung! Datei LDG.GR nicht gefunden!\n Dadurch keine Kontenliste verf\xFCgbar!");
    EXPECT_EQ(searchState().searchHit, 0);
    expectTopAndSelected(0);
}

TEST_F(SearchTest, HelpOpensTheHelpFileAndTheDialogStays)
{
    openSevenVouchers();
    bool open = false;
    // Control 998 asks for help and must not end the dialog, so a separate press of control 2 is
    // needed to close it.
    script().onDialog(14, {DialogScript::press(998), [&](plat::Hwnd dlg) { open = plat::isWindow(dlg); },
                           DialogScript::press(2)});
    send(105);
    EXPECT_TRUE(open);
    EXPECT_NE(plat::helpViewerMessage().find("C:\\LDG\\ldg.hlp"), std::string::npos) << plat::helpViewerMessage();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, F3WalksFromHitToHit)
{
    openSevenVouchers();
    // Field 112 is the income. The hits are 1, 4 and 5; position 2 is passed over because its
    // 50.00 is an expense.
    searchFor(112, "50");
    expectTopAndSelected(1);
    pressF3();
    expectTopAndSelected(4);
    pressF3();
    expectTopAndSelected(5);
    EXPECT_TRUE(boxTexts().empty());

    // A new search starts at the first voucher again.
    searchFor(112, "50");
    expectTopAndSelected(1);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, AfterTheLastHitF3AsksThenSaysThereIsNoSearch)
{
    openSevenVouchers();
    searchFor(112, "50");
    pressF3();
    pressF3();
    expectTopAndSelected(5);

    // The answer has to be queued before the key, since the question appears while F3 is being
    // handled. No ends the search: the hit goes to -1, but the list keeps the last hit selected.
    script().answerMessageBox(plat::IDNO);
    pressF3();
    ASSERT_EQ(boxTexts(), std::vector<std::string>{kNoHit});
    const auto& box = script().messageBoxes()[0];
    EXPECT_EQ(box.caption, "Ledgora");
    EXPECT_EQ(box.flags, plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_TASKMODAL);
    EXPECT_EQ(searchState().searchHit, -1);
    expectTopAndSelected(5);

    script().answerMessageBox(plat::IDOK);
    // With the hit at -1 there is no search to go on with, so F3 now reports missing conditions.
    pressF3();
    // boxTexts collects the boxes of the whole test, so the earlier question is still the first
    // entry.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kNoHit, kNoCriteria}));
    expectTopAndSelected(5);
    // Dialog 14 is listed once: neither the No nor the second message opened it again.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 14}));
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, YesToTheQuestionOpensTheDialogAgain)
{
    openSevenVouchers();
    // Number 99 does not exist, so the first dialog leads to the question, Yes opens the second
    // one, and number 4 is found at position 3. The queued dialogs are used up in this order.
    script().answerMessageBox(plat::IDYES);
    script().onDialog(14, {DialogScript::setText(110, "99"), DialogScript::press(8)});
    script().onDialog(14, {DialogScript::setText(110, "4"), DialogScript::press(8)});
    send(105);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoHit});
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 14, 14}));
    expectTopAndSelected(3);

    // F3 after the last hit, answered Yes, opens the dialog as well.
    script().answerMessageBox(plat::IDYES);
    // This time the dialog is closed without a search, so the list has to stay on the earlier hit.
    script().onDialog(14, {DialogScript::press(2)});
    pressF3();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kNoHit, kNoHit}));
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{11, 14, 14, 14}));
    expectTopAndSelected(3);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, AHitIsShownWhicheverWindowHadTheFocus)
{
    openSevenVouchers();
    // Another child of the frame, as a chart or list window would be.
    auto* other = new plat::TWindow(app->frame(), "Andere");
    ASSERT_TRUE(app->frame()->createChild(other));
    plat::runPending();
    // Makes sure the new child really took the focus; if the cash book still had it, the test
    // would prove nothing.
    ASSERT_NE(plat::getFocus(), cashBook()->hWindow);
    searchFor(110, "4");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(plat::getFocus(), cashBook()->hWindow);
    expectTopAndSelected(3);

    searchFor(112, "50");
    expectTopAndSelected(1);
    // The focus is taken away again, as the search before gave it back to the cash book. F3 has to
    // work from here too.
    plat::setFocus(other->hWindow);
    pressF3();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(plat::getFocus(), cashBook()->hWindow);
    expectTopAndSelected(4);
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(SearchTest, TheToolbarButtonFindsAndTheKeysMoveTheListAfterwards)
{
    openSevenVouchers();
    // A pressed picture button takes the focus before its command runs.
    const plat::Hwnd button = plat::getDlgItem(frameWindow(), 27);
    ASSERT_NE(button, 0u);
    plat::setFocus(button);
    script().onDialog(14, {DialogScript::setText(110, "4"), DialogScript::press(8)});
    // A button's command carries its handle in the low word and the click code 0 in the high word,
    // unlike the menu and accelerator forms above.
    plat::sendMessage(frameWindow(), plat::WM_COMMAND, 27, plat::makeLong(button, 0));
    plat::runPending();
    EXPECT_TRUE(boxTexts().empty());
    expectTopAndSelected(3);
    ASSERT_EQ(plat::getFocus(), cashBook()->hWindow);
    // Posted to the window with the focus, as a real key would be, so it reaches the list only if
    // the focus has left the button. From row 3 it moves to row 4.
    plat::MessageLoop::instance().postKey(plat::getFocus(), plat::VK_DOWN, 0, 0);
    plat::runPending();
    EXPECT_EQ(list().selectedIndex(), 4);
    EXPECT_TRUE(unanswered.empty());
}

} // namespace ldg::test
