// "STATIC": text left, centred or right, broken into lines at "\n" and at
// blanks where a line is too wide; "&" marks a mnemonic unless SS_NOPREFIX.
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ControlStyles.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/StandardControls.h"
#include "platform/qt/Window.h"

#include <vector>

namespace ldg::plat {

namespace {

// Shows read-only text in a child window. On WM_PAINT staticControlProc fills the client area,
// selects the control's font, has wrapLines cut the window text into lines, and draws them
// downwards from the top, one font height apart. Wrapping measures through the device context, so
// the font must be selected before wrapLines runs. The prefix flag must be the same for measuring
// and drawing, or widths and drawn text would disagree about "&".
std::vector<std::string> wrapLines(Hdc dc, const std::string& text, int width, bool prefix)
{
    std::vector<std::string> lines;
    std::string rest = text;
    std::size_t start = 0;
    // With <= the loop still runs when start equals the size: empty text gives one empty line, and
    // "a\n" gives "a" and an empty line.
    while (start <= rest.size()) {
        std::size_t nl = rest.find('\n', start);
        const std::string para = rest.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        std::size_t i = 0;
        while (i <= para.size()) {
            std::size_t blank = para.find(' ', i);
            const std::string word = para.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            const int w = prefix ? mnemonicTextWidth(dc, candidate) : getTextExtent(dc, candidate).cx;
            // Words are added greedily until the candidate is too wide. A word that alone exceeds
            // the width is kept whole on its own line, because an empty line is never pushed here.
            if (!line.empty() && w > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (blank == std::string::npos)
                break;
            i = blank + 1;
        }
        lines.push_back(line);
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

} // namespace

MsgResult staticControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam)
{
    if (MsgResult font = 0; handleFontMessage(hwnd, message, wParam, lParam, font))
        return font;
    switch (message) {
    case WM_NCDESTROY:
        forgetControlFont(hwnd);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    // Claims the erase as done, since WM_PAINT fills the whole client area itself; erasing first
    // would only add flicker.
    case WM_ERASEBKGND:
        return 1;
    // The text goes to defWindowProc before the repaint is asked for, so the next WM_PAINT wraps
    // the new text.
    case WM_SETTEXT:
        defWindowProc(hwnd, message, wParam, lParam);
        invalidateRect(hwnd, nullptr, true);
        return 1;
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hwnd, ps);
        const Rect r = getClientRect(hwnd);
        fillSolid(dc, r, brushColour(controlBrush(hwnd, dc, CTLCOLOR_STATIC)));
        Hgdiobj old = selectObject(dc, controlFont(hwnd));
        setBkMode(dc, TRANSPARENT);
        setTextColor(dc, isWindowEnabled(hwnd) ? kTextColour : kGrayTextColour);
        const auto style = static_cast<std::uint32_t>(getWindowLong(hwnd, GWL_STYLE));
        const bool prefix = (style & SS_NOPREFIX) == 0;
        const int height = getTextMetrics(dc).height;
        int y = 0;
        for (const std::string& line : wrapLines(dc, getWindowText(hwnd), r.width(), prefix)) {
            const int w = prefix ? mnemonicTextWidth(dc, line) : getTextExtent(dc, line).cx;
            int x = 0;
            // In a client 100 wide, a line of 40 starts at 30 when centred and at 60 when
            // right-aligned. A line of 120 gets -10 or -20 and is cut off at the left.
            if ((style & SS_TYPEMASK) == SS_CENTER)
                x = (r.width() - w) / 2;
            else if ((style & SS_TYPEMASK) == SS_RIGHT)
                x = r.width() - w;
            drawMnemonicText(dc, x, y, line, prefix);
            y += height;
        }
        // The previous font goes back into the device context before endPaint gives the context
        // up.
        selectObject(dc, old);
        endPaint(hwnd, ps);
        return 0;
    }
    default:
        return defWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace ldg::plat
