// Message boxes built as a dialog from a template made here: the icon at
// the left, the text beside it, the buttons centred below.
#include "platform/qt/MessageBox.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/DialogInternal.h"
#include "platform/qt/ModalHook.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"

#include <algorithm>

namespace ldg::plat {

namespace {

// Shows a modal box by describing it as a dialog template and running that dialog. messageBox
// measures the text in pixels, converts to dialog units, lays out icon, label and buttons, then
// creates the dialog and waits for its result. The icon is a small control class of its own,
// registered on first use; its kind travels in the low bits of the window style, where iconProc
// reads it and hands it to drawSymbol. A modal hook, if set, is told when the box opens and
// closes.
constexpr int kIconPixels = 32;

void drawSymbol(Hdc dc, int kind)
{
    const ColorRef black = rgb(0, 0, 0);
    const ColorRef white = rgb(255, 255, 255);
    switch (kind) {
    case 1:   // error: red disc, white cross
        drawDisc(dc, 0, 0, kIconPixels, rgb(255, 0, 0), black);
        // Three copies, each shifted by one pixel, make the strokes of the cross thicker.
        for (int t = -1; t <= 1; ++t) {
            drawLine(dc, 9 + t, 9, 23 + t, 23, white);
            drawLine(dc, 22 + t, 9, 8 + t, 23, white);
        }
        return;
    case 2:   // question: white bubble, blue question mark
    case 4: { // information: white bubble, blue "i"
        drawDisc(dc, 0, 0, kIconPixels, white, black);
        LogFont lf;
        lf.height = -22;
        lf.weight = FW_BOLD;
        lf.faceName = "Times New Roman";
        Hfont font = createFont(lf);
        Hgdiobj old = selectObject(dc, font);
        setBkMode(dc, TRANSPARENT);
        setTextColor(dc, rgb(0, 0, 255));
        const char* mark = kind == 2 ? "?" : "i";
        const Size s = getTextExtent(dc, mark);
        // Centres the mark by its measured size: an extent of 12 by 24 is drawn at 10, 4.
        textOut(dc, (kIconPixels - s.cx) / 2, (kIconPixels - s.cy) / 2, mark);
        // The font must be out of the device context before it is deleted.
        selectObject(dc, old);
        deleteObject(font);
        return;
    }
    case 3:   // exclamation: yellow disc, black mark
        drawDisc(dc, 0, 0, kIconPixels, rgb(255, 255, 0), black);
        // Columns 14 to 18 leave 14 pixels on either side of the 32; the second rectangle is the
        // dot below the bar.
        fillSolid(dc, Rect{14, 6, 18, 20}, black);
        fillSolid(dc, Rect{14, 23, 18, 27}, black);
        return;
    default: return;
    }
}

MsgResult iconProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    // Claims the background as erased, because WM_PAINT fills the whole client area itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hwnd, ps);
        fillSolid(dc, getClientRect(hwnd), brushColour(controlBrush(hwnd, dc, CTLCOLOR_STATIC)));
        drawSymbol(dc, static_cast<int>(getWindowLong(hwnd, GWL_STYLE) & 0xF));
        endPaint(hwnd, ps);
        return 0;
    }
    default: return defWindowProc(hwnd, message, wParam, lParam);
    }
}

void registerIconClass()
{
    // Runs for every box, so the class is registered only the first time.
    if (ClassRegistry::instance().find(kMessageIconClassName) != nullptr)
        return;
    WindowClass cls;
    cls.name = kMessageIconClassName;
    cls.proc = &iconProc;
    registerClass(cls);
}

// Splits at each newline and keeps empty lines: "a\n\nb" gives three entries. Empty text gives one
// empty line, so the count is at least 1 and the label keeps a height.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos)
            return out;
        start = nl + 1;
    }
}

} // namespace

