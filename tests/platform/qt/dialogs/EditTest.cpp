// Single-line edit controls: capitals, hidden password text, text limit,
// selection and the editing keys, EN_CHANGE, input that stops at the right
// edge without ES_AUTOHSCROLL, and the clipboard.
#include "support/DialogFixture.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/VirtualKeys.h"

#include <QImage>

namespace ldg::plat::test {
namespace {

// Both id and code must match, since the commands of all the dialog's controls land in the same
// vector.
int countChanges(const std::vector<Command>& commands, int id)
{
    int n = 0;
    for (const Command& c : commands)
        n += c.id == id && c.code == EN_CHANGE ? 1 : 0;
    return n;
}

TEST_F(DialogTest, UpperCasePasswordFieldTurnsInputIntoHiddenCapitals)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    setFocus(getDlgItem(dlg, 102));
    // The umlaut is a single byte, and its capital is \xC4. That makes seven characters and one
    // EN_CHANGE for each.
    type("geheim\xE4");
    EXPECT_EQ(getDlgItemText(dlg, 102), "GEHEIM\xC4");
    EXPECT_EQ(countChanges(commands, 102), 7);
    // What shows is stars, not letters: the field looks the same for another word.
    const QImage shown = grabClient(getDlgItem(dlg, 102));
    setDlgItemText(dlg, 102, "ANDERS\xC4");
    setFocus(getDlgItem(dlg, 102));
    // For equal pictures the second word needs the same length, 7, the focus, and the caret at the
    // same place behind the last character.
    sendDlgItemMessage(dlg, 102, EM_SETSEL, 7, 7);
    EXPECT_EQ(grabClient(getDlgItem(dlg, 102)), shown);
}

TEST_F(DialogTest, EditingKeysSelectionAndLimit)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd edit = getDlgItem(dlg, 101);
    setFocus(edit);
    type("Kassenbuch");
    key(VK_HOME);
    // Home and Delete take the "K", End and Backspace the "h", which leaves "assenbuc" with the
    // caret at 8.
    key(VK_DELETE);
    key(VK_END);
    key(VK_BACK, 8);
    EXPECT_EQ(getDlgItemText(dlg, 101), "assenbuc");
    key(VK_LEFT, 0, ACC_SHIFT);
    key(VK_LEFT, 0, ACC_SHIFT);
    // EM_GETSEL packs the start into the low word and the end into the high word. The two steps
    // left from 8 select "uc", which the next typed letter replaces.
    EXPECT_EQ(sendMessage(edit, EM_GETSEL, 0, 0), makeLong(6, 8));
    type("X");
    EXPECT_EQ(getDlgItemText(dlg, 101), "assenbX");
    sendMessage(edit, EM_SETSEL, 0, 5);
    // The first five letters, "assen", give way to "Ta", and the rest "bX" stays behind them.
    sendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LParam>("Ta"));
    EXPECT_EQ(getDlgItemText(dlg, 101), "TabX");

    sendMessage(edit, EM_LIMITTEXT, 6, 0);
    // Earlier notifications are dropped, so that an EN_MAXTEXT found below can only come from the
    // typing that follows.
    commands.clear();
    key(VK_END);
    // "TabX" has four of the six characters allowed: "1" and "2" fit, "3" is refused and reported.
    type("123");
    EXPECT_EQ(getDlgItemText(dlg, 101), "TabX12");
    bool maxText = false;
    for (const Command& c : commands)
        maxText = maxText || (c.id == 101 && c.code == EN_MAXTEXT);
    EXPECT_TRUE(maxText);
}

// Types sixteen wide letters into two fields of 40 pixels. Without ES_AUTOHSCROLL only those that
// fit are kept; with it the text scrolls and all sixteen stay.
TEST_F(DialogTest, WithoutAutoScrollInputStopsAtTheRightEdge)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd edit = createWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 40, 20, dlg, 150);
    setFocus(edit);
    type("WWWWWWWWWWWWWWWW");
    const std::size_t kept = getWindowText(edit).size();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 16u);
    const Hwnd scrolling = createWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 30, 40,
                                       20, dlg, 151);
    setFocus(scrolling);
    type("WWWWWWWWWWWWWWWW");
    EXPECT_EQ(getWindowText(scrolling).size(), 16u);
}

