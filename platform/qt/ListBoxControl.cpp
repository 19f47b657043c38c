// "LISTBOX": sorted (LBS_SORT, without regard to case) or not, single or
// multiple selection (LBS_MULTIPLESEL), LBN_SELCHANGE / LBN_DBLCLK to the
// parent with LBS_NOTIFY; the LB_* messages; a vertical scroll bar with
// WS_VSCROLL; whole rows only (the height shrinks to fit them) unless
// LBS_NOINTEGRALHEIGHT. Selections set by messages are not notified, as on
// Windows.
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/Window.h"

#include <algorithm>
#include <map>
#include <memory>

namespace ldg::plat {

namespace {

// Runs each list box window against its own state record, made at WM_CREATE and erased at
// WM_NCDESTROY; a message outside that span goes to defWindowProc. ListItems holds the texts and
// selection marks, while `current`, `caret` and `top` are indexes into it that have to follow when
// rows come and go. Arrow keys, typed letters and single-selection clicks pass through userMove,
// which notifies the parent; the LB_* messages change the state directly. Changes to the rows end
// in updateScroll, which brings `top` back into range and repaints.
struct ListState {
    explicit ListState(bool sorted) : items(sorted) {}
    ListItems items;
    int current = -1;   // single selection
    int caret = 0;
    int top = 0;
    bool focus = false;
    int askedHeight = 0;  // client height as sized from outside, before fitting
    bool fitting = false;
};

// The map owns the states, so a pointer or reference from stateOf ends when the entry is erased.
std::map<Hwnd, std::unique_ptr<ListState>>& states()
{
    static std::map<Hwnd, std::unique_ptr<ListState>> all;
    return all;
}

ListState* stateOf(Hwnd hwnd)
{
    auto it = states().find(hwnd);
    return it == states().end() ? nullptr : it->second.get();
}

std::uint32_t styleOf(Hwnd hwnd) { return static_cast<std::uint32_t>(getWindowLong(hwnd, GWL_STYLE)); }
bool multiple(Hwnd hwnd) { return (styleOf(hwnd) & LBS_MULTIPLESEL) != 0; }

// Measured on a screen DC with the control's own font, so the result follows WM_SETFONT. The
// minimum of 1 matters because callers divide by it.
int itemHeight(Hwnd hwnd)
{
    Hdc dc = getDC(0);
    Hgdiobj old = selectObject(dc, controlFont(hwnd));
    const int h = getTextMetrics(dc).height;
    selectObject(dc, old);
    releaseDC(0, dc);
    return std::max(h, 1);
}

// The 2 stands for the frame line at top and bottom. A client height of 100 with rows of 16 gives
// 98 / 16 = 6 rows; a row that is only partly visible is not counted.
int visibleRows(Hwnd hwnd)
{
    return std::max(1, (getClientRect(hwnd).height() - 2) / itemHeight(hwnd));
}

// Without LBS_NOINTEGRALHEIGHT the box is as high as its whole rows (at
// least one) and its frame, so no row is cut.
// The rows are counted from the height asked for, so a new font fits anew.
void fitWholeRows(Hwnd hwnd, ListState& st, bool sized)
{
    // While `fitting` is set the moveWindow below is still running, and a WM_SIZE it causes must
    // neither start another fit nor be stored as the height asked for.
    if ((styleOf(hwnd) & LBS_NOINTEGRALHEIGHT) != 0 || st.fitting)
        return;
    const int height = getClientRect(hwnd).height();
    // Only a size from outside replaces the stored height. Fitting from the already shrunk height
    // would make the box smaller with each font change.
    if (sized || st.askedHeight <= 0)
        st.askedHeight = height;
    const int row = itemHeight(hwnd);
    // Asked for 100 with rows of 16: 98 / 16 = 6 rows, so 6 * 16 + 2 = 98. With rows of 15 it
    // becomes 92, and going back to 16 gives 98 again, where starting from 92 would give 82.
    const int fitting = std::max(1, (st.askedHeight - 2) / row) * row + 2;
    if (fitting == height)
        return;
    const Rect outer = getWindowRect(hwnd);
    const Hwnd parent = getParent(hwnd);
    // getWindowRect answers in screen coordinates, but a child is moved in those of its parent's
    // client area.
    const Point at = parent != 0 ? screenToClient(parent, Point{outer.left, outer.top}) : Point{outer.left, outer.top};
    st.fitting = true;
    // The difference between outer and client height is the non-client part; keeping it makes the
    // client area come out at `fitting`.
    moveWindow(hwnd, at.x, at.y, outer.width(), outer.height() - height + fitting, true);
    st.fitting = false;
}

// Callers may leave `top` out of range and rely on the clamp here. With 20 items and 6 visible
// rows `top` ends within 0 to 14; with fewer items than rows it is 0.
void updateScroll(Hwnd hwnd, ListState& st)
{
    const int maxTop = std::max(0, st.items.count() - visibleRows(hwnd));
    st.top = std::clamp(st.top, 0, maxTop);
    if ((styleOf(hwnd) & WS_VSCROLL) != 0) {
        setScrollRange(hwnd, SB_VERT, 0, maxTop, false);
        setScrollPos(hwnd, SB_VERT, st.top, true);
    }
    invalidateRect(hwnd, nullptr, true);
}

// Scrolls no further than needed. With 6 rows and `top` 0, index 8 sets `top` to 3, so rows 3 to 8
// show. A negative index returns without scrolling or repainting.
void showIndex(Hwnd hwnd, ListState& st, int index)
{
    if (index < 0)
        return;
    const int rows = visibleRows(hwnd);
    if (index < st.top)
        st.top = index;
    else if (index >= st.top + rows)
        st.top = index - rows + 1;
    updateScroll(hwnd, st);
}

void notify(Hwnd hwnd, unsigned code)
{
    if ((styleOf(hwnd) & LBS_NOTIFY) != 0)
        notifyParent(hwnd, code);
}

// Clearing all marks first keeps at most one item selected. An invalid index, such as -1, leaves
// nothing selected and the caret where it was.
void selectSingle(Hwnd hwnd, ListState& st, int index)
{
    st.items.selectAll(false);
    st.current = st.items.valid(index) ? index : -1;
    if (st.current >= 0) {
        st.items.setSelected(st.current, true);
        st.caret = st.current;
    }
    showIndex(hwnd, st, st.current);
    // Needed when the selection was cleared, since showIndex does nothing for -1.
    invalidateRect(hwnd, nullptr, true);
}

// The user moved the selection (single) or the caret (multiple) to `index`.
void userMove(Hwnd hwnd, ListState& st, int index)
{
    if (st.items.count() == 0)
        return;
    // Key handling passes positions beyond either end, such as -2 for VK_UP with nothing selected;
    // they land on the first or last item.
    index = std::clamp(index, 0, st.items.count() - 1);
    if (multiple(hwnd)) {
        st.caret = index;
        showIndex(hwnd, st, index);
        return;
    }
    // Pressing VK_UP on the first row ends here, so the parent hears only of real changes.
    if (index == st.current)
        return;
    selectSingle(hwnd, st, index);
    notify(hwnd, LBN_SELCHANGE);
}

void paintList(Hwnd hwnd, Hdc dc, const ListState& st)
{
    const Rect r = getClientRect(hwnd);
    fillSolid(dc, r, brushColour(controlBrush(hwnd, dc, CTLCOLOR_LISTBOX)));
    if ((styleOf(hwnd) & WS_BORDER) != 0)
        frameRect(dc, r, kTextColour);
    Hgdiobj old = selectObject(dc, controlFont(hwnd));
    setBkMode(dc, TRANSPARENT);
    const int h = itemHeight(hwnd);
    // Rows start at y = 1, below the frame line. A last row that does not fit, possible with
    // LBS_NOINTEGRALHEIGHT, has its rectangle cut above the bottom line.
    for (int i = st.top, y = 1; i < st.items.count() && y < r.bottom - 1; ++i, y += h) {
        const Rect row{1, y, r.right - 1, std::min(y + h, r.bottom - 1)};
        if (st.items.selected(i)) {
            fillSolid(dc, row, kSelectionColour);
            setTextColor(dc, rgb(255, 255, 255));
        } else {
            setTextColor(dc, isWindowEnabled(hwnd) ? kTextColour : kGrayTextColour);
        }
        textOut(dc, 3, y, st.items.text(i));
        // The focus mark follows the caret, not the selection, because with multiple selection the
        // caret may stand on an unselected row.
        if (st.focus && i == st.caret)
            drawFocusRect(dc, row);
    }
    selectObject(dc, old);
}

// Given a zero `buffer` it only reports the length. Otherwise the sender's buffer needs room for
// the text and its closing zero.
MsgResult copyText(const ListState& st, int index, LParam buffer)
{
    const long length = st.items.copyText(index, reinterpret_cast<char*>(buffer));
    return length < 0 ? LB_ERR : static_cast<MsgResult>(length);
}

// Going through a signed type of pointer width lets a -1 sent in wParam arrive as -1.
int indexParam(WParam w) { return static_cast<int>(static_cast<std::intptr_t>(w)); }

} // namespace

MsgResult listBoxControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == WM_CREATE) {
        // The sort style is read once, here; changing LBS_SORT later has no effect, whereas the
        // multiple selection style is looked up at each use.
        states()[hwnd] = std::make_unique<ListState>((styleOf(hwnd) & LBS_SORT) != 0);
        updateScroll(hwnd, *states()[hwnd]);
        return 0;
    }
    ListState* st = stateOf(hwnd);
    if (st == nullptr)
        return defWindowProc(hwnd, message, wParam, lParam);
    ListState& s = *st;
    // A new font changes the row height, so the box is fitted again from the height last asked
    // for.
    if (MsgResult font = 0; handleFontMessage(hwnd, message, wParam, lParam, font)) {
        if (message == WM_SETFONT)
            fitWholeRows(hwnd, s, false);
        return font;
    }
    switch (message) {
    case WM_NCDESTROY:
        forgetControlFont(hwnd);
        // This frees the state `s` refers to, so nothing may touch it afterwards.
        states().erase(hwnd);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Nonzero reports the background as erased; paintList fills the whole client area itself.
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        // Fitting comes first because the scroll range depends on the final height.
        fitWholeRows(hwnd, s, true);
        updateScroll(hwnd, s);
        return 0;
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hwnd, ps);
        paintList(hwnd, dc, s);
        endPaint(hwnd, ps);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s.focus = message == WM_SETFOCUS;
        invalidateRect(hwnd, nullptr, true);
        notify(hwnd, s.focus ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const std::string text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        // LB_INSERTSTRING puts the text where asked even in a sorted list, with -1 meaning the
        // end; LB_ADDSTRING lets the list choose the place.
        const int at = message == LB_ADDSTRING ? s.items.add(text) : s.items.insert(indexParam(wParam), text);
        if (at < 0)
            return LB_ERR;
        // Keeps the selection on the same item: with `current` 3, an insertion at 2 makes it 4.
        if (s.current >= at)
            ++s.current;
        updateScroll(hwnd, s);
        return at;
    }
    case LB_DELETESTRING: {
        const int index = indexParam(wParam);
        const int left = s.items.remove(index);
        if (left < 0)
            return LB_ERR;
        // Deleting the selected item leaves none selected; deleting one before it moves the index
        // down, so `current` 3 becomes 2 when item 1 goes.
        if (s.current == index)
            s.current = -1;
        else if (s.current > index)
            --s.current;
        // The inner max keeps the upper bound at 0 for an emptied list, as std::clamp must not get
        // an upper bound below the lower.
        s.caret = std::clamp(s.caret, 0, std::max(0, left - 1));
        updateScroll(hwnd, s);
        return left;
    }
    case LB_RESETCONTENT:
        s.items.clear();
        s.current = -1;
        s.caret = s.top = 0;
        updateScroll(hwnd, s);
        return 0;
    case LB_GETCOUNT:
        return s.items.count();
    case LB_GETCURSEL:
        // With multiple selection there is no single current item, so the caret is reported, or
        // LB_ERR for an empty list.
        if (multiple(hwnd))
            return s.items.count() == 0 ? LB_ERR : s.caret;
        return s.current;
    case LB_SETCURSEL: {
        if (multiple(hwnd))
            return LB_ERR;
        // An index of -1 clears the selection and still returns LB_ERR, so that result does not
        // mean nothing changed.
        const int index = indexParam(wParam);
        selectSingle(hwnd, s, index);
        return s.items.valid(index) ? index : LB_ERR;
    }
    case LB_GETTEXT:
        return copyText(s, indexParam(wParam), lParam);
    case LB_GETTEXTLEN:
        return copyText(s, indexParam(wParam), 0);
    case LB_GETSEL:
        return s.items.valid(indexParam(wParam)) ? (s.items.selected(indexParam(wParam)) ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
        if (!multiple(hwnd))
            return LB_ERR;
        // Here the index comes in lParam and the new state in wParam; index -1 addresses all items
        // and leaves the caret alone.
        const int index = static_cast<int>(lParam);
        if (index == -1)
            s.items.selectAll(wParam != 0);
        else if (!s.items.valid(index))
            return LB_ERR;
        else {
            s.items.setSelected(index, wParam != 0);
            s.caret = index;
        }
        invalidateRect(hwnd, nullptr, true);
        return LB_OKAY;
    }
    case LB_GETSELCOUNT:
        return multiple(hwnd) ? s.items.selectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!multiple(hwnd))
            return LB_ERR;
        const std::vector<int> sel = s.items.selectedIndexes();
        // wParam is the number of entries the sender's array can take. The result is the count
        // after this limit.
        const auto n = std::min<std::size_t>(sel.size(), wParam);
        auto* out = reinterpret_cast<int*>(lParam);
        for (std::size_t i = 0; i < n && out != nullptr; ++i)
            out[i] = sel[i];
        return static_cast<MsgResult>(n);
    }
    case LB_GETCARETINDEX:
        return s.caret;
    case LB_GETTOPINDEX:
        return s.top;
    case LB_SETTOPINDEX:
        // Any value may be stored, since updateScroll clamps it.
        s.top = indexParam(wParam);
        updateScroll(hwnd, s);
        return LB_OKAY;
    case LB_FINDSTRING: {
        const int at = s.items.findPrefix(indexParam(wParam), lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
        return at < 0 ? LB_ERR : at;
    }
    case LB_SELECTSTRING: {
        const int at = s.items.findPrefix(indexParam(wParam), lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
        if (at < 0)
            return LB_ERR;
        // With multiple selection the found item is added to those already selected; otherwise it
        // replaces the selection.
        if (multiple(hwnd)) {
            s.items.setSelected(at, true);
            s.caret = at;
            showIndex(hwnd, s, at);
        } else {
            selectSingle(hwnd, s, at);
        }
        return at;
    }
    case WM_VSCROLL: {
        const int rows = visibleRows(hwnd);
        switch (loWord(wParam)) {
        case SB_LINEUP: --s.top; break;
        case SB_LINEDOWN: ++s.top; break;
        case SB_PAGEUP: s.top -= rows; break;
        case SB_PAGEDOWN: s.top += rows; break;
        case SB_TOP: s.top = 0; break;
        // One past the last item on purpose: updateScroll brings it back to the last full page.
        case SB_BOTTOM: s.top = s.items.count(); break;
        case SB_THUMBTRACK:
        // The thumb position is taken from lParam, as in 16-bit Windows, not from the high word of
        // wParam.
        case SB_THUMBPOSITION: s.top = xOfLParam(lParam); break;
        default: return 0;
        }
        updateScroll(hwnd, s);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        setFocus(hwnd);
        // The 1 is the frame line. With `top` 3 and rows of 16, y = 40 gives 3 + 39 / 16 = 5. A
        // click below the last item gives an invalid index and only sets the focus.
        const int index = s.top + (yOfLParam(lParam) - 1) / itemHeight(hwnd);
        if (!s.items.valid(index))
            return 0;
        if (message == WM_LBUTTONDBLCLK) {
            // The first click of the pair has usually selected the row already; LBN_SELCHANGE is
            // sent first only if the second one hit another row.
            if (!multiple(hwnd) && index != s.current) {
                selectSingle(hwnd, s, index);
                notify(hwnd, LBN_SELCHANGE);
            }
            notify(hwnd, LBN_DBLCLK);
            return 0;
        }
        if (multiple(hwnd)) {
            s.items.setSelected(index, !s.items.selected(index));
            s.caret = index;
            invalidateRect(hwnd, nullptr, true);
            notify(hwnd, LBN_SELCHANGE);
        } else {
            userMove(hwnd, s, index);
        }
        return 0;
    }
    case WM_KEYDOWN: {
        const int pos = multiple(hwnd) ? s.caret : s.current;
        const int rows = visibleRows(hwnd);
        switch (wParam) {
        case VK_UP: userMove(hwnd, s, pos - 1); return 0;
        case VK_DOWN: userMove(hwnd, s, pos + 1); return 0;
        // Paging moves by one row less than is visible: with 6 rows, from 10 to 5.
        case VK_PRIOR: userMove(hwnd, s, pos - rows + 1); return 0;
        case VK_NEXT: userMove(hwnd, s, pos + rows - 1); return 0;
        case VK_HOME: userMove(hwnd, s, 0); return 0;
        case VK_END: userMove(hwnd, s, s.items.count() - 1); return 0;
        case VK_SPACE:
            if (multiple(hwnd) && s.items.valid(s.caret)) {
                s.items.setSelected(s.caret, !s.items.selected(s.caret));
                invalidateRect(hwnd, nullptr, true);
                notify(hwnd, LBN_SELCHANGE);
            }
            return 0;
        default: return defWindowProc(hwnd, message, wParam, lParam);
        }
    }
    case WM_CHAR: {
        const auto c = static_cast<unsigned char>(wParam);
        // Control characters and the space are no search letters; the space bar is handled in
        // WM_KEYDOWN.
        if (c <= 0x20)
            return 0;
        // The search begins after the present item, so typing the same letter again steps through
        // the items that start with it and wraps round.
        const int at = s.items.findPrefix(multiple(hwnd) ? s.caret : s.current, std::string(1, static_cast<char>(c)));
        if (at >= 0)
            userMove(hwnd, s, at);
        return 0;
    }
    default:
        return defWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace ldg::plat
