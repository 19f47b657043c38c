// The dialog's keyboard: Tab and Shift+Tab over the tab stops, arrow keys
// within a group, Alt+letter (or a letter where the focus takes no
// characters) for mnemonics, Enter for the focused or default push button,
// Escape for Cancel. A control keeps the keys it asks for with WM_GETDLGCODE.
#include "platform/dos/Codepage.h"
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/DialogInternal.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/System.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/Window.h"

namespace ldg::plat {

namespace {

// Passes the key along so that a control can answer differently for each key. A focus of 0 yields
// no wishes, leaving the key to the dialog.
unsigned dlgCode(Hwnd h, const Msg& msg)
{
    return h == 0 ? 0u : static_cast<unsigned>(sendMessage(h, WM_GETDLGCODE, msg.wParam, 0));
}

// The focus moves first, so the button already shows as the default when its click is handled.
void pressButton(Hwnd dlg, Hwnd button)
{
    setDialogFocus(dlg, button);
    sendMessage(button, BM_CLICK, 0, 0);
}

// The control named by the mnemonic letter, searched after the focus.
bool mnemonic(Hwnd dlg, Hwnd focus, char letter)
{
    const std::vector<Hwnd> all = dialogControls(dlg);
    // Without a focused control the search starts at the last one, so the first step wraps to
    // index 0. For an empty dialog n is 0 and the loop does not run.
    std::size_t at = all.size() - 1;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == focus)
            at = i;
    const std::size_t n = all.size();
    // Running k up to n brings the focused control itself in last, after all others with the same
    // letter.
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (at + k) % n;
        const Hwnd h = all[i];
        if (!isWindowVisible(h) || !isWindowEnabled(h))
            continue;
        const auto code = static_cast<unsigned>(sendMessage(h, WM_GETDLGCODE, 0, 0));
        // The text of other controls, such as edit fields, is content and not a caption with a
        // mnemonic.
        if ((code & (DLGC_BUTTON | DLGC_STATIC)) == 0)
            continue;
        // With SS_NOPREFIX an ampersand in the label is plain text.
        if ((code & DLGC_STATIC) != 0 &&
            (static_cast<std::uint32_t>(getWindowLong(h, GWL_STYLE)) & SS_NOPREFIX) != 0)
            continue;
        if (mnemonicOf(getWindowText(h)) != letter)
            continue;
        if ((code & DLGC_BUTTON) != 0) {
            pressButton(dlg, h);
            return true;
        }
        // A label: the focus goes to the next control that takes it.
        for (std::size_t j = 1; j < n; ++j) {
            const Hwnd next = all[(i + j) % n];
            const auto c = static_cast<unsigned>(sendMessage(next, WM_GETDLGCODE, 0, 0));
            if ((c & DLGC_STATIC) == 0 && isWindowVisible(next) && isWindowEnabled(next)) {
                setDialogFocus(dlg, next);
                return true;
            }
        }
        // The letter counts as used even if no control after the label can take the focus.
        return true;
    }
    return false;
}

} // namespace

// Returns true when the key is used up and must not reach the control. The control's own wishes
// are checked before each kind of navigation.
bool isDialogMessage(const Msg& msg, unsigned character, unsigned modifiers)
{
    const Hwnd dlg = dialogOf(msg.hwnd);
    if (dlg == 0)
        return false;
    // 0 stands for the dialog window itself having the focus.
    const Hwnd focus = msg.hwnd == dlg ? 0 : msg.hwnd;
    const bool alt = (modifiers & ACC_ALT) != 0;
    const bool ctrl = (modifiers & ACC_CONTROL) != 0;
    if (msg.message == WM_CHAR)
        return false;
    const unsigned code = dlgCode(focus, msg);
    // Alt combinations go on even here, so mnemonics still work from a control that wants all
    // keys.
    if ((code & DLGC_WANTALLKEYS) != 0 && !alt)
        return false;
    const auto vk = static_cast<unsigned>(msg.wParam);
    switch (vk) {
    case VK_TAB:
        if (alt || ctrl || (code & DLGC_WANTTAB) != 0)
            return false;
        setDialogFocus(dlg, getNextDlgTabItem(dlg, focus, (modifiers & ACC_SHIFT) != 0));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (alt || (code & DLGC_WANTARROWS) != 0 || focus == 0)
            return false;
        const Hwnd next = getNextDlgGroupItem(dlg, focus, vk == VK_LEFT || vk == VK_UP);
        // Getting the same control back means the group has no other usable member; the key is
        // consumed all the same.
        if (next != 0 && next != focus) {
            const auto nextCode = static_cast<unsigned>(sendMessage(next, WM_GETDLGCODE, 0, 0));
            setDialogFocus(dlg, next);
            // Arrows select radio buttons as they move, while other controls only get the focus.
            if ((nextCode & DLGC_RADIOBUTTON) != 0)
                sendMessage(next, BM_CLICK, 0, 0);
        }
        return true;
    }
    case VK_RETURN: {
        if (alt)
            return false;
        // A focused push button is clicked directly, whatever the dialog's default is.
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
            sendMessage(focus, BM_CLICK, 0, 0);
            return true;
        }
        const int defId = static_cast<int>(sendMessage(dlg, DM_GETDEFID, 0, 0));
        // The command is sent even if no control has this id; only an existing but disabled button
        // blocks it.
        const int id = defId != 0 ? defId : IDOK;
        const Hwnd button = getDlgItem(dlg, id);
        if (button != 0 && !isWindowEnabled(button)) {
            messageBeep();
            return true;
        }
        sendMessage(dlg, WM_COMMAND, static_cast<WParam>(id), makeLong(button, BN_CLICKED));
        return true;
    }
    case VK_ESCAPE: {
        const Hwnd cancel = getDlgItem(dlg, IDCANCEL);
        // A disabled Cancel button blocks Escape; a dialog without one still receives IDCANCEL.
        if (cancel != 0 && !isWindowEnabled(cancel))
            return true;
        sendMessage(dlg, WM_COMMAND, IDCANCEL, makeLong(cancel, BN_CLICKED));
        return true;
    }
    default:
        break;
    }
    // Mnemonics: Alt+letter always; a plain letter where the focus takes none.
    char letter = 0;
    // Letter and digit keys use the key code, which is the upper-case character; other keys use
    // the typed character, raised to upper case.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        letter = static_cast<char>(vk);
    else if (character >= 0x20)
        letter = dos::upperAnsi(static_cast<char>(character));
    if (letter == 0 || ctrl)
        return false;
    if (!alt && (code & DLGC_WANTCHARS) != 0)
        return false;
    if (mnemonic(dlg, focus, letter))
        return true;
    // An unmatched Alt combination beeps and stops here, while an unmatched plain letter is passed
    // on.
    if (alt) {
        messageBeep();
        return true;
    }
    return false;
}

} // namespace ldg::plat
