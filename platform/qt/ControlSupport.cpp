// Shared helpers of the standard controls.
#include "platform/qt/ControlSupport.h"

#include "platform/dos/Codepage.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/DeviceContext.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ldg::plat {

namespace {

// Gives controls common font, message, colour and drawing helpers. A map keyed by window handle
// holds the fonts set per control; lookups fall back to one shared dialog font. Notifications and
// background-brush requests go to the control's parent as messages. Text helpers read "&" markers,
// measure the stripped text and underline the marked letter. Shapes are built from filled strips,
// inverted pixels or a temporary pen, and each temporary pen or brush is deleted before its helper
// returns.
std::map<Hwnd, Hfont>& fonts()
{
    static std::map<Hwnd, Hfont> all;
    return all;
}

} // namespace

Hfont dialogFont()
{
    // Created on the first call and reused after that, so callers share one handle and must not
    // delete it.
    static Hfont font = [] {
        LogFont lf;
        lf.height = -11;   // 8 points at 96 dpi
        lf.faceName = "Helv";
        return createFont(lf);
    }();
    return font;
}

Hfont controlFont(Hwnd hwnd)
{
    auto it = fonts().find(hwnd);
    // An entry holding null counts as no font, so setting a null font brings back the dialog font.
    return it == fonts().end() || it->second == nullptr ? dialogFont() : it->second;
}

void setControlFont(Hwnd hwnd, Hfont font)
{
    fonts()[hwnd] = font;
}

void forgetControlFont(Hwnd hwnd)
{
    // Call this when the control goes away; otherwise a window that later got the same handle
    // value would inherit the font.
    fonts().erase(hwnd);
}

bool handleFontMessage(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam,
                       MsgResult& result)
{
    // The font handle travels in wParam, and a nonzero lParam asks for a redraw. For other
    // messages result stays untouched.
    if (message == WM_SETFONT) {
        setControlFont(hwnd, reinterpret_cast<Hfont>(wParam));
        if (lParam != 0)
            invalidateRect(hwnd, nullptr, true);
        result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        result = reinterpret_cast<MsgResult>(controlFont(hwnd));
        return true;
    }
    return false;
}

void notifyParent(Hwnd control, unsigned code)
{
    // Without a parent nothing is sent. The mask keeps the id in 16 bits, so -1 arrives as 65535.
    const Hwnd parent = getParent(control);
    if (parent != 0)
        sendMessage(parent, WM_COMMAND, static_cast<WParam>(getDlgCtrlId(control) & 0xFFFF),
                    makeLong(control, code));
}

Hbrush controlBrush(Hwnd control, Hdc dc, unsigned kind)
{
    const Hwnd parent = getParent(control);
    // The parent gets the context itself, so it can set text colours there before answering. No
    // parent or a zero answer gives the white brush.
    MsgResult r = parent == 0 ? 0
                              : sendMessage(parent, WM_CTLCOLOR, reinterpret_cast<WParam>(dc),
                                            makeLong(control, kind));
    if (r != 0)
        return reinterpret_cast<Hbrush>(r);
    return getStockObject(WHITE_BRUSH);
}

ColorRef brushColour(Hbrush brush)
{
    return brush == nullptr ? rgb(255, 255, 255) : brush->color;
}

char mnemonicOf(std::string_view text)
{
    // Stopping one short means a trailing "&" marks nothing, and "&&" is skipped as a literal. "A
    // && &b" gives 'B'.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return dos::upperAnsi(text[i + 1]);
    }
    return 0;
}