// A key filter as the entry fields have one: digits only, by WM_CHAR.
WindowProc digitsOnlyBefore = nullptr;
MsgResult digitsOnly(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    // Characters below 0x20 pass, so that Backspace still works. Whatever is not filtered goes on
    // to the previous procedure, which must be stored in digitsOnlyBefore before messages arrive
    // here.
    if (message == WM_CHAR && wParam >= 0x20 && (wParam < '0' || wParam > '9'))
        return 0;
    return callWindowProc(digitsOnlyBefore, hwnd, message, wParam, lParam);
}

// Goes through both sets of clipboard keys, Ctrl with C, X and V as well as Ctrl and Shift with
// Insert and Delete, and then pastes with a key filter in place.
TEST_F(DialogTest, ClipboardKeysCopyCutAndPastePastTheKeyFilter)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd edit = getDlgItem(dlg, 101);
    setFocus(edit);
    type("Kasse 12");
    sendMessage(edit, EM_SETSEL, 0, 5);
    setClipboardText("");
    key('C', 0, ACC_CONTROL);
    EXPECT_EQ(clipboardText(), "Kasse");
    sendMessage(edit, EM_SETSEL, 6, 8);
    key(VK_INSERT, 0, ACC_CONTROL);
    EXPECT_EQ(clipboardText(), "12");
    // The range 0 to 6 takes in the space, so the cut leaves just "12" in the field.
    sendMessage(edit, EM_SETSEL, 0, 6);
    key('X', 0, ACC_CONTROL);
    EXPECT_EQ(clipboardText(), "Kasse ");
    EXPECT_EQ(getDlgItemText(dlg, 101), "12");
    key(VK_END);
    key('V', 0, ACC_CONTROL);
    EXPECT_EQ(getDlgItemText(dlg, 101), "12Kasse ");
    sendMessage(edit, EM_SETSEL, 0, 2);
    key(VK_DELETE, 0, ACC_SHIFT);
    EXPECT_EQ(clipboardText(), "12");
    EXPECT_EQ(getDlgItemText(dlg, 101), "Kasse ");
    // The cut left the caret at the start, so the paste puts "12" back in front.
    key(VK_INSERT, 0, ACC_SHIFT);
    EXPECT_EQ(getDlgItemText(dlg, 101), "12Kasse ");

    // A paste takes the first line and goes around a key filter; the limit holds.
    digitsOnlyBefore = setWindowProc(edit, &digitsOnly);
    setDlgItemText(dlg, 101, "");
    type("1a2");
    EXPECT_EQ(getDlgItemText(dlg, 101), "12");
    setClipboardText("7,5%\r\nzweite Zeile");
    // Comma and percent sign would not get through digitsOnly as WM_CHAR, so their arrival shows
    // that the paste does not come as typed characters. The text ends at the line break.
    key('V', 0, ACC_CONTROL);
    EXPECT_EQ(getDlgItemText(dlg, 101), "127,5%");
    sendMessage(edit, EM_LIMITTEXT, 8, 0);
    // Six of eight characters are taken, so only "7," of the clipboard text fits: a paste that is
    // too long is shortened, not refused.
    key('V', 0, ACC_CONTROL);
    EXPECT_EQ(getDlgItemText(dlg, 101), "127,5%7,");
    // The former procedure is put back, so the filter ends with this test.
    setWindowProc(edit, digitsOnlyBefore);
}

TEST_F(DialogTest, APasswordIsNeitherCopiedNorCut)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd edit = getDlgItem(dlg, 102);
    setFocus(edit);
    type("geheim");
    setClipboardText("frei");
    // 0 to -1 selects the whole text, so copy and cut would have something to take.
    sendMessage(edit, EM_SETSEL, 0, -1);
    key('C', 0, ACC_CONTROL);
    key('X', 0, ACC_CONTROL);
    // The old clipboard text survives both keys, and the cut does not delete the field's text
    // either.
    EXPECT_EQ(clipboardText(), "frei");
    EXPECT_EQ(getDlgItemText(dlg, 102), "GEHEIM");
    key('V', 0, ACC_CONTROL);
    // Pasting into the field is allowed. It replaces the selection, which is still in place, and
    // turns the text into capitals as typing does.
    EXPECT_EQ(getDlgItemText(dlg, 102), "FREI");
}

} // namespace
} // namespace ldg::plat::test
