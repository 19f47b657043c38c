// The scroller of a window: units, ranges and position in units, origin
// shifting (the paint origin follows the position) and thumb tracking
// (dragging the thumb scrolls at once) both switchable. It keeps the
// window's scroll bars in step with the position.
#pragma once

#include "platform/qt/Gdi.h"
#include "platform/qt/WinTypes.h"

namespace ldg::plat {

class TWindow;

class TScroller {
public:
    TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);

    void setUnits(int xUnit, int yUnit);
    // Positions are kept inside the new ranges; the bars follow.
    void setRange(long xRange, long yRange);
    void scrollTo(long x, long y);
    void scrollBy(long dx, long dy);
    void vScroll(unsigned code, int thumbPos);
    void hScroll(unsigned code, int thumbPos);
    // Page sizes from the client area (called on size changes).
    void setPageSize();
    // Around a paint: shift the origin, then put the thumbs on the position.
    void beginView(Hdc dc);
    void endView();
    void setBars();

    int xUnit;
    int yUnit;
    long xRange;
    long yRange;
    long xPos = 0;
    long yPos = 0;
    long xLine = 1;
    long yLine = 1;
    long xPage = 1;
    long yPage = 1;
    bool autoOrg = true;
    bool trackMode = true;

private:
    TWindow* m_window;
};

} // namespace ldg::plat
