// The dialog's keyboard: Tab and Shift+Tab in template order over the tab
// stops, arrows within a radio group, Alt+mnemonic on labels and buttons,
// Enter for the default or focused button, Escape for Cancel, and controls
// that keep keys with WM_GETDLGCODE.
#include "support/DialogFixture.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WindowInternal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ldg::plat::test {
namespace {

// The first radio button, 103, stands for its whole group here: 104 and 105 are missing from the
// expected order because only the arrow keys move between the buttons of a group.
TEST_F(DialogTest, TabMovesOverTheTabStopsInTemplateOrder)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    ASSERT_NE(dlg, 0u);
    std::vector<int> order;
    // Focus is read before each Tab, so the first entry is the control focused on opening. The
    // eighth Tab comes after 3 has been recorded and brings the focus back to 101, which the check
    // after the loop relies on.
    for (int i = 0; i < 8; ++i) {
        order.push_back(getDlgCtrlId(getFocus()));
        key(VK_TAB, 9);
    }
    EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 106, 107, 1, 2, 3}));
    EXPECT_EQ(getDlgCtrlId(getFocus()), 101);   // round again
    key(VK_TAB, 9, ACC_SHIFT);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 3);
    key(VK_TAB, 9, ACC_SHIFT);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 2);
}

// The dialog opens with the focus in 101, so a single Tab reaches edit 102. EM_GETSEL packs the
// start into the low word and the end into the high word, so makeLong(0, 3) means that all of
// "ABC" is selected.
TEST_F(DialogTest, TabIntoAnEditSelectsItsText)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    setDlgItemText(dlg, 102, "ABC");
    key(VK_TAB, 9);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 102);
    EXPECT_EQ(sendDlgItemMessage(dlg, 102, EM_GETSEL, 0, 0), makeLong(0, 3));
}

// One arrow key does two things, moving the focus and checking the button it lands on, and the
// other buttons of the group lose their check.
TEST_F(DialogTest, ArrowsMoveWithinTheRadioGroupAndCheck)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    setFocus(getDlgItem(dlg, 103));
    key(VK_DOWN);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 104);
    EXPECT_EQ(isDlgButtonChecked(dlg, 104), 1u);
    // From 104 these two presses go to 105 and then round to 103. The Up further below wraps the
    // other way, from 103 to 105.
    key(VK_DOWN);
    key(VK_DOWN);   // wraps inside the group
    EXPECT_EQ(getDlgCtrlId(getFocus()), 103);
    EXPECT_EQ(isDlgButtonChecked(dlg, 103), 1u);
    EXPECT_EQ(isDlgButtonChecked(dlg, 104), 0u);
    EXPECT_EQ(isDlgButtonChecked(dlg, 105), 0u);
    key(VK_UP);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 105);
}

// What a mnemonic does depends on the control that carries it: a label passes the focus on, a
// radio button or check box becomes checked, and a push button sends its command.
TEST_F(DialogTest, AltMnemonicFocusesTheControlAfterItsLabelOrPressesTheButton)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    key('P', 'p', ACC_ALT);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 102);
    key('L', 'l', ACC_ALT);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 107);
    key('N', 'n', ACC_ALT);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 101);
    key('R', 'r', ACC_ALT);   // "D&rei"
    EXPECT_EQ(isDlgButtonChecked(dlg, 105), 1u);
    key('M', 'm', ACC_ALT);
    EXPECT_EQ(isDlgButtonChecked(dlg, 106), 1u);
    // Emptied so that the assertions below can only be met by a command that Alt+W caused.
    commands.clear();
    key('W', 'w', ACC_ALT);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().id, 3);
    EXPECT_EQ(commands.back().code, BN_CLICKED);
    // Typed into an edit, a letter is a letter.
    setFocus(getDlgItem(dlg, 101));
    // Selecting everything first makes the typed letter replace whatever the edit holds, so the
    // text must be exactly "w".
    sendDlgItemMessage(dlg, 101, EM_SETSEL, 0, -1);
    key('W', 'w');
    EXPECT_EQ(getDlgItemText(dlg, 101), "w");
}

