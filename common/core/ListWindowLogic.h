// ListWindowLogic: the row list under the cash book and open-items windows,
// without the window: which row is at the top, which one is selected, where
// the inverted bar stands, and what each click, scroll code and key does. The
// window carries the actions out through a ListWindowSurface and paints the
// rows itself.
#pragma once

#include <cstdint>

namespace ldg {

// What the list window does on screen for the logic.
class ListWindowSurface {
public:
    virtual ~ListWindowSurface() = default;
    // Inverts the full-width row at client y (draws or removes the bar).
    virtual void invertRow(int y) = 0;
    // Scrolls the client pixels by dy (negative: up) and paints the uncovered
    // rows at once; that paint ends with ListWindowLogic::paintFinished.
    virtual void scrollAndUpdate(int dy) = 0;
    // Invalidates the whole client area with erasing; painted later.
    virtual void invalidateAll() = 0;
    // The position read-out for the status bar.
    virtual void reportPosition(long value) = 0;
    // The scroll bar's range 0..maximum and its thumb.
    virtual void setScrollBar(int maximum, int thumb) = 0;
};

// Scroll codes of the vertical scroll message.
enum ListScrollCode : int {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
};

class ListWindowLogic {
public:
    // A fresh list shows its last row at the top, selected, bar at y 0.
    ListWindowLogic(int lineHeight, long initialLastIndex);

    void setSurface(ListWindowSurface* surface) { m_surface = surface; }
    void setClientHeight(int height) { m_clientHeight = height; }

    long topIndex() const { return m_topIndex; }
    long lastIndex() const { return m_lastIndex; }
    long selectedIndex() const { return m_selectedIndex; }
    int selectionY() const { return m_selectionY; }
    int lineHeight() const { return m_lineHeight; }
    bool barDrawn() const { return m_barDrawn; }

    // Rows were added or removed: the new last index (count - 1).
    void updateRange(long newLastIndex, bool repaint);
    // A left click at client y.
    void click(int y);
    // The vertical scroll message; `position` is the thumb position.
    void scroll(int code, unsigned position);
    // The parent's key-down: Page Up/Down, Home, End, Up, Down; returns
    // whether the key meant something to the list.
    bool handleKey(int virtualKey);
    // The size message.
    void sized();
    // The derived paint drew its rows (not called for an empty list): report
    // the position and put the bar on again.
    void paintFinished();
    // The bar is drawn with the selection, or removed.
    void drawSelectionBar();
    void eraseSelectionBar();

    // Jumps to a row as the search does: top row, selected, bar at y 0.
    void showRowAtTop(long index);

private:
    void lineDown();
    void lineUp();

    ListWindowSurface* m_surface = nullptr;
    int m_lineHeight;
    int m_clientHeight = 0;
    long m_topIndex = 0;
    long m_lastIndex = -1;
    long m_selectedIndex = 0;
    int m_selectionY = 0;
    bool m_barDrawn = false;
    int m_drawnY = 0;
};

} // namespace ldg
