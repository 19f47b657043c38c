// Command 10 and dialogs 18 and 19: the account file read into the sorted
// list, new and delete, OK writing the list, Cancel forgetting it, and the
// messages for a missing file and a failed save.
#include "support/VoucherDialogFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Window.h"

#include <filesystem>

namespace ldg::test {

using plat::DialogScript;

namespace {

// \xFC is the u umlaut as a single byte of the Windows code page; the box text is compared in that
// encoding, not in UTF-8.
constexpr const char* kFileMissing =
    "Achtung! Datei LDG.GR nicht gefunden!\n Dadurch keine Kontenliste verf\xFC" "gbar!";
constexpr const char* kSaveFailed =
    "Achtung! Fehler beim sichern der Datei LDG.GR!\nKontenliste konnte nicht gesichert werden!";

// Prepares the answer to the next dialog 19: the name goes into field 102, then OK. The action
// must stand before press(10), which opens that dialog. The name is captured by value because the
// action runs after this function has returned.
DialogScript::Action newAccount(const std::string& name)
{
    return [name](plat::Hwnd) {
        DialogScript::instance().onDialog(19, {DialogScript::setText(102, name), DialogScript::press(1)});
    };
}

} // namespace

class AccountsDialogTest : public VoucherDialogTest {};

TEST_F(AccountsDialogTest, AMissingFileSaysSoAndListsNothing)
{
    // The fixture provides an account file, so it has to go before the command reads it.
    std::filesystem::remove(pc->host("c/ldg/ldg.gr"));
    script().answerMessageBox(plat::IDOK);
    // Starts with an entry, so that an empty list afterwards proves the script ran and found
    // nothing, rather than never having run.
    std::vector<std::string> shown{"?"};
    script().onDialog(18, {[&](plat::Hwnd dlg) { shown = listTexts(dlg, 99); }, DialogScript::press(2)});
    send(10);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kFileMissing});
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(std::filesystem::exists(pc->host("c/ldg/ldg.gr")));
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(AccountsDialogTest, ThreeRecordsAreShownSortedWithTheFirstSelected)
{
    std::vector<std::string> shown;
    std::optional<std::string> selected;
    script().onDialog(18, {[&](plat::Hwnd dlg) {
                               shown = listTexts(dlg, 99);
                               selected = selectedText(dlg, 99);
                           },
                           DialogScript::press(2)});
    // The dialog is worked through inside send(), so the variables the script captures by
    // reference are filled when it returns.
    send(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bank", "Kasse", "Porto"}));
    EXPECT_EQ(selected, "Bank");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(unanswered.empty());
}

// Names as typed, twice if typed twice; an empty one adds nothing and a long
// one keeps its first 46 characters.
TEST_F(AccountsDialogTest, NewNamesAreSortedInAndOkWritesThemAll)
{
    const std::string long50(50, 'Z');
    script().onDialog(18, {newAccount("Miete"), DialogScript::press(10), newAccount("Miete"), DialogScript::press(10),
                           newAccount(""), DialogScript::press(10), newAccount(long50), DialogScript::press(10),
                           DialogScript::press(1)});
    send(10);
    // Button 10 opens dialog 19 four times, for the empty name too; that one just leads to no
    // record, which the file check below shows.
    EXPECT_EQ(script().openedDialogs(), (std::vector<int>{18, 19, 19, 19, 19}));
    EXPECT_EQ(accountFileBytes(),
              accountRecords({"Bank", "Kasse", "Miete", "Miete", "Porto", std::string(46, 'Z')}));
    EXPECT_TRUE(unanswered.empty());
}

// Porto is the last of three, so nothing follows that could be selected. Delete without a
// selection removes nothing and selects the first item, Bank; the list read after it still holds
// Bank and Kasse.
TEST_F(AccountsDialogTest, DeletingTheLastItemLeavesNoneSelectedThenDeleteSelectsTheFirst)
{
    // Starts with a value, so that nullopt at the end must come from the dialog and not from the
    // initialisation.
    std::optional<std::string> afterLast{"?"};
    std::optional<std::string> afterNone;
    std::vector<std::string> left;
    script().onDialog(18, {DialogScript::selectString(99, "Porto"), DialogScript::press(11),
                           [&](plat::Hwnd dlg) { afterLast = selectedText(dlg, 99); }, DialogScript::press(11),
                           [&](plat::Hwnd dlg) {
                               afterNone = selectedText(dlg, 99);
                               left = listTexts(dlg, 99);
                           },
                           DialogScript::selectString(99, "Bank"), DialogScript::press(11),
                           [&](plat::Hwnd dlg) { left.push_back(selectedText(dlg, 99).value_or("-")); },
                           DialogScript::press(1)});
    send(10);
    EXPECT_EQ(afterLast, std::nullopt);
    EXPECT_EQ(afterNone, "Bank");
    // Deleting Bank selects Kasse, which followed it.
    EXPECT_EQ(left, (std::vector<std::string>{"Bank", "Kasse", "Kasse"}));
    // Porto and Bank were deleted; the press without a selection in between cost no record.
    EXPECT_EQ(accountFileBytes(), accountRecords({"Kasse"}));
}

// One way to close the dialog: the suffix for the test's name, the button pressed, and whether the
// changes reach the file.
struct CloseCase {
    const char* name;
    int button;
    bool written;
};

class AccountsCloseTest : public AccountsDialogTest, public ::testing::WithParamInterface<CloseCase> {};

// Both runs make the same changes, deleting Kasse and adding Bar, and differ in the last button.
// OK must give Bank, Bar and Porto; Cancel must leave the bytes read at the start.
TEST_P(AccountsCloseTest, OnlyOkWritesTheFile)
{
    const std::string before = accountFileBytes();
    script().onDialog(18, {DialogScript::selectString(99, "Kasse"), DialogScript::press(11), newAccount("Bar"),
                           DialogScript::press(10), DialogScript::press(GetParam().button)});
    send(10);
    EXPECT_EQ(accountFileBytes(), GetParam().written ? accountRecords({"Bank", "Bar", "Porto"}) : before);
    EXPECT_TRUE(unanswered.empty());
}

// The last argument names the tests after the case instead of its number; googletest allows just
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Buttons, AccountsCloseTest,
                         ::testing::Values(CloseCase{"Ok", plat::IDOK, true},
                                           CloseCase{"Cancel", plat::IDCANCEL, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A directory under the temporary name makes writing the new file fail, so the old one is never
// replaced. The account added before stays in the dialog's list, and the user could try again or
// cancel.
TEST_F(AccountsDialogTest, AFailedSaveSaysSoAndKeepsTheDialogAndTheOldFile)
{
    const std::string before = accountFileBytes();
    // The new file is written beside the old one first; that name is taken.
    std::filesystem::create_directories(pc->host("c/ldg/ldg.gr$"));
    std::vector<std::string> shown;
    // The answer has to be in place before the command is sent, since the box comes up while the
    // script is pressing OK.
    script().answerMessageBox(plat::IDOK);
    // No Cancel: the script finds the dialog still open after OK.
    script().onDialog(18, {newAccount("Bar"), DialogScript::press(10), DialogScript::press(1),
                           [&](plat::Hwnd dlg) { shown = listTexts(dlg, 99); }});
    send(10);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kSaveFailed});
    // Unlike in the other tests, a complaint from the script is expected here: it proves that OK
    // did not close the dialog after the failed save.
    ASSERT_EQ(unanswered.size(), 1u);
    EXPECT_NE(unanswered[0].find("still open"), std::string::npos) << unanswered[0];
    EXPECT_EQ(shown, (std::vector<std::string>{"Bank", "Bar", "Kasse", "Porto"}));
    EXPECT_EQ(accountFileBytes(), before);
}

} // namespace ldg::test