// The dialog stays open after each command, so commands grows by one per step, and the index
// checked shows which step sent it.
TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    ASSERT_EQ(getDlgCtrlId(getFocus()), 101);
    key(VK_RETURN, 13);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, IDOK);
    key(VK_ESCAPE, 27);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].id, IDCANCEL);
    // A focused push button takes Enter and shows as the default one.
    setDialogFocus(dlg, getDlgItem(dlg, 3));
    // A button reports DLGC_DEFPUSHBUTTON in its WM_GETDLGCODE reply while it is the default. Both
    // buttons are asked, because the mark has to leave 1 when it reaches 3.
    EXPECT_NE(sendDlgItemMessage(dlg, 3, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    EXPECT_EQ(sendDlgItemMessage(dlg, 1, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    key(VK_RETURN, 13);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[2].id, 3);
    // A click does the same.
    postMessage(getDlgItem(dlg, 2), WM_LBUTTONDOWN, MK_LBUTTON, makeLong(3, 3));
    postMessage(getDlgItem(dlg, 2), WM_LBUTTONUP, 0, makeLong(3, 3));
    // The two mouse messages are only posted, so nothing has happened to the button until the
    // queue is run here.
    runPending();
    EXPECT_EQ(getDlgCtrlId(getFocus()), 2);
    EXPECT_NE(sendDlgItemMessage(dlg, 2, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    EXPECT_EQ(sendDlgItemMessage(dlg, 3, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[3].id, IDCANCEL);
    // Back in an edit, OK is the default again.
    key(VK_TAB, 9);
    // From button 2 the first Tab reaches 3 and the second wraps round to edit 101.
    key(VK_TAB, 9);
    EXPECT_EQ(getDlgCtrlId(getFocus()), 101);
    EXPECT_NE(sendDlgItemMessage(dlg, 1, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
}

TEST_F(DialogTest, QtKeyPressesReachTheDialogKeyboard)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    ASSERT_EQ(getDlgCtrlId(getFocus()), 101);
    // Sends a real Qt event to the widget that has the focus at that moment, asked anew for each
    // press because the keys move it, and then runs the messages the event left in the queue.
    auto press = [](int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
        QCoreApplication::sendEvent(widgetOf(getFocus()), &event);
        runPending();
    };
    press(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(getDlgItemText(dlg, 101), "a");
    press(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(getDlgCtrlId(getFocus()), 102);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, and not as Key_Tab with a modifier.
    press(Qt::Key_Backtab, Qt::ShiftModifier, "");
    EXPECT_EQ(getDlgCtrlId(getFocus()), 101);
    press(Qt::Key_W, Qt::AltModifier, "w");
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().id, 3);
}

// The edit's procedure from before the subclassing, to which wantsEverything passes messages on.
// It is a global because a window procedure is a plain function and cannot capture state.
WindowProc g_editProc = nullptr;
std::vector<unsigned> g_chars;

MsgResult wantsEverything(Hwnd h, MsgId m, WParam w, LParam l)
{
    // The two wishes are added to the edit's own reply, so the flags it reports by itself remain.
    if (m == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS | DLGC_WANTTAB | callWindowProc(g_editProc, h, m, w, l);
    if (m == WM_CHAR) {
        // Recorded before the filter decides, so rejected characters are seen too: "1a2" leaves
        // three entries here but only "12" in the edit.
        g_chars.push_back(static_cast<unsigned>(w));
        if (w < '0' || w > '9')
            return 0;   // a digit filter
    }
    return callWindowProc(g_editProc, h, m, w, l);
}

TEST_F(DialogTest, SubclassedEditKeepsTheKeysItAsksForAndSeesEveryCharacter)
{
    const Hwnd dlg = openDialog(kPlainDialog);
    const Hwnd edit = getDlgItem(dlg, 101);
    g_chars.clear();
    g_editProc = setWindowProc(edit, &wantsEverything);
    setFocus(edit);
    type("1a2");
    EXPECT_EQ(getDlgItemText(dlg, 101), "12");
    EXPECT_EQ(g_chars, (std::vector<unsigned>{'1', 'a', '2'}));
    commands.clear();
    key(VK_TAB, 9);
    key(VK_RETURN, 13);
    // DLGC_WANTTAB keeps Tab from moving the focus, and DLGC_WANTALLKEYS keeps Enter from pressing
    // the default button, so neither key has an effect outside the edit.
    EXPECT_EQ(getFocus(), edit);
    EXPECT_TRUE(commands.empty());
}

} // namespace
} // namespace ldg::plat::test
