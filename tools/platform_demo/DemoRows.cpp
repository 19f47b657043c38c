// Demo row list: paint, click, keys and scrolling.
#include "tools/platform_demo/DemoRows.h"

#include "platform/qt/VirtualKeys.h"

#include <cstdio>

namespace ldg::plat::demo {

DemoRows::DemoRows(TMDIFrame* frame, const std::string& title, int rows)
    : TWindow(frame, title), m_font(createFont(LogFont{3, 3, 400, false, false, "Helv"})), m_rows(rows)
{
    attr.style |= WS_VSCROLL;
    // The line height must be known before the scroller is built, as it is the scroller's vertical
    // unit, so the font is measured on the screen DC.
    Hdc screen = getDC(0);
    selectObject(screen, m_font);
    const TextMetrics tm = getTextMetrics(screen);
    m_lineHeight = tm.height + tm.externalLeading;
    releaseDC(0, screen);
    // The range ends at rows - 1, so even the last row can be scrolled to the top: 80 rows give 0
    // to 79. With autoOrg off the origin stays put, and clicks, bar and paint each have to allow
    // for yPos themselves.
    scroller = std::make_unique<TScroller>(this, 0, m_lineHeight, 0, rows - 1);
    scroller->autoOrg = false;
    scroller->trackMode = false;
    bindMessage(WM_LBUTTONDOWN, [this](TMessage& m) {
        // With yPos 10 and a line height of 13, a click at y 30 gives 10 + 30 / 13 = row 12.
        // Clicks below the last row are ignored.
        const int row = static_cast<int>(scroller->yPos) + yOfLParam(m.lParam) / m_lineHeight;
        if (row < m_rows)
            moveSelection(row);
    });
    // The arrow keys keep the selection within 0 to m_rows - 1; the page keys scroll and leave it
    // alone.
    bindMessage(WM_KEYDOWN, [this](TMessage& m) {
        if (m.wParam == VK_DOWN && m_selected + 1 < m_rows)
            moveSelection(m_selected + 1);
        else if (m.wParam == VK_UP && m_selected > 0)
            moveSelection(m_selected - 1);
        else if (m.wParam == VK_NEXT)
            scroller->vScroll(SB_PAGEDOWN, 0);
        else if (m.wParam == VK_PRIOR)
            scroller->vScroll(SB_PAGEUP, 0);
    });
}

DemoRows::~DemoRows()
{
    deleteObject(m_font);
}

void DemoRows::drawBar(Hdc dc)
{
    // R2_NOT inverts what is already there, so a second call at the same place removes the bar.
    // Selection 12 with yPos 10 and line height 13 puts it at y 26.
    const int y = static_cast<int>(m_selected - scroller->yPos) * m_lineHeight;
    selectObject(dc, getStockObject(BLACK_BRUSH));
    const int old = setROP2(dc, R2_NOT);
    rectangle(dc, 0, y, getClientRect(hWindow).right, y + m_lineHeight);
    setROP2(dc, old);
}

void DemoRows::moveSelection(int row)
{
    Hdc dc = getDC(hWindow);
    drawBar(dc);   // inverts the old bar back
    // The assignment has to stand between the two calls, since drawBar takes its position from
    // m_selected.
    m_selected = row;
    drawBar(dc);
    releaseDC(hWindow, dc);
}

void DemoRows::paint(Hdc dc, PaintStruct& ps)
{
    Hgdiobj old = selectObject(dc, m_font);
    setBkMode(dc, TRANSPARENT);
    const int u = getTextExtent(dc, "a").cx;
    char text[64];
    for (int row = static_cast<int>(scroller->yPos), y = 0; row < m_rows && y < ps.rcPaint.bottom;
         ++row, y += m_lineHeight) {
        // Months of 28 days keep each invented date valid: row 30 gives day 30 % 28 + 1 = 3 and
        // month 30 / 28 + 1 = 2, "03.02".
        std::snprintf(text, sizeof text, "%02d.%02d", row % 28 + 1, row / 28 % 12 + 1);
        textOut(dc, u, y, text);
        std::snprintf(text, sizeof text, "Beleg %d: B\xFCrobedarf", row + 1);
        textOut(dc, 15 * u, y, text);
        std::snprintf(text, sizeof text, "%10.2f", (row + 1) * 12.5);
        setTextColor(dc, row % 3 == 0 ? rgb(255, 0, 0) : 0);
        textOut(dc, 65 * u - getTextExtent(dc, text).cx, y, text);
        setTextColor(dc, 0);
    }
    // The bar comes after the texts because it inverts their pixels. It is left out while the
    // selected row lies above the top row.
    if (m_selected >= scroller->yPos)
        drawBar(dc);
    selectObject(dc, old);
}

} // namespace ldg::plat::demo
