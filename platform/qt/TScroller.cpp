// Scroller positions, scroll codes and bar updates.
#include "platform/qt/TScroller.h"

#include "platform/qt/TWindow.h"
#include "platform/qt/Window.h"

#include <algorithm>

namespace ldg::plat {

// Keeps a scroll position in units, not pixels, and brings window contents and scroll bars into
// line with it. Bar codes arrive in vScroll and hScroll, become a target for scrollTo, and are
// clamped there to 0 up to the range. For painting, beginView shifts the origin by the position
// and endView refreshes the bars. Without a window handle positions still change, but nothing is
// drawn.
TScroller::TScroller(TWindow* window, int xu, int yu, long xr, long yr)
    : xUnit(xu), yUnit(yu), xRange(xr), yRange(yr), m_window(window)
{
}

void TScroller::setUnits(int xu, int yu)
{
    xUnit = xu;
    yUnit = yu;
    // The page is counted in units, so it has to be worked out again when they change.
    setPageSize();
}

void TScroller::setRange(long xr, long yr)
{
    xRange = xr;
    yRange = yr;
    // The inner max matters: std::clamp needs an upper bound not below the lower, which a negative
    // range would break.
    xPos = std::clamp(xPos, 0L, std::max(xRange, 0L));
    yPos = std::clamp(yPos, 0L, std::max(yRange, 0L));
    setBars();
}

void TScroller::setBars()
{
    const Hwnd h = m_window != nullptr ? m_window->hWindow : 0;
    if (h == 0)
        return;
    // Caps just what the bars are given; a range of 40000 shows as 32767 while yRange keeps its
    // full value.
    const auto limit = [](long v) { return static_cast<int>(std::clamp(v, 0L, 32767L)); };
    // The ranges are set without a redraw, so each bar is redrawn once, with its position.
    setScrollRange(h, SB_HORZ, 0, limit(xRange), false);
    setScrollRange(h, SB_VERT, 0, limit(yRange), false);
    setScrollPos(h, SB_HORZ, limit(xPos), true);
    setScrollPos(h, SB_VERT, limit(yPos), true);
}

void TScroller::scrollTo(long x, long y)
{
    const long nx = std::clamp(x, 0L, std::max(xRange, 0L));
    const long ny = std::clamp(y, 0L, std::max(yRange, 0L));
    const long dx = nx - xPos;
    const long dy = ny - yPos;
    if (dx == 0 && dy == 0)
        return;
    // Stored before the window is scrolled or invalidated, so painting that follows already uses
    // the new position.
    xPos = nx;
    yPos = ny;
    const Hwnd h = m_window != nullptr ? m_window->hWindow : 0;
    if (h == 0)
        return;
    if (autoOrg)
        scrollWindow(h, static_cast<int>(-dx * xUnit), static_cast<int>(-dy * yUnit));
    else
        invalidateRect(h, nullptr, true);
    setBars();
}

void TScroller::scrollBy(long dx, long dy)
{
    scrollTo(xPos + dx, yPos + dy);
}

void TScroller::vScroll(unsigned code, int thumbPos)
{
    switch (code) {
    case SB_LINEUP: scrollBy(0, -yLine); break;
    case SB_LINEDOWN: scrollBy(0, yLine); break;
    case SB_PAGEUP: scrollBy(0, -yPage); break;
    case SB_PAGEDOWN: scrollBy(0, yPage); break;
    case SB_TOP: scrollTo(xPos, 0); break;
    case SB_BOTTOM: scrollTo(xPos, yRange); break;
    case SB_THUMBPOSITION: scrollTo(xPos, thumbPos); break;
    case SB_THUMBTRACK:
        // While the thumb is dragged the view follows only in track mode; otherwise it waits for
        // SB_THUMBPOSITION.
        if (trackMode)
            scrollTo(xPos, thumbPos);
        break;
    default: break;
    }
}

void TScroller::hScroll(unsigned code, int thumbPos)
{
    switch (code) {
    case SB_LINEUP: scrollBy(-xLine, 0); break;
    case SB_LINEDOWN: scrollBy(xLine, 0); break;
    case SB_PAGEUP: scrollBy(-xPage, 0); break;
    case SB_PAGEDOWN: scrollBy(xPage, 0); break;
    case SB_TOP: scrollTo(0, yPos); break;
    case SB_BOTTOM: scrollTo(xRange, yPos); break;
    case SB_THUMBPOSITION: scrollTo(thumbPos, yPos); break;
    case SB_THUMBTRACK:
        if (trackMode)
            scrollTo(thumbPos, yPos);
        break;
    default: break;
    }
}

void TScroller::setPageSize()
{
    const Hwnd h = m_window != nullptr ? m_window->hWindow : 0;
    if (h == 0)
        return;
    const Rect r = getClientRect(h);
    xPage = xUnit > 0 ? std::max(1, r.width() / xUnit) : 1;
    // Counts whole units: a height of 200 at 16 pixels gives 12. The minimum of 1 keeps paging
    // moving in a tiny window, and the test avoids dividing by zero.
    yPage = yUnit > 0 ? std::max(1, r.height() / yUnit) : 1;
}

void TScroller::beginView(Hdc dc)
{
    // At position 5 with 16 pixels a unit the origin becomes -80, so a line painted at y = 80
    // lands at the top. Without autoOrg the painting code must subtract the position itself.
    if (autoOrg && dc != nullptr)
        setViewportOrg(dc, static_cast<int>(-xPos * xUnit), static_cast<int>(-yPos * yUnit));
}

void TScroller::endView()
{
    setBars();
}

} // namespace ldg::plat
