// "COMBOBOX" as a drop-down list (CBS_DROPDOWNLIST): the chosen item in a
// box with the arrow button; Up/Down and letters choose without dropping,
// a click or Alt+Down / F4 drops a list below it (a list box beside the
// combo box in its parent, on top). CBN_SELCHANGE for the user's choices.
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowInternal.h"

#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>

namespace ldg::plat {

namespace {

// Runs a drop-down list as two windows: the combo box, which owns items and choice, and a list box
// that exists only while dropped. dropDown creates the list, copies the items into it and gives it
// the focus; dropListProc watches its keys and clicks and posts kCloseUp back. closeUp then reads
// the selection, destroys the list and passes the index to choose. Keys pressed on the closed box
// go straight to choose, which alone reports CBN_SELCHANGE. A second map leads from a list back to
// its combo box.
constexpr MsgId kCloseUp = WM_USER + 0x3F0;   // posted to the combo box by its list

struct ComboState {
    explicit ComboState(bool sorted) : items(sorted) {}
    ListItems items;
    // Index of the chosen item, -1 for none; insertions and removals must keep it on the same
    // item.
    int current = -1;
    // Height of box and list together as given at creation, needed again at each drop.
    int fullHeight = 0;
    // 0 while closed; this is the test for whether the list is dropped.
    Hwnd list = 0;
    bool focus = false;
};

std::map<Hwnd, std::unique_ptr<ComboState>>& states()
{
    static std::map<Hwnd, std::unique_ptr<ComboState>> all;
    return all;
}

std::map<Hwnd, Hwnd>& listOwners()
{
    static std::map<Hwnd, Hwnd> all;
    return all;
}

// Gives null for a window before its WM_CREATE and after its WM_NCDESTROY. find is used because a
// ComboState cannot be made without its sort flag.
ComboState* stateOf(Hwnd hwnd)
{
    auto it = states().find(hwnd);
    return it == states().end() ? nullptr : it->second.get();
}

void choose(Hwnd hwnd, ComboState& st, int index, bool user)
{
    // Besides having nothing to choose, an empty list would give std::clamp an upper bound of -1,
    // below its lower one.
    if (st.items.count() == 0)
        return;
    // The user's steps stop at the ends: with three items, Down on item 2 asks for 3, gets 2 and
    // reports no change, and Up with no choice gets 0. A program's invalid index clears the choice
    // instead.
    index = user ? std::clamp(index, 0, st.items.count() - 1) : index;
    const int next = st.items.valid(index) ? index : -1;
    const bool change = next != st.current;
    st.current = next;
    invalidateRect(hwnd, nullptr, true);
    // Sent last, when the new choice is already stored for the parent to read.
    if (user && change)
        notifyParent(hwnd, CBN_SELCHANGE);
}

MsgResult dropListProc(Hwnd h, std::uint32_t m, WParam w, LParam l)
{
    auto it = listOwners().find(h);
    const Hwnd combo = it == listOwners().end() ? 0 : it->second;
    switch (m) {
    case WM_GETDLGCODE:
        // Claims all keys, so that a dialog does not take Enter and Escape before the list sees
        // them.
        return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
        // The list box handles the press first, so its selection is up to date when closeUp reads
        // it.
        listBoxControlProc(h, m, w, l);
        // Posted and not sent: closing destroys this list, which must not happen while its own
        // procedure is still running.
        postMessage(combo, kCloseUp, 1, 0);
        return 0;
    case WM_KEYDOWN:
        if (w == VK_RETURN || w == VK_ESCAPE) {
            postMessage(combo, kCloseUp, w == VK_RETURN ? 1 : 0, 0);
            return 0;
        }
        return listBoxControlProc(h, m, w, l);
    case WM_NCDESTROY:
        listOwners().erase(h);
        return listBoxControlProc(h, m, w, l);
    default:
        return listBoxControlProc(h, m, w, l);
    }
}

void dropDown(Hwnd hwnd, ComboState& st)
{
    if (st.list != 0)
        return;
    // Sent before the items are copied, so a parent may still fill the combo box in its handler.
    notifyParent(hwnd, CBN_DROPDOWN);
    const Hwnd parent = getParent(hwnd);
    const Rect mine = getWindowRect(hwnd);
    // The list is a child of the combo box's parent, so its position is needed in the parent's
    // coordinates.
    const Point at = screenToClient(parent, Point{mine.left, mine.bottom});
    // Created 100 high and closed at 22, the box leaves 78 for the list; below 20 it does not go.
    const int height = std::max(st.fullHeight - mine.height(), 20);
    st.list = createWindow("LISTBOX", "", WS_CHILD | WS_BORDER | WS_VSCROLL, at.x, at.y, mine.width(), height,
                           parent, 0);
    if (st.list == 0)
        return;
    // The owner must be known before dropListProc takes over, since it looks up the combo box for
    // every message.
    listOwners()[st.list] = hwnd;
    setWindowProc(st.list, &dropListProc);
    sendMessage(st.list, WM_SETFONT, reinterpret_cast<WParam>(controlFont(hwnd)), 0);
    // The list has no sort style, so its items keep the combo box's order and an index means the
    // same in both.
    for (int i = 0; i < st.items.count(); ++i)
        sendMessage(st.list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(st.items.text(i).c_str()));
    sendMessage(st.list, LB_SETCURSEL, static_cast<WParam>(st.current), 0);
    if (QWidget* w = widgetOf(st.list))
        w->raise();
    showWindow(st.list, SW_SHOW);
    setFocus(st.list);
}

void closeUp(Hwnd hwnd, ComboState& st, bool take)
{
    // Makes a second kCloseUp harmless, for instance after two quick clicks in the list.
    if (st.list == 0)
        return;
    const int chosen = static_cast<int>(sendMessage(st.list, LB_GETCURSEL, 0, 0));
    const Hwnd list = st.list;
    // Cleared before the window goes, so messages handled during the destruction already find the
    // box closed.
    st.list = 0;
    destroyWindow(list);
    setFocus(hwnd);
    // Counts as a choice by the user, so the parent hears of it if the item differs from the
    // current one.
    if (take && chosen >= 0)
        choose(hwnd, st, chosen, true);
}

void paintCombo(Hwnd hwnd, Hdc dc, const ComboState& st)
{
    const Rect r = getClientRect(hwnd);
    const int button = std::min(r.height(), 17);
    // Box and button overlap by one pixel to share a border: at a width of 100, the box ends at 84
    // and the button starts at 83.
    const Rect box{0, 0, r.right - button + 1, r.bottom};
    fillSolid(dc, box, brushColour(controlBrush(hwnd, dc, CTLCOLOR_EDIT)));
    frameRect(dc, box, kTextColour);
    const Rect arrow{r.right - button, 0, r.right, r.bottom};
    fillSolid(dc, arrow, kFaceColour);
    frameRect(dc, arrow, kTextColour);
    drawLine(dc, arrow.left + 1, 1, arrow.right - 2, 1, kHighlightColour);
    drawLine(dc, arrow.left + 1, 1, arrow.left + 1, r.bottom - 2, kHighlightColour);
    drawLine(dc, arrow.left + 1, r.bottom - 2, arrow.right - 1, r.bottom - 2, kShadowColour);
    drawLine(dc, arrow.right - 2, 1, arrow.right - 2, r.bottom - 1, kShadowColour);
    const int cx = (arrow.left + arrow.right) / 2;
    const int cy = r.height() / 2 - 2;
    // Four rows of 7, 5, 3 and 1 pixels form the arrow pointing down.
    for (int i = 0; i < 4; ++i)
        fillSolid(dc, Rect{cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1}, kTextColour);
    Hgdiobj old = selectObject(dc, controlFont(hwnd));
    setBkMode(dc, TRANSPARENT);
    const TextMetrics tm = getTextMetrics(dc);
    const int y = (r.height() - tm.height) / 2;
    if (st.items.valid(st.current)) {
        const Rect field{2, 2, box.right - 2, r.bottom - 2};
        if (st.focus) {
            fillSolid(dc, field, kSelectionColour);
            setTextColor(dc, rgb(255, 255, 255));
        } else {
            setTextColor(dc, kTextColour);
        }
        textOut(dc, 4, y, st.items.text(st.current));
    }
    if (st.focus)
        drawFocusRect(dc, Rect{2, 2, box.right - 2, r.bottom - 2});
    selectObject(dc, old);
}

// One text line plus 6 pixels, so a font 16 high gives 22. It measures on the screen's context and
// puts the old font back before releasing it.
int closedHeight(Hwnd hwnd)
{
    Hdc dc = getDC(0);
    Hgdiobj old = selectObject(dc, controlFont(hwnd));
    const int h = getTextMetrics(dc).height;
    selectObject(dc, old);
    releaseDC(0, dc);
    return h + 6;
}

MsgResult copyText(const ComboState& st, int index, LParam buffer)
{
    // CB_GETLBTEXTLEN comes through here as well, with 0 for the buffer, as it wants only the
    // length.
    const long length = st.items.copyText(index, reinterpret_cast<char*>(buffer));
    return length < 0 ? CB_ERR : static_cast<MsgResult>(length);
}

// Goes through a signed type of pointer size, so a -1 sent as WParam arrives as -1 again.
int indexParam(WParam w) { return static_cast<int>(static_cast<std::intptr_t>(w)); }
const char* textParam(LParam l) { return l != 0 ? reinterpret_cast<const char*>(l) : ""; }

} // namespace

MsgResult comboBoxControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam)
{
    // Handled ahead of the state lookup, because the state is only made here.
    if (message == WM_CREATE) {
        const auto style = static_cast<std::uint32_t>(getWindowLong(hwnd, GWL_STYLE));
        auto st = std::make_unique<ComboState>((style & CBS_SORT) != 0);
        const CreateStruct* cs = reinterpret_cast<const CreateStruct*>(lParam);
        st->fullHeight = cs->cy;
        // Stored before the window is measured and resized, so messages caused by that already
        // find it.
        states()[hwnd] = std::move(st);
        // Made with the height of the dropped list; closed it is one line.
        const int closed = closedHeight(hwnd);
        if (cs->cy > closed)
            moveWindow(hwnd, cs->x, cs->y, cs->cx, closed, false);
        return 0;
    }
    ComboState* p = stateOf(hwnd);
    if (p == nullptr)
        return defWindowProc(hwnd, message, wParam, lParam);
    ComboState& st = *p;
    if (MsgResult font = 0; handleFontMessage(hwnd, message, wParam, lParam, font))
        return font;
    switch (message) {
    case WM_DESTROY:
        // The list belongs to the parent and would outlive the combo box if it were not destroyed
        // here.
        if (st.list != 0) {
            const Hwnd list = st.list;
            st.list = 0;
            destroyWindow(list);
        }
        return 0;
    case WM_NCDESTROY:
        forgetControlFont(hwnd);
        // Ends the life of st, so nothing may use it after this.
        states().erase(hwnd);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hwnd, ps);
        paintCombo(hwnd, dc, st);
        endPaint(hwnd, ps);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        st.focus = message == WM_SETFOCUS;
        invalidateRect(hwnd, nullptr, true);
        return 0;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        const int at = message == CB_ADDSTRING ? st.items.add(textParam(lParam))
                                               : st.items.insert(indexParam(wParam), textParam(lParam));
        // An item put at or before the chosen one moves it along: with item 2 chosen, inserting at
        // 1 makes it 3. Without a choice, -1 stays below any position.
        if (at >= 0 && st.current >= at)
            ++st.current;
        return at < 0 ? CB_ERR : at;
    }
    case CB_DELETESTRING: {
        const int index = indexParam(wParam);
        const int left = st.items.remove(index);
        if (left < 0)
            return CB_ERR;
        // Removing the chosen item leaves no choice, and removing an earlier one moves the index
        // down by one.
        if (st.current == index)
            st.current = -1;
        else if (st.current > index)
            --st.current;
        invalidateRect(hwnd, nullptr, true);
        return left;
    }
    case CB_RESETCONTENT:
        st.items.clear();
        st.current = -1;
        invalidateRect(hwnd, nullptr, true);
        return 0;
    case CB_GETCOUNT:
        return st.items.count();
    case CB_GETCURSEL:
        return st.current;
    case CB_SETCURSEL:
        choose(hwnd, st, indexParam(wParam), false);
        // Clearing the choice with -1 also answers CB_ERR, as that is not a valid index.
        return st.items.valid(indexParam(wParam)) ? indexParam(wParam) : CB_ERR;
    case CB_GETLBTEXT:
        return copyText(st, indexParam(wParam), lParam);
    case CB_GETLBTEXTLEN:
        return copyText(st, indexParam(wParam), 0);
    case CB_FINDSTRING:
    case CB_SELECTSTRING: {
        const int at = st.items.findPrefix(indexParam(wParam), textParam(lParam));
        // Both messages search alike; only CB_SELECTSTRING changes the choice, and without
        // CBN_SELCHANGE, as a program made it.
        if (at >= 0 && message == CB_SELECTSTRING)
            choose(hwnd, st, at, false);
        return at < 0 ? CB_ERR : at;
    }
    case CB_SHOWDROPDOWN:
        if (wParam != 0)
            dropDown(hwnd, st);
        else
            closeUp(hwnd, st, false);
        return 1;
    case CB_GETDROPPEDSTATE:
        return st.list != 0 ? 1 : 0;
    case kCloseUp:
        closeUp(hwnd, st, wParam != 0);
        return 0;
    case WM_LBUTTONDOWN:
        setFocus(hwnd);
        // A click on the box while the list is down closes it and keeps the old choice.
        if (st.list != 0)
            closeUp(hwnd, st, false);
        else
            dropDown(hwnd, st);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const bool alt = (MessageLoop::instance().keyModifiers() & ACC_ALT) != 0;
        // VK_F1 + 3 is F4. This test comes before the plain arrows, which would otherwise step
        // through the items with Alt held.
        if (wParam == VK_F1 + 3 || (alt && (wParam == VK_DOWN || wParam == VK_UP))) {
            dropDown(hwnd, st);
            return 0;
        }
        switch (wParam) {
        case VK_UP: choose(hwnd, st, st.current - 1, true); return 0;
        case VK_DOWN: choose(hwnd, st, st.current + 1, true); return 0;
        case VK_HOME: choose(hwnd, st, 0, true); return 0;
        case VK_END: choose(hwnd, st, st.items.count() - 1, true); return 0;
        default: return defWindowProc(hwnd, message, wParam, lParam);
        }
    }
    case WM_CHAR: {
        // Made unsigned so that letters from 0x80 up, such as umlauts, pass the test below;
        // control characters and the blank do not.
        const auto c = static_cast<unsigned char>(wParam);
        if (c > 0x20) {
            const int at = st.items.findPrefix(st.current, std::string(1, static_cast<char>(c)));
            if (at >= 0)
                choose(hwnd, st, at, true);
        }
        return 0;
    }
    default:
        return defWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace ldg::plat
