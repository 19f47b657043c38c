// Dialog windows: state per dialog, the default dialog procedure, creation
// from a template, the modal loop and the helpers by control id.
#include "platform/qt/Dialog.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/DialogInternal.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/MdiClient.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModalHook.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/StyleNames.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/qt/WindowTable.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace ldg::plat {

namespace {

// Everything a live dialog remembers between messages, keyed by its window in dialogs().
// createDialogFromTemplate adds the entry, fills it while making the controls and installs the
// procedure last; defDlgProc consults it for each message and erases it at WM_NCDESTROY. endDialog
// records the answer here, and runModalDialog polls that record until it may destroy the window. A
// pointer to an entry is good only until the window is destroyed.
struct DialogState {
    // Empty while the controls are being made, and for good if the caller passes none; defDlgProc
    // then answers alone.
    DialogProc proc;
    int templateId = 0;
    int result = 0;
    // Set by endDialog; a modal dialog remains a window after this until runModalDialog notices
    // the flag.
    bool ended = false;
    // Set once runModalDialog takes over; tells endDialog to leave the destruction to the loop.
    bool modal = false;
    // Control id of the button Enter presses when no push button has the focus; 0 means none, and
    // the keyboard code then falls back to IDOK.
    int defId = 0;
    // Belongs to the dialog unless it is the shared dialogFont().
    Hfont font = nullptr;
    // Last control focused through setDialogFocus; it gets the focus back when the dialog window
    // itself receives WM_SETFOCUS.
    Hwnd lastFocus = 0;
    Hwnd focusBefore = 0; // where the focus goes back after a modal run
};

std::map<Hwnd, DialogState>& dialogs()
{
    static std::map<Hwnd, DialogState> all;
    return all;
}

// Other dialogs may come and go without moving the entry, since std::map keeps its elements in
// place.
DialogState* stateOf(Hwnd dlg)
{
    auto it = dialogs().find(dlg);
    return it == dialogs().end() ? nullptr : &it->second;
}

std::uint32_t styleOf(Hwnd h) { return static_cast<std::uint32_t>(getWindowLong(h, GWL_STYLE)); }

bool canTakeFocus(Hwnd h)
{
    return isWindowVisible(h) && isWindowEnabled(h);
}

Hwnd topLevelOf(Hwnd h)
{
    // An owner may be given as a control; the climb ends at the first window without WS_CHILD, or
    // at 0.
    while (h != 0 && (styleOf(h) & WS_CHILD) != 0)
        h = getParent(h);
    return h;
}

bool isWithin(Hwnd h, Hwnd ancestor)
{
    for (; h != 0; h = getParent(h))
        if (h == ancestor)
            return true;
    return false;
}

// The active child of an MDI frame, 0 for any other window or none active.
Hwnd activeMdiChildOf(Hwnd top)
{
    for (Hwnd c : childWindows(top)) {
        std::string name = getClassName(c);
        // Folded to upper case so that the case in which the class name is spelled does not
        // matter.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::toupper(ch); });
        if (name == kMdiClientClass)
            return mdiActiveChild(c);
    }
    return 0;
}

// Where the focus goes when a modal run ends: Windows activates the owner's
// window again. A dialog gets back the control that had the focus; an MDI
// frame passes it to its active child, unless it was inside that child
// already (a toolbar button that started the dialog keeps it no longer).
void giveFocusBack(Hwnd owner, Hwnd focusBefore)
{
    // Without an owner, the window that had the focus decides which top-level window comes back.
    const Hwnd top = topLevelOf(owner != 0 ? owner : focusBefore);
    const bool before = isWindow(focusBefore);
    // A window that another modal run still holds disabled is not activated.
    if (top == 0 || !isWindow(top) || !isWindowEnabled(top)) {
        if (before)
            setFocus(focusBefore);
        return;
    }
    const Hwnd child = activeMdiChildOf(top);
    // With no active MDI child the last test is skipped, and a focus anywhere inside the window is
    // restored as it was.
    if (!before || !isWithin(focusBefore, top) || (child != 0 && !isWithin(focusBefore, child)))
        setFocus(top);
    else
        setFocus(focusBefore);
}

} // namespace

