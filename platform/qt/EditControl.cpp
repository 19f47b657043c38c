// "EDIT", single line: typing (capitals with ES_UPPERCASE, stars shown with
// ES_PASSWORD), caret and selection by keys and mouse, a text limit,
// horizontal scrolling with ES_AUTOHSCROLL (without it, input stops at the
// right edge), the clipboard (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR and their
// keys), EN_CHANGE / EN_SETFOCUS / EN_KILLFOCUS to the parent.
#include "platform/dos/Codepage.h"
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/System.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/Window.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace ldg::plat {

namespace {

// Runs a text field as a window procedure over two stores: the text is the window's own text,
// while caret, selection, scroll position and limit sit in a map keyed by window handle. Typing,
// deleting, pasting and EM_REPLACESEL meet in replaceSelection, which treats each of them as
// swapping the selected range for a new string. Keys and mouse go through moveCaret instead. Both
// paths end in changed, which scrolls before it asks for a repaint. WM_CREATE sets up the map
// entry and WM_NCDESTROY removes it.
constexpr int kMargin = 2;

// caret is the moving end of the selection and anchor the fixed one, so either may be the larger;
// equal values mean nothing is selected. Both are byte offsets from 0 to the text length, and code
// that changes the text must keep them in that range.
struct EditState {
    int caret = 0;
    int anchor = 0;
    int limit = 0;       // 0 = none
    // Offset of the first character drawn; what lies before it is scrolled off to the left.
    int firstVisible = 0;
    bool focus = false;
};

std::map<Hwnd, EditState>& states()
{
    // References to map entries stay valid while other fields come and go, so callers may hold an
    // EditState& across calls. Looking up an unknown handle creates a default entry.
    static std::map<Hwnd, EditState> all;
    return all;
}

std::uint32_t styleOf(Hwnd hwnd)
{
    return static_cast<std::uint32_t>(getWindowLong(hwnd, GWL_STYLE));
}

// The text as shown: stars for a password.
std::string shown(Hwnd hwnd, const std::string& text)
{
    // One star per byte keeps offsets into the shown text equal to offsets into the real one.
    return (styleOf(hwnd) & ES_PASSWORD) != 0 ? std::string(text.size(), '*') : text;
}

int textWidth(Hwnd hwnd, std::string_view text)
{
    // Measures on a screen context with the control's font selected, so it also works outside
    // WM_PAINT.
    Hdc dc = getDC(0);
    Hgdiobj old = selectObject(dc, controlFont(hwnd));
    const int w = getTextExtent(dc, text).cx;
    selectObject(dc, old);
    releaseDC(0, dc);
    return w;
}

// Scrolls as little as needed. A caret left of the view pulls firstVisible back to it; a caret too
// far right pushes firstVisible on until the text between them fits. With a room of 95 pixels,
// letters 10 wide and the caret at 12, firstVisible goes from 0 to 3, where the remaining 90
// pixels fit.
void keepCaretVisible(Hwnd hwnd, EditState& st)
{
    const std::string text = shown(hwnd, getWindowText(hwnd));
    // A margin on both sides and one pixel for the caret bar: a client width of 100 leaves 95.
    const int room = getClientRect(hwnd).width() - 2 * kMargin - 1;
    st.firstVisible = std::min(st.firstVisible, st.caret);
    while (st.firstVisible < st.caret &&
           textWidth(hwnd, std::string_view(text).substr(static_cast<std::size_t>(st.firstVisible),
                                                        static_cast<std::size_t>(st.caret - st.firstVisible))) > room)
        ++st.firstVisible;
}

void changed(Hwnd hwnd, EditState& st)
{
    keepCaretVisible(hwnd, st);
    invalidateRect(hwnd, nullptr, true);
}

// Replaces the selection by `input`, as typing does; false when nothing fitted.
bool replaceSelection(Hwnd hwnd, const std::string& input, bool notify)
{
    EditState& st = states()[hwnd];
    std::string text = getWindowText(hwnd);
    // The selection may have been made in either direction, so its ends are sorted first.
    const int from = std::min(st.caret, st.anchor);
    const int to = std::max(st.caret, st.anchor);
    std::string add = input;
    // Case is changed before the width test below, since capitals and small letters differ in
    // width. ES_UPPERCASE wins if both styles are set.
    if ((styleOf(hwnd) & ES_UPPERCASE) != 0)
        for (char& c : add)
            c = dos::upperAnsi(c);
    else if ((styleOf(hwnd) & ES_LOWERCASE) != 0)
        for (char& c : add)
            c = dos::lowerAnsi(c);
    // The selected text makes room for the new one, so only what survives counts against the
    // limit. With limit 5, "ABCDE" and two letters selected, keep is 3 and a pasted "xyz" is cut
    // to two letters.
    const int keep = static_cast<int>(text.size()) - (to - from);
    if (st.limit > 0 && keep + static_cast<int>(add.size()) > st.limit) {
        // The lower bound of 0 covers text that is already longer than a limit set afterwards.
        add.resize(static_cast<std::size_t>(std::max(0, st.limit - keep)));
        notifyParent(hwnd, EN_MAXTEXT);
    }
    std::string next = text.substr(0, static_cast<std::size_t>(from)) + add + text.substr(static_cast<std::size_t>(to));
    // Here the input is refused as a whole, not cut to fit. Pure deletions skip the test, so that
    // a text too wide for the field can still be shortened.
    if ((styleOf(hwnd) & ES_AUTOHSCROLL) == 0 && !add.empty()) {
        const int room = getClientRect(hwnd).width() - 2 * kMargin - 1;
        if (textWidth(hwnd, shown(hwnd, next)) > room) {
            messageBeep();
            return false;
        }
    }
    if (add.empty() && from == to)
        return false;
    setWindowText(hwnd, next);
    // Set after the text is stored, because the WM_SETTEXT handler puts caret, anchor and scroll
    // position back to 0. The caret ends up behind the inserted text with nothing selected.
    st.caret = st.anchor = from + static_cast<int>(add.size());
    changed(hwnd, st);
    if (notify)
        notifyParent(hwnd, EN_CHANGE);
    return true;
}

// Measures ever longer pieces from the first visible character and keeps the last end that lies at
// most 2 pixels right of x. With letters 10 wide the gaps are at 2, 12 and 22, so x = 20 gives
// offset 2 and x = 19 gives 1. A point left of the text gives firstVisible.
int caretFromX(Hwnd hwnd, const EditState& st, int x)
{
    const std::string text = shown(hwnd, getWindowText(hwnd));
    int best = st.firstVisible;
    for (int i = st.firstVisible; i <= static_cast<int>(text.size()); ++i) {
        const int w = kMargin + textWidth(hwnd, std::string_view(text).substr(static_cast<std::size_t>(st.firstVisible),
                                                                           static_cast<std::size_t>(i - st.firstVisible)));
        if (w <= x + 2)
            best = i;
    }
    return best;
}

// Paints in layers: background, border, the whole visible text, the selected part again in white
// on its own colour, and the caret bar last so that nothing covers it.
void paintEdit(Hwnd hwnd, Hdc dc, const EditState& st)
{
    const Rect r = getClientRect(hwnd);
    const bool enabled = isWindowEnabled(hwnd);
    fillSolid(dc, r, enabled ? brushColour(controlBrush(hwnd, dc, CTLCOLOR_EDIT)) : kFaceColour);
    if ((styleOf(hwnd) & WS_BORDER) != 0)
        frameRect(dc, r, kTextColour);
    Hgdiobj old = selectObject(dc, controlFont(hwnd));
    setBkMode(dc, TRANSPARENT);
    const std::string text = shown(hwnd, getWindowText(hwnd));
    const TextMetrics tm = getTextMetrics(dc);
    const int y = (r.height() - tm.height) / 2;
    // The start is capped at the text length because substr throws when it begins past the end.
    const std::string_view visible = std::string_view(text).substr(
        static_cast<std::size_t>(std::min<int>(st.firstVisible, static_cast<int>(text.size()))));
    setTextColor(dc, enabled ? kTextColour : kGrayTextColour);
    textOut(dc, kMargin, y, visible);
    // Offsets relative to the visible part; a selection that starts in the scrolled-off text is
    // cut at the left edge. Selection 2 to 8 with firstVisible 5 becomes 0 to 3.
    const int from = std::max(std::min(st.caret, st.anchor), st.firstVisible) - st.firstVisible;
    const int to = std::max(st.caret, st.anchor) - st.firstVisible;
    // Measures with the font used for drawing, so highlight and caret line up with the letters.
    auto xAt = [&](int i) {
        return kMargin + getTextExtent(dc, visible.substr(0, static_cast<std::size_t>(std::clamp<int>(i, 0, static_cast<int>(visible.size()))))).cx;
    };
    if (st.focus && to > from) {
        const int x1 = xAt(from);
        const int x2 = xAt(to);
        fillSolid(dc, Rect{x1, y, x2, y + tm.height}, kSelectionColour);
        setTextColor(dc, rgb(255, 255, 255));
        textOut(dc, x1, y, visible.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    }
    if (st.focus) {
        const int cx = xAt(st.caret - st.firstVisible);
        fillSolid(dc, Rect{cx, y, cx + 1, y + tm.height}, kTextColour);
    }
    selectObject(dc, old);
}

std::string selectedText(Hwnd hwnd, const EditState& st)
{
    const std::string text = getWindowText(hwnd);
    const auto from = static_cast<std::size_t>(std::min(st.caret, st.anchor));
    const auto to = static_cast<std::size_t>(std::max(st.caret, st.anchor));
    // substr would throw for a start beyond the text, hence the test; an end beyond it is simply
    // cut.
    return from < text.size() ? text.substr(from, to - from) : std::string();
}

// A password never leaves its field.
void copySelection(Hwnd hwnd, const EditState& st)
{
    if ((styleOf(hwnd) & ES_PASSWORD) != 0 || st.caret == st.anchor)
        return;
    setClipboardText(selectedText(hwnd, st));
}

// The clipboard's first line, as typed but past any key filter of the field
// (its dialog checks what it holds).
void paste(Hwnd hwnd)
{
    std::string text = clipboardText();
    // Without a line break find_first_of gives npos and the whole text stays.
    text = text.substr(0, text.find_first_of("\r\n"));
    // Control characters become blanks: "A", tab, "B", line break, "C" is pasted as "A B".
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    // An empty string would delete the selection, so an empty clipboard must not reach
    // replaceSelection.
    if (!text.empty())
        replaceSelection(hwnd, text, true);
}

// The clipboard keys of Windows: Ctrl+C and Ctrl+Ins copy, Ctrl+X and
// Shift+Del cut, Ctrl+V and Shift+Ins paste.
MsgId clipboardCommand(WParam key, unsigned modifiers)
{
    // Compared for equality, so a further modifier such as Shift with Ctrl+V makes no clipboard
    // command. The result 0 means the key is none.
    const bool ctrl = modifiers == ACC_CONTROL;
    const bool shift = modifiers == ACC_SHIFT;
    if ((ctrl && key == 'C') || (ctrl && key == VK_INSERT))
        return WM_COPY;
    if ((ctrl && key == 'X') || (shift && key == VK_DELETE))
        return WM_CUT;
    if ((ctrl && key == 'V') || (shift && key == VK_INSERT))
        return WM_PASTE;
    return 0;
}

void moveCaret(Hwnd hwnd, EditState& st, int to, bool extend)
{
    const int len = static_cast<int>(getWindowText(hwnd).size());
    // The clamp lets callers pass caret - 1 or caret + 1 without checking for the ends of the
    // text.
    st.caret = std::clamp(to, 0, len);
    if (!extend)
        st.anchor = st.caret;
    changed(hwnd, st);
}

} // namespace

MsgResult editControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam)
{
    if (MsgResult font = 0; handleFontMessage(hwnd, message, wParam, lParam, font))
        return font;
    switch (message) {
    // A fresh state replaces any entry under this handle; the caret starts behind the initial
    // text.
    case WM_CREATE: {
        EditState st;
        st.caret = st.anchor = static_cast<int>(getWindowText(hwnd).size());
        states()[hwnd] = st;
        return 0;
    }
    case WM_NCDESTROY:
        states().erase(hwnd);
        forgetControlFont(hwnd);
        return 0;
    // Tells the dialog code to leave arrows and characters to the field and that it understands
    // EM_SETSEL. Tab is not claimed, so it can still move between controls.
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // paintEdit fills the whole client area itself; a nonzero result reports the erasing as done.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hwnd, ps);
        paintEdit(hwnd, dc, states()[hwnd]);
        endPaint(hwnd, ps);
        return 0;
    }
    // The default procedure stores the text first, so that the scrolling in changed measures the
    // new text. The parent gets EN_CHANGE for a text set by the program too.
    case WM_SETTEXT: {
        defWindowProc(hwnd, message, wParam, lParam);
        EditState& st = states()[hwnd];
        st.caret = st.anchor = st.firstVisible = 0;
        changed(hwnd, st);
        notifyParent(hwnd, EN_CHANGE);
        return 1;
    }
    case WM_GETTEXTLENGTH:
        return static_cast<MsgResult>(getWindowText(hwnd).size());
    case WM_SETFOCUS:
        states()[hwnd].focus = true;
        invalidateRect(hwnd, nullptr, true);
        notifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS: {
        EditState& st = states()[hwnd];
        st.focus = false;
        // Dropping the selection here means it does not reappear when the focus returns.
        st.anchor = st.caret;
        invalidateRect(hwnd, nullptr, true);
        notifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    }
    case WM_ENABLE:
        invalidateRect(hwnd, nullptr, true);
        return 0;
    // Start in the low word and end in the high word, in sorted order, so the direction of the
    // selection is lost.
    case EM_GETSEL: {
        const EditState& st = states()[hwnd];
        return makeLong(static_cast<unsigned>(std::min(st.caret, st.anchor)),
                        static_cast<unsigned>(std::max(st.caret, st.anchor)));
    }
    // A negative value stands for the end of the text, a larger one is cut to it. With five
    // characters, 0 and -1 select everything, while -1 and -1 put the caret at the end.
    case EM_SETSEL: {
        EditState& st = states()[hwnd];
        const int len = static_cast<int>(getWindowText(hwnd).size());
        const int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
        const int end = static_cast<int>(lParam);
        st.anchor = start < 0 ? len : std::min(start, len);
        st.caret = end < 0 ? len : std::min(end, len);
        changed(hwnd, st);
        return 1;
    }
    // Applies to later input only; a longer text already in the field is not cut.
    case EM_LIMITTEXT:
        states()[hwnd].limit = static_cast<int>(wParam);
        return 0;
    case EM_REPLACESEL:
        // A null pointer counts as an empty string and so deletes the selection.
        replaceSelection(hwnd, lParam != 0 ? reinterpret_cast<const char*>(lParam) : "", true);
        return 0;
    case WM_CHAR: {
        // The unsigned type matters: as a signed char, letters from 0x80 up would be negative and
        // fail the test for printable characters below.
        const auto c = static_cast<unsigned char>(wParam);
        EditState& st = states()[hwnd];
        if (c == 8) {
            // Backspace without a selection first selects the character before the caret, then
            // deletes like any selection. At offset 0 nothing is selected and nothing changes.
            if (st.caret == st.anchor && st.caret > 0)
                --st.anchor;
            replaceSelection(hwnd, "", true);
        } else if (c >= 0x20 && c != 0x7F) {
            replaceSelection(hwnd, std::string(1, static_cast<char>(c)), true);
        }
        return 0;
    }
    case WM_COPY:
        copySelection(hwnd, states()[hwnd]);
        return 0;
    case WM_CUT: {
        EditState& st = states()[hwnd];
        // copySelection gives no sign when it copies nothing, so the same conditions are tested
        // here; otherwise cutting in a password field would delete text without copying it.
        if ((styleOf(hwnd) & ES_PASSWORD) == 0 && st.caret != st.anchor) {
            copySelection(hwnd, st);
            replaceSelection(hwnd, "", true);
        }
        return 0;
    }
    case WM_CLEAR:
        if (states()[hwnd].caret != states()[hwnd].anchor)
            replaceSelection(hwnd, "", true);
        return 0;
    case WM_PASTE:
        paste(hwnd);
        return 0;
    case WM_KEYDOWN: {
        EditState& st = states()[hwnd];
        const unsigned modifiers = MessageLoop::instance().keyModifiers();
        if (const MsgId command = clipboardCommand(wParam, modifiers)) {
            // Sent to the field itself, so a filter that subclassed it lets
            // the message through to this procedure.
            sendMessage(hwnd, command, 0, 0);
            return 0;
        }
        const bool shift = (modifiers & ACC_SHIFT) != 0;
        switch (wParam) {
        case VK_LEFT: moveCaret(hwnd, st, st.caret - 1, shift); return 0;
        case VK_RIGHT: moveCaret(hwnd, st, st.caret + 1, shift); return 0;
        case VK_HOME: moveCaret(hwnd, st, 0, shift); return 0;
        case VK_END: moveCaret(hwnd, st, static_cast<int>(getWindowText(hwnd).size()), shift); return 0;
        // Selects the character after the caret and deletes it. At the end of the text the cap
        // brings the anchor back to the caret, so nothing is removed.
        case VK_DELETE:
            if (st.caret == st.anchor)
                ++st.anchor;
            st.anchor = std::min<int>(st.anchor, static_cast<int>(getWindowText(hwnd).size()));
            replaceSelection(hwnd, "", true);
            return 0;
        default: return defWindowProc(hwnd, message, wParam, lParam);
        }
    }
    case WM_LBUTTONDOWN: {
        setFocus(hwnd);
        EditState& st = states()[hwnd];
        // Sets the anchor from which a drag then extends the selection.
        moveCaret(hwnd, st, caretFromX(hwnd, st, xOfLParam(lParam)), false);
        setCapture(hwnd);
        return 0;
    }
    case WM_MOUSEMOVE:
        // The capture taken on button down doubles as the sign that a drag is under way.
        if (getCapture() == hwnd) {
            EditState& st = states()[hwnd];
            moveCaret(hwnd, st, caretFromX(hwnd, st, xOfLParam(lParam)), true);
        }
        return 0;
    case WM_LBUTTONUP:
        if (getCapture() == hwnd)
            releaseCapture();
        return 0;
    default:
        return defWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace ldg::plat