int messageBox(Hwnd owner, const std::string& text, const std::string& caption, unsigned flags)
{
    registerStandardControls();
    registerIconClass();
    const Size base = dialogBaseUnits(dialogFont());
    // Pixels to dialog units, 4 per base width and 8 per base height, rounded up so that text is
    // not cut. With a base of 7 by 13, 32 pixels become 134/7 = 19 across and 268/13 = 20 down.
    auto duX = [&](int px) { return (px * 4 + base.cx - 1) / base.cx; };
    auto duY = [&](int px) { return (px * 8 + base.cy - 1) / base.cy; };

    Hdc dc = getDC(0);
    // Measured in the dialog font, since the widest line decides the label width.
    Hgdiobj old = selectObject(dc, dialogFont());
    int textWidth = 0;
    const std::vector<std::string> textLines = lines(text);
    for (const std::string& l : textLines)
        textWidth = std::max(textWidth, getTextExtent(dc, l).cx);
    selectObject(dc, old);
    releaseDC(0, dc);

    // Shifts the icon bits down to the kinds drawSymbol knows: 0x30 becomes 3, and 0 means no
    // icon.
    const unsigned icon = (flags & MB_ICONMASK) >> 4;
    const unsigned type = flags & MB_TYPEMASK;
    std::vector<std::pair<int, const char*>> buttons;
    // Types other than these two get a single OK button.
    if (type == MB_YESNO)
        buttons = {{IDYES, "&Ja"}, {IDNO, "&Nein"}};
    else if (type == MB_OKCANCEL)
        buttons = {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
    else
        buttons = {{IDOK, "OK"}};

    res::DialogTemplate t;
    t.caption = caption;
    t.styles = {"WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"};
    const int margin = 8;
    const int iconW = icon != 0 ? duX(kIconPixels) + 8 : 0;
    const int textW = duX(textWidth) + 4;
    const int textH = std::max(duY(static_cast<int>(textLines.size()) * base.cy), icon != 0 ? duY(kIconPixels) : 0);
    const int buttonW = 40;
    const int buttonsW = static_cast<int>(buttons.size()) * buttonW + (static_cast<int>(buttons.size()) - 1) * 8;
    // The wider of text row and button row wins. Two buttons take 2 * 40 + 8 = 88, so without an
    // icon a textW of 64 gives max(80, 104) = 104, and the buttons start at 8 and 56.
    t.width = std::max(margin * 2 + iconW + textW, margin * 2 + buttonsW);
    t.height = margin + textH + 8 + 14 + margin;
    t.x = 40;
    t.y = 40;
    if (icon != 0) {
        res::ControlTemplate c;
        c.className = kMessageIconClassName;
        c.x = margin;
        c.y = margin;
        c.width = duX(kIconPixels);
        c.height = duY(kIconPixels);
        // The kind is written after creation. That call replaces the whole style, so it repeats
        // the child and visible bits.
        c.styles = {};
        t.controls.push_back(c);
    }
    res::ControlTemplate label;
    label.className = "STATIC";
    label.text = text;
    label.x = margin + iconW;
    // Centres text shorter than the icon beside it: 8 units against 20 moves it down by 6. Taller
    // text starts at the margin.
    label.y = margin + (icon != 0 ? std::max(0, (duY(kIconPixels) - duY(static_cast<int>(textLines.size()) * base.cy)) / 2) : 0);
    label.width = textW;
    label.height = duY(static_cast<int>(textLines.size()) * base.cy);
    // SS_NOPREFIX shows an "&" in the text as it is instead of underlining the next letter.
    label.styles = {"SS_LEFT", "SS_NOPREFIX"};
    t.controls.push_back(label);
    int x = (t.width - buttonsW) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        res::ControlTemplate b;
        b.id = buttons[i].first;
        b.className = "BUTTON";
        b.text = buttons[i].second;
        b.x = x;
        b.y = t.height - margin - 14;
        b.width = buttonW;
        b.height = 14;
        b.styles = {"WS_TABSTOP", i == 0 ? "BS_DEFPUSHBUTTON" : "BS_PUSHBUTTON"};
        if (i == 0)
            b.styles.push_back("WS_GROUP");
        t.controls.push_back(b);
        x += buttonW + 8;
    }
    const bool hasCancel = type == MB_OKCANCEL;
    // Captures by value, because the procedure is handed over to the dialog.
    DialogProc proc = [type, hasCancel](Hwnd dlg, MsgId m, WParam w, LParam, MsgResult&) {
        if (m != WM_COMMAND)
            return false;
        const int id = loWord(w);
        // A cancel command can come without a Cancel button, as from Escape. An OK box then ends
        // with IDOK; a Yes/No box swallows it and stays open until a button is chosen.
        if (id == IDCANCEL && !hasCancel) {
            if (type == MB_OK)
                endDialog(dlg, IDOK);
            return true;
        }
        endDialog(dlg, id);
        return true;
    };
    const Hwnd box = createDialogFromTemplate(t, 0, owner, std::move(proc), 0);
    // 0 is no button id, so callers can tell that the box was not created.
    if (box == 0)
        return 0;
    // The icon's kind rides in its style.
    for (Hwnd h : dialogControls(box))
        if (getClassName(h) == kMessageIconClassName)
            setWindowLong(h, GWL_STYLE, static_cast<LParam>(WS_CHILD | WS_VISIBLE | icon));
    // The answer used when no hook takes the box in the callback below: No or Cancel where the box
    // offers it, otherwise OK.
    const int fallback = type == MB_YESNO ? IDNO : type == MB_OKCANCEL ? IDCANCEL : IDOK;
    const int result = runModalDialog(box, owner, owner == 0 || (flags & MB_TASKMODAL) != 0,
                                      [&](Hwnd dlg) {
                                          ModalHook* hook = modalHook();
                                          if (hook == nullptr || !hook->boxOpened(dlg, caption, text, flags))
                                              endDialog(dlg, fallback);
                                      });
    // The hook is fetched again, since it may have changed while the box was open.
    if (ModalHook* hook = modalHook())
        hook->boxClosed(result);
    return result;
}

} // namespace ldg::plat
