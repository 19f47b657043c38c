// "BUTTON": push and default push buttons, check boxes and radio buttons
// (automatic or not), group boxes. Clicks by mouse, Space or BM_CLICK;
// automatic radio buttons uncheck the others of their group.
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/Window.h"

#include <map>

namespace ldg::plat {

namespace {

// Implements every button kind in one window procedure, with the state of each window held in a
// map from WM_CREATE to WM_NCDESTROY. The kind is not stored but read from the window style each
// time. Mouse, Space and BM_CLICK all end in click, which updates automatic buttons and then
// notifies the parent. A mouse press captures the mouse and sets tracking; moves then only switch
// the pushed look, and the release decides whether it was a click. Changes of state invalidate the
// window, and WM_PAINT draws from the map.
struct ButtonState {
    unsigned check = 0;
    bool pushed = false;
    bool focus = false;
    bool tracking = false;
};

// Indexing with a window that has no entry inserts a fresh, unchecked state.
std::map<Hwnd, ButtonState>& states()
{
    static std::map<Hwnd, ButtonState> all;
    return all;
}

// Read from the style on each call, so a BM_SETSTYLE takes effect at the next use.
std::uint32_t kind(Hwnd hwnd)
{
    return static_cast<std::uint32_t>(getWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

bool isPush(std::uint32_t k) { return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON; }
bool isRadio(std::uint32_t k) { return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON; }

// Brings the check state up to date before BN_CLICKED, so a parent that asks with BM_GETCHECK in
// its handler gets the new value. Kinds that are not automatic keep their state and leave the
// change to the parent.
void click(Hwnd hwnd)
{
    const std::uint32_t k = kind(hwnd);
    if (k == BS_GROUPBOX)
        return;
    if (k == BS_AUTOCHECKBOX) {
        states()[hwnd].check = states()[hwnd].check ? 0 : 1;
        invalidateRect(hwnd, nullptr, true);
    } else if (k == BS_AUTORADIOBUTTON) {
        const Hwnd parent = getParent(hwnd);
        Hwnd h = hwnd;
        // Walks the group once around, starting after this button, until it comes back here or
        // finds no further item. Other kinds of control in the group are passed over.
        do {
            if (h != hwnd && (static_cast<std::uint32_t>(getWindowLong(h, GWL_STYLE)) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                sendMessage(h, BM_SETCHECK, 0, 0);
            h = getNextDlgGroupItem(parent, h, false);
        } while (h != 0 && h != hwnd);
        // Set last, so two buttons of the group are never checked at the same time during the
        // change.
        sendMessage(hwnd, BM_SETCHECK, 1, 0);
    }
    notifyParent(hwnd, BN_CLICKED);
}

void paintButton(Hwnd hwnd, Hdc dc, const ButtonState& st)
{
    const Rect r = getClientRect(hwnd);
    const std::uint32_t k = kind(hwnd);
    const std::string text = getWindowText(hwnd);
    const bool enabled = isWindowEnabled(hwnd);
    Hgdiobj oldFont = selectObject(dc, controlFont(hwnd));
    setBkMode(dc, TRANSPARENT);
    setTextColor(dc, enabled ? kTextColour : kGrayTextColour);
    const TextMetrics tm = getTextMetrics(dc);
    if (isPush(k)) {
        // This colour remains visible at the cut corners, which neither border nor face covers.
        fillSolid(dc, r, brushColour(controlBrush(hwnd, dc, CTLCOLOR_BTN)));
        // Black border with cut corners; the default button's is two pixels.
        const int w = r.width();
        const int h = r.height();
        drawLine(dc, 1, 0, w - 1, 0, kTextColour);
        drawLine(dc, 1, h - 1, w - 1, h - 1, kTextColour);
        drawLine(dc, 0, 1, 0, h - 1, kTextColour);
        drawLine(dc, w - 1, 1, w - 1, h - 1, kTextColour);
        int in = 1;
        if (k == BS_DEFPUSHBUTTON) {
            frameRect(dc, Rect{1, 1, w - 1, h - 1}, kTextColour);
            in = 2;
        }
        // A default button of 60 by 20 gets the face 2,2 to 58,18; an ordinary one 1,1 to 59,19.
        const Rect face{in, in, w - in, h - in};
        fillSolid(dc, face, kFaceColour);
        // Pushed, the face has a single shadow line at the top and left and no highlight.
        if (st.pushed) {
            drawLine(dc, face.left, face.top, face.right, face.top, kShadowColour);
            drawLine(dc, face.left, face.top, face.left, face.bottom, kShadowColour);
        } else {
            // Raised, the edge is two pixels thick. Each pass moves one pixel inwards and shortens
            // the highlight by one, so light and shadow meet in a slant at the corners.
            for (int i = 0; i < 2; ++i) {
                drawLine(dc, face.left, face.top + i, face.right - 1 - i, face.top + i, kHighlightColour);
                drawLine(dc, face.left + i, face.top, face.left + i, face.bottom - 1 - i, kHighlightColour);
                drawLine(dc, face.left + i, face.bottom - 1 - i, face.right, face.bottom - 1 - i, kShadowColour);
                drawLine(dc, face.right - 1 - i, face.top + i, face.right - 1 - i, face.bottom, kShadowColour);
            }
        }
        const int tw = mnemonicTextWidth(dc, text);
        // The label moves one pixel right and down with the push: in a width of 60, a text of 30
        // starts at 15, or at 16 when pushed. The focus rectangle is built from the same position
        // and moves along.
        const int shift = st.pushed ? 1 : 0;
        const int tx = (w - tw) / 2 + shift;
        const int ty = (h - tm.height) / 2 + shift;
        drawMnemonicText(dc, tx, ty, text);
        if (st.focus && !text.empty())
            drawFocusRect(dc, Rect{tx - 2, ty - 1, tx + tw + 2, ty + tm.height + 1});
    } else if (k == BS_GROUPBOX) {
        const ColorRef back = brushColour(controlBrush(hwnd, dc, CTLCOLOR_STATIC));
        // The frame's top edge runs through the middle of the caption, at 8 for a text height of
        // 16. The inside is not filled, so whatever lies within the frame is left alone.
        const int mid = tm.height / 2;
        frameRect(dc, Rect{0, mid, r.right, r.bottom}, kTextColour);
        if (!text.empty()) {
            const int tw = mnemonicTextWidth(dc, text);
            // Interrupts the frame behind the caption with two pixels to spare on either side: a
            // text of 40 drawn at 8 gets a strip from 6 to 50.
            fillSolid(dc, Rect{6, 0, 10 + tw, tm.height}, back);
            drawMnemonicText(dc, 8, 0, text);
        }
    } else {
        fillSolid(dc, r, brushColour(controlBrush(hwnd, dc, CTLCOLOR_BTN)));
        const int box = 12;
        // Centres the box on the height: a control 20 high puts it at 4.
        const int by = (r.height() - box) / 2;
        if (isRadio(k)) {
            drawDisc(dc, 0, by, box, rgb(255, 255, 255), kTextColour);
            // The dot is 4 pixels wide with 4 on each side, which makes up the 12 of the disc.
            if (st.check)
                fillSolid(dc, Rect{4, by + 4, 8, by + 8}, kTextColour);
        } else {
            fillSolid(dc, Rect{0, by, box + 1, by + box + 1}, rgb(255, 255, 255));
            frameRect(dc, Rect{0, by, box + 1, by + box + 1}, kTextColour);
            // Any value but 0 shows the cross, since BM_SETCHECK stores what it is given.
            if (st.check) {
                drawLine(dc, 1, by + 1, box, by + box, kTextColour);
                drawLine(dc, box - 1, by + 1, 0, by + box, kTextColour);
            }
        }
        const int tx = box + 5;
        const int ty = (r.height() - tm.height) / 2;
        drawMnemonicText(dc, tx, ty, text);
        if (st.focus && !text.empty())
            drawFocusRect(dc, Rect{tx - 1, ty, tx + mnemonicTextWidth(dc, text) + 1, ty + tm.height});
    }
    selectObject(dc, oldFont);
}

} // namespace

MsgResult buttonControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam)
{
    if (MsgResult font = 0; handleFontMessage(hwnd, message, wParam, lParam, font))
        return font;
    switch (message) {
    case WM_CREATE:
        states()[hwnd] = ButtonState{};
        return 0;
    case WM_NCDESTROY:
        states().erase(hwnd);
        forgetControlFont(hwnd);
        return 0;
    case WM_GETDLGCODE: {
        const std::uint32_t k = kind(hwnd);
        if (k == BS_GROUPBOX)
            return DLGC_STATIC;
        if (k == BS_DEFPUSHBUTTON)
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (k == BS_PUSHBUTTON)
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (isRadio(k))
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        return DLGC_BUTTON;
    }
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hwnd, ps);
        // References into a std::map survive insertions and removals of other entries, so other
        // buttons may come and go while this one paints.
        paintButton(hwnd, dc, states()[hwnd]);
        endPaint(hwnd, ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Reports the background as done, because paintButton lays down its own.
        return 1;
    case WM_SETTEXT:
        // The default procedure stores the text, which the repaint then reads back.
        defWindowProc(hwnd, message, wParam, lParam);
        invalidateRect(hwnd, nullptr, true);
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        states()[hwnd].focus = message == WM_SETFOCUS;
        // A button that loses the focus must not stay drawn as pushed.
        if (message == WM_KILLFOCUS)
            states()[hwnd].pushed = false;
        invalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_ENABLE:
        invalidateRect(hwnd, nullptr, true);
        return 0;
    case BM_GETCHECK:
        return states()[hwnd].check;
    case BM_SETCHECK:
        // Push buttons and group boxes have no check state and ignore the message without an
        // error.
        if (kind(hwnd) != BS_GROUPBOX && !isPush(kind(hwnd))) {
            states()[hwnd].check = static_cast<unsigned>(wParam);
            invalidateRect(hwnd, nullptr, true);
        }
        return 0;
    case BM_GETSTATE: {
        const ButtonState& st = states()[hwnd];
        // The check value and the flags share one number, so a checked button with the focus
        // answers 1 | BST_FOCUS.
        return static_cast<MsgResult>(st.check | (st.pushed ? BST_PUSHED : 0u) | (st.focus ? BST_FOCUS : 0u));
    }
    case BM_SETSTATE:
        states()[hwnd].pushed = wParam != 0;
        invalidateRect(hwnd, nullptr, true);
        return 0;
    case BM_SETSTYLE: {
        const auto style = static_cast<std::uint32_t>(getWindowLong(hwnd, GWL_STYLE));
        // Only the type bits are replaced; the other style bits of the window are kept.
        setWindowLong(hwnd, GWL_STYLE, static_cast<LParam>((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
        if (lParam != 0)
            invalidateRect(hwnd, nullptr, true);
        return 0;
    }
    case BM_CLICK:
        if (isWindowEnabled(hwnd))
            click(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (kind(hwnd) == BS_GROUPBOX)
            return 0;
        // In a dialog a clicked push button also becomes the default one.
        if (const Hwnd dlg = dialogOf(hwnd))
            setDialogFocus(dlg, hwnd);
        else
            setFocus(hwnd);
        // With the capture, moves and the release arrive here even when the pointer has left the
        // button.
        setCapture(hwnd);
        states()[hwnd].tracking = true;
        sendMessage(hwnd, BM_SETSTATE, 1, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (states()[hwnd].tracking) {
            const bool inside = getClientRect(hwnd).contains(Point{xOfLParam(lParam), yOfLParam(lParam)});
            // The message is sent only when the pointer crosses the edge, which saves a repaint
            // for each move inside or outside.
            if (inside != states()[hwnd].pushed)
                sendMessage(hwnd, BM_SETSTATE, inside ? 1 : 0, 0);
        }
        return 0;
    case WM_LBUTTONUP:
        if (states()[hwnd].tracking) {
            // Tracking ends before anything else is called, so a move that arrives meanwhile
            // cannot push the button again.
            states()[hwnd].tracking = false;
            releaseCapture();
            const bool inside = getClientRect(hwnd).contains(Point{xOfLParam(lParam), yOfLParam(lParam)});
            // The button is drawn released before click runs. click comes last because the
            // parent's handler may destroy this window, and no state is touched after it.
            sendMessage(hwnd, BM_SETSTATE, 0, 0);
            if (inside)
                click(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && kind(hwnd) != BS_GROUPBOX) {
            // Space clicks on the key press itself and does not go through the pushed state.
            click(hwnd);
            return 0;
        }
        return defWindowProc(hwnd, message, wParam, lParam);
    default:
        return defWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace ldg::plat