std::string stripMnemonic(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the marker and copies the next character unseen, so "&&" becomes one "&"; a
        // trailing "&" is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

int mnemonicTextWidth(Hdc dc, std::string_view text)
{
    return getTextExtent(dc, stripMnemonic(text)).cx;
}

void drawMnemonicText(Hdc dc, int x, int y, std::string_view text, bool prefix)
{
    if (!prefix) {
        textOut(dc, x, y, text);
        return;
    }
    const std::string plain = stripMnemonic(text);
    textOut(dc, x, y, plain);
    std::size_t at = std::string::npos;
    std::size_t plainIndex = 0;
    // plainIndex counts characters of the stripped text while i walks the marked one. For "E&xit"
    // the marker is at 1 and the x at 2, yet at becomes 1, the x's place in "Exit". The first
    // mnemonic wins.
    for (std::size_t i = 0; i < text.size(); ++i, ++plainIndex) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && at == std::string::npos)
                at = plainIndex;
        }
    }
    if (at == std::string::npos || at >= plain.size())
        return;
    // Measuring the prefixes with and without the letter gives its left and right edges, here the
    // widths of "E" and "Ex".
    const int left = x + getTextExtent(dc, std::string_view(plain).substr(0, at)).cx;
    const int right = x + getTextExtent(dc, std::string_view(plain).substr(0, at + 1)).cx;
    const TextMetrics tm = getTextMetrics(dc);
    const int underline = y + tm.ascent + 1;
    drawLine(dc, left, underline, right, underline, dc->textColor);
}

void drawLine(Hdc dc, int x1, int y1, int x2, int y2, ColorRef colour)
{
    Hpen pen = createPen(PS_SOLID, 1, colour);
    Hgdiobj old = selectObject(dc, pen);
    moveTo(dc, x1, y1);
    lineTo(dc, x2, y2);
    // The old pen goes back first, so the context does not keep a deleted one selected.
    selectObject(dc, old);
    deleteObject(pen);
}

void fillSolid(Hdc dc, const Rect& rect, ColorRef colour)
{
    Hbrush brush = createSolidBrush(colour);
    fillRect(dc, rect, brush);
    deleteObject(brush);
}

void frameRect(Hdc dc, const Rect& rect, ColorRef colour)
{
    if (rect.isEmpty())
        return;
    // The strips lie inside the rectangle because right and bottom are exclusive. Corners are
    // painted twice, which a solid colour does not show.
    fillSolid(dc, Rect{rect.left, rect.top, rect.right, rect.top + 1}, colour);
    fillSolid(dc, Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    fillSolid(dc, Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    fillSolid(dc, Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void drawFocusRect(Hdc dc, const Rect& rect)
{
    // Dotted: every other pixel inverted.
    for (int x = rect.left; x < rect.right; x += 2) {
        invertRect(dc, Rect{x, rect.top, x + 1, rect.top + 1});
        invertRect(dc, Rect{x, rect.bottom - 1, x + 1, rect.bottom});
    }
    // Starts two below the top to continue the dot pattern without inverting the top-left pixel
    // again, and stops before the bottom row, which the first loop handled.
    for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
        invertRect(dc, Rect{rect.left, y, rect.left + 1, y + 1});
        invertRect(dc, Rect{rect.right - 1, y, rect.right, y + 1});
    }
}

void drawDisc(Hdc dc, int x, int y, int d, ColorRef fill, ColorRef rim)
{
    const double r = d / 2.0;
    for (int row = 0; row < d; ++row) {
        // Samples each row at its middle. With d = 4, row 0 has dy -1.5 and half about 1.32, so it
        // spans 1 to 3; row 1 spans 0 to 4.
        const double dy = row + 0.5 - r;
        const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
        const int from = static_cast<int>(std::lround(r - half));
        const int to = static_cast<int>(std::lround(r + half));
        if (to <= from)
            continue;
        fillSolid(dc, Rect{x + from, y + row, x + to, y + row + 1}, rim);
        // The fill covers the rim's span except one pixel at each end. The first and last rows
        // stay rim, as do spans of two pixels or fewer.
        if (row > 0 && row < d - 1 && to - from > 2)
            fillSolid(dc, Rect{x + from + 1, y + row, x + to - 1, y + row + 1}, fill);
    }
}

} // namespace ldg::plat