bool isDialog(Hwnd hwnd)
{
    return stateOf(hwnd) != nullptr;
}

int dialogTemplateId(Hwnd dlg)
{
    DialogState* st = stateOf(dlg);
    return st == nullptr ? 0 : st->templateId;
}

Hwnd dialogOf(Hwnd hwnd)
{
    // Climbs through child windows only: a window without WS_CHILD that is no dialog ends the
    // search, so a popup owned by a dialog does not count as part of it.
    for (Hwnd h = hwnd; h != 0; h = getParent(h)) {
        if (isDialog(h))
            return h;
        if ((styleOf(h) & WS_CHILD) == 0)
            return 0;
    }
    return 0;
}

// The program's procedure goes first, and only what it declines reaches the switch. It runs from a
// copy because ending the dialog erases the entry that holds the std::function; the state is then
// looked up again, so st may be null in the cases below.
MsgResult defDlgProc(Hwnd dlg, MsgId message, WParam wParam, LParam lParam)
{
    DialogState* st = stateOf(dlg);
    if (st != nullptr && st->proc) {
        MsgResult result = 0;
        DialogProc proc = st->proc;   // the procedure may end the dialog
        if (proc(dlg, message, wParam, lParam, result))
            return result;
        st = stateOf(dlg);
    }
    switch (message) {
    case WM_INITDIALOG:
        // createDialogFromTemplate acts on this answer. A procedure that handles the message and
        // leaves its result 0 keeps the focus where it put it.
        return 1;   // not handled: the focus goes to the first tab stop
    case WM_CTLCOLOR:
        return reinterpret_cast<MsgResult>(getStockObject(WHITE_BRUSH));
    case WM_CLOSE:
        // Closing becomes a Cancel click, so a procedure needs to handle only the command; if it
        // declines that too, the dialog stays open.
        sendMessage(dlg, WM_COMMAND, IDCANCEL, makeLong(getDlgItem(dlg, IDCANCEL), BN_CLICKED));
        return 0;
    case WM_COMMAND:
        // Without a procedure of its own the buttons that answer end it.
        if (st != nullptr && !st->proc) {
            const int id = loWord(wParam);
            if (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO)
                endDialog(dlg, id);
        }
        return 0;
    case DM_GETDEFID:
        return st != nullptr ? st->defId : 0;
    case DM_SETDEFID:
        if (st != nullptr) {
            // The old button is restyled while defId still names it; after the assignment it could
            // no longer be found and two buttons would look like the default.
            if (Hwnd old = getDlgItem(dlg, st->defId))
                sendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, 1);
            st->defId = static_cast<int>(wParam);
            if (Hwnd now = getDlgItem(dlg, st->defId))
                sendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
        }
        return 1;
    case WM_SETFOCUS:
        if (st != nullptr && isWindow(st->lastFocus))
            setFocus(st->lastFocus);
        return 0;
    case WM_NCDESTROY:
        // The controls are gone by now; a font of the template's own goes too.
        if (st != nullptr && st->font != nullptr && st->font != dialogFont())
            deleteObject(st->font);
        dialogs().erase(dlg);
        return 0;
    default:
        return defWindowProc(dlg, message, wParam, lParam);
    }
}

// Averages the width over the 52 letters, rounding to the nearest pixel: a text 338 wide gives 338
// / 26 = 13, twice the average, and (13 + 1) / 2 = 7. The previous font is selected back before
// the device context is released.
Size dialogBaseUnits(Hfont font)
{
    Hdc dc = getDC(0);
    Hgdiobj old = selectObject(dc, font != nullptr ? font : dialogFont());
    const int letters = getTextExtent(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
    const int height = getTextMetrics(dc).height;
    selectObject(dc, old);
    releaseDC(0, dc);
    return Size{(letters / 26 + 1) / 2, height};
}

Rect mapDialogRect(Hwnd dlg, const Rect& units)
{
    DialogState* st = stateOf(dlg);
    const Size base = dialogBaseUnits(st != nullptr ? st->font : nullptr);
    // Multiplies before dividing to keep the fraction: with a base width of 6, 50 units are 300 /
    // 4 = 75 pixels, where 6 / 4 first would give 50.
    auto x = [&](int v) { return v * base.cx / 4; };
    auto y = [&](int v) { return v * base.cy / 8; };
    return Rect{x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

Hwnd createDialogIndirect(const res::DialogTemplate& tmpl, Hwnd owner, DialogProc proc, LParam param)
{
    return createDialogFromTemplate(tmpl, 0, owner, std::move(proc), param);
}

// Checks the classes and styles of the whole template before making a window, so a bad template
// leaves nothing to undo. Then it makes the hidden dialog, its controls in template order, and
// only at the end hands over to the procedure with WM_INITDIALOG. Returns 0 on failure.
Hwnd createDialogFromTemplate(const res::DialogTemplate& tmpl, int templateId, Hwnd owner, DialogProc proc,
                              LParam param)
{
    registerStandardControls();
    const std::string dialogClass = tmpl.className.empty() ? kDialogClassName : tmpl.className;
    if (ClassRegistry::instance().find(dialogClass) == nullptr) {
        std::fprintf(stderr, "dialog %d: class \"%s\" is not registered\n", templateId, dialogClass.c_str());
        return 0;
    }
    std::vector<std::string> unknown;
    std::uint32_t style = stylesFromNames(tmpl.styles, unknown);
    for (const res::ControlTemplate& c : tmpl.controls) {
        // Called only to collect unknown names; the bits are computed again when the control is
        // made.
        stylesFromNames(c.styles, unknown);
        if (ClassRegistry::instance().find(c.className) == nullptr) {
            std::fprintf(stderr, "dialog %d: control class \"%s\" is not registered\n", templateId,
                         c.className.c_str());
            return 0;
        }
    }
    if (!unknown.empty()) {
        std::fprintf(stderr, "dialog %d: unknown style %s\n", templateId, unknown.front().c_str());
        return 0;
    }
    // The font of the template (every dialog of ours says "Helv" 8).
    Hfont font = dialogFont();
    if (tmpl.fontName != "Helv" || tmpl.fontSize != 8) {
        LogFont lf;
        // Points to pixels at 96 per inch, rounded by the 36: 10 points give -(960 + 36) / 72 =
        // -13. In a LogFont a negative height means the character height without internal leading.
        lf.height = -(tmpl.fontSize * 96 + 36) / 72;
        lf.faceName = tmpl.fontName;
        font = createFont(lf);
    }
    const Size base = dialogBaseUnits(font);
    auto px = [&](int v) { return v * base.cx / 4; };
    auto py = [&](int v) { return v * base.cy / 8; };
    // Template positions count from the owner's client area, or from the screen when there is no
    // owner.
    Point origin{px(tmpl.x), py(tmpl.y)};
    if (owner != 0)
        origin = clientToScreen(owner, origin);
    // Taken before the dialog and its controls can take the focus.
    const Hwnd focusBefore = getFocus();
    // WS_VISIBLE is held back so the dialog does not appear half built; the original style decides
    // at the end whether to show it.
    const Hwnd dlg = createWindow(dialogClass, tmpl.caption, style & ~(WS_VISIBLE | WS_CHILD), origin.x, origin.y,
                                  px(tmpl.width), py(tmpl.height), owner, 0);
    if (dlg == 0)
        return 0;
    DialogState& st = dialogs()[dlg];
    st.templateId = templateId;
    st.font = font;
    st.focusBefore = focusBefore;
    Hwnd firstTab = 0;
    for (const res::ControlTemplate& c : tmpl.controls) {
        std::vector<std::string> ignored;
        const std::uint32_t cs = stylesFromNames(c.styles, ignored) | WS_CHILD | WS_VISIBLE;
        const Hwnd h = createWindow(c.className, c.text, cs, px(c.x), py(c.y), px(c.width), py(c.height), dlg, c.id);
        if (h == 0) {
            std::fprintf(stderr, "dialog %d: control %d could not be made\n", templateId, c.id);
            // Destroying the dialog takes the controls made so far with it.
            destroyWindow(dlg);
            return 0;
        }
        sendMessage(h, WM_SETFONT, reinterpret_cast<WParam>(font), 0);
        // Remembers the first enabled tab stop, which WM_INITDIALOG offers as the control to
        // focus.
        if ((cs & WS_TABSTOP) != 0 && firstTab == 0 && (cs & WS_DISABLED) == 0)
            firstTab = h;
        // The low style bits mean different things in different classes, so the control must also
        // report itself as a default push button. The first one found wins.
        if ((cs & BS_TYPEMASK) == BS_DEFPUSHBUTTON && (sendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0
            && stateOf(dlg)->defId == 0)
            stateOf(dlg)->defId = c.id;
    }
    // Installed only now, so the procedure sees no message from a time when some of its controls
    // did not exist yet.
    stateOf(dlg)->proc = std::move(proc);
    // The procedure may destroy the dialog during this message, hence the isWindow tests from here
    // on.
    if (sendMessage(dlg, WM_INITDIALOG, firstTab, param) != 0 && isWindow(dlg) && firstTab != 0)
        setDialogFocus(dlg, firstTab);
    if (isWindow(dlg) && (style & WS_VISIBLE) != 0)
        showWindow(dlg, SW_SHOW);
    return isWindow(dlg) ? dlg : 0;
}

Hwnd createDialog(Hinstance module, int templateId, Hwnd owner, DialogProc proc, LParam param)
{
    const res::DialogTemplate* tmpl = findDialogTemplate(module, templateId);
    if (tmpl == nullptr)
        return 0;
    return createDialogFromTemplate(*tmpl, templateId, owner, std::move(proc), param);
}

std::vector<Hwnd> dialogControls(Hwnd dlg)
{
    std::vector<Hwnd> out;
    for (Hwnd h : childWindows(dlg))
        if ((styleOf(h) & WS_CHILD) != 0)
            out.push_back(h);
    return out;
}

// Expects a dialog already created; returns -1 if dlg is none. The order at the end matters: read
// the result, enable the other windows, destroy the dialog, then return the focus.
int runModalDialog(Hwnd dlg, Hwnd owner, bool taskModal, const std::function<void(Hwnd)>& scripted)
{
    DialogState* st = stateOf(dlg);
    if (st == nullptr)
        return -1;
    st->modal = true;
    // Copied out because the entry is gone by the time the focus goes back.
    const Hwnd focusBefore = st->focusBefore;
    // Disable the owner (or every window of the program) while it runs.
    std::vector<Hwnd> disabled;
    for (Hwnd h : WindowTable::instance().all()) {
        // Windows that are already disabled are not recorded, so a nested run does not enable what
        // an outer run still holds.
        if (h == dlg || (styleOf(h) & WS_CHILD) != 0 || !isWindowEnabled(h))
            continue;
        Hwnd top = owner;
        while (top != 0 && (styleOf(top) & WS_CHILD) != 0)
            top = getParent(top);
        if (taskModal || h == top) {
            enableWindow(h, false);
            disabled.push_back(h);
        }
    }
    showWindow(dlg, SW_SHOW);
    if (ModalHook* hook = modalHook()) {
        bool answered = true;
        if (scripted)
            scripted(dlg);
        else
            answered = hook->dialogOpened(dlg, st->templateId);
        if (!answered && isWindow(dlg))
            endDialog(dlg, IDCANCEL);
        // Lets the messages caused by the answer take effect, for 50 rounds at most, so a dialog
        // that keeps messages pending cannot hold this step up forever.
        for (int i = 0; i < 50 && isWindow(dlg) && !stateOf(dlg)->ended && MessageLoop::instance().hasPending(); ++i)
            pumpMessages();
        // Still open after the answer: it is reported, then cancelled so that the loop below does
        // not wait for input.
        if (isWindow(dlg) && !stateOf(dlg)->ended) {
            hook->unanswered("dialog " + std::to_string(stateOf(dlg)->templateId)
                                                + " \"" + getWindowText(dlg) + "\" is still open after its answer");
            if (isWindow(dlg))
                endDialog(dlg, IDCANCEL);
        }
    }
    bool quit = false;
    while (isWindow(dlg) && !stateOf(dlg)->ended) {
        // Sleeps only when nothing is queued; waiting with a message pending would delay it until
        // the next event.
        if (!MessageLoop::instance().hasPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!pumpMessages()) {
            quit = true;
            break;
        }
    }
    // Read before destroyWindow erases the state. A dialog destroyed from elsewhere counts as
    // cancelled.
    const int result = isWindow(dlg) ? stateOf(dlg)->result : IDCANCEL;
    // Must precede giveFocusBack, which does not activate a disabled window.
    for (Hwnd h : disabled)
        enableWindow(h, true);
    if (isWindow(dlg))
        destroyWindow(dlg);
    giveFocusBack(owner, focusBefore);
    // The quit request ended this inner loop; it is posted again so that the loop outside sees it
    // too.
    if (quit) {
        MessageLoop::instance().resetQuit();
        postQuitMessage(0);
    }
    return result;
}

int dialogBox(Hinstance module, int templateId, Hwnd owner, DialogProc proc, LParam param, bool taskModal)
{
    const Hwnd dlg = createDialog(module, templateId, owner, std::move(proc), param);
    return dlg == 0 ? -1 : runModalDialog(dlg, owner, taskModal);
}

int dialogBoxIndirect(const res::DialogTemplate& tmpl, Hwnd owner, DialogProc proc, LParam param, bool taskModal)
{
    const Hwnd dlg = createDialogFromTemplate(tmpl, tmpl.id, owner, std::move(proc), param);
    return dlg == 0 ? -1 : runModalDialog(dlg, owner, taskModal);
}

// The result is stored before destroyWindow, since that erases the entry. For a modal dialog only
// the flag is set, and the call returns with the window still there.
bool endDialog(Hwnd dlg, int result)
{
    DialogState* st = stateOf(dlg);
    if (st == nullptr)
        return false;
    st->result = result;
    st->ended = true;
    if (!st->modal)
        destroyWindow(dlg);
    return true;
}

MsgResult sendDlgItemMessage(Hwnd dlg, int id, MsgId message, WParam wParam, LParam lParam)
{
    const Hwnd h = getDlgItem(dlg, id);
    return h == 0 ? 0 : sendMessage(h, message, wParam, lParam);
}

void setDlgItemText(Hwnd dlg, int id, const std::string& text)
{
    sendDlgItemMessage(dlg, id, WM_SETTEXT, 0, reinterpret_cast<LParam>(text.c_str()));
}

namespace {
// Returns nothing for a negative index or when the list box reports an error as the length.
// LB_GETTEXT also writes a terminating zero, so the buffer is one byte longer and is cut back
// afterwards.
std::optional<std::string> listBoxItem(Hwnd listBox, MsgResult index)
{
    const auto at = static_cast<WParam>(index);
    const auto length = sendMessage(listBox, LB_GETTEXTLEN, at, 0);
    if (index < 0 || length < 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    sendMessage(listBox, LB_GETTEXT, at, reinterpret_cast<LParam>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}
} // namespace

std::vector<std::string> listBoxTexts(Hwnd listBox)
{
    std::vector<std::string> texts;
    const auto count = sendMessage(listBox, LB_GETCOUNT, 0, 0);
    for (MsgResult i = 0; i < count; ++i)
        if (std::optional<std::string> text = listBoxItem(listBox, i))
            texts.push_back(std::move(*text));
    return texts;
}

std::optional<std::string> listBoxSelection(Hwnd listBox)
{
    const MsgResult selected = sendMessage(listBox, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? std::nullopt : listBoxItem(listBox, selected);
}

std::string getDlgItemText(Hwnd dlg, int id)
{
    const Hwnd h = getDlgItem(dlg, id);
    if (h == 0)
        return {};
    // The size passed includes the terminating zero, so at most 1023 characters come back; a
    // negative answer is treated as an empty text.
    std::string buffer(1024, '\0');
    const auto n = sendMessage(h, WM_GETTEXT, buffer.size(), reinterpret_cast<LParam>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(std::max<MsgResult>(n, 0)));
    return buffer;
}

void checkDlgButton(Hwnd dlg, int id, unsigned check)
{
    sendDlgItemMessage(dlg, id, BM_SETCHECK, check, 0);
}

unsigned isDlgButtonChecked(Hwnd dlg, int id)
{
    return static_cast<unsigned>(sendDlgItemMessage(dlg, id, BM_GETCHECK, 0, 0));
}

void checkRadioButton(Hwnd dlg, int first, int last, int id)
{
    // Relies on the group having consecutive ids: for 10 to 12 with id 11, the buttons receive 0,
    // 1, 0. An id outside the range clears them all.
    for (int i = first; i <= last; ++i)
        checkDlgButton(dlg, i, i == id ? 1 : 0);
}

// Walks the children in a circle from control to the nearest usable tab stop. The start need not
// be a tab stop itself; if it is the only one, it is returned.
Hwnd getNextDlgTabItem(Hwnd dlg, Hwnd control, bool previous)
{
    std::vector<Hwnd> stops;
    for (Hwnd h : dialogControls(dlg))
        if ((styleOf(h) & WS_TABSTOP) != 0 && canTakeFocus(h))
            stops.push_back(h);
    if (stops.empty())
        return 0;
    const std::vector<Hwnd> all = dialogControls(dlg);
    // Position of `control` among all children, to find the neighbour stop.
    const std::size_t at = static_cast<std::size_t>(std::find(all.begin(), all.end(), control) - all.begin());
    // The control is not a direct child, or is 0 because the dialog itself has the focus: begin at
    // the matching end.
    if (at == all.size())
        return previous ? stops.back() : stops.front();
    const std::size_t n = all.size();
    for (std::size_t k = 1; k <= n; ++k) {
        // Adding n first keeps the unsigned index from going below zero: at 0 of 4 going back, (0
        // + 4 - 1) % 4 = 3.
        const Hwnd h = all[(previous ? at + n - k : at + k) % n];
        if ((styleOf(h) & WS_TABSTOP) != 0 && canTakeFocus(h))
            return h;
    }
    return control;
}

// A group runs from a control with WS_GROUP up to, but not including, the next one; without such
// marks it reaches to the ends of the child list.
Hwnd getNextDlgGroupItem(Hwnd dlg, Hwnd control, bool previous)
{
    const std::vector<Hwnd> all = dialogControls(dlg);
    const std::size_t at = static_cast<std::size_t>(std::find(all.begin(), all.end(), control) - all.begin());
    if (at == all.size())
        return 0;
    std::size_t first = at;
    while (first > 0 && (styleOf(all[first]) & WS_GROUP) == 0)
        --first;
    std::size_t end = at + 1;
    while (end < all.size() && (styleOf(all[end]) & WS_GROUP) == 0)
        ++end;
    const std::size_t n = end - first;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t rel = at - first;
        // Wraps within the group: for a group at 2 to 4 and the control at 4, going forward gives
        // 2 + (2 + 1) % 3 = 2.
        const Hwnd h = all[first + (previous ? rel + n - k : rel + k) % n];
        if (canTakeFocus(h))
            return h;
    }
    return control;
}

void setDialogFocus(Hwnd dlg, Hwnd control)
{
    if (control == 0)
        return;
    const auto code = static_cast<unsigned>(sendMessage(control, WM_GETDLGCODE, 0, 0));
    DialogState* st = stateOf(dlg);
    // A focused push button is the default one; elsewhere the dialog's own.
    if (st != nullptr) {
        // Decides who shows as default: the focused push button, or the one named by defId. defId
        // itself is not changed, so the look returns to that button when the focus moves on to an
        // edit field.
        const bool push = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
        for (Hwnd h : dialogControls(dlg)) {
            const auto c = static_cast<unsigned>(sendMessage(h, WM_GETDLGCODE, 0, 0));
            if ((c & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0)
                continue;
            const bool isDefault = push ? h == control : getDlgCtrlId(h) == st->defId;
            // Only buttons whose look has to change are sent a style, which spares the others a
            // redraw.
            if (((c & DLGC_DEFPUSHBUTTON) != 0) != isDefault)
                sendMessage(h, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 1);
        }
        st->lastFocus = control;
    }
    setFocus(control);
    // The range 0 to -1 selects the whole text.
    if ((code & DLGC_HASSETSEL) != 0)
        sendMessage(control, EM_SETSEL, 0, -1);
}

} // namespace ldg::plat
