/*
 * Moves a selection through a list by keeping the top row, the selected row and the bar's y in
 * step: selected row = top row + y / line height. The bar is drawn by inverting pixels, so
 * m_barDrawn and m_drawnY record whether and where it stands, and a move erases it there before
 * drawing it anew. Larger jumps only invalidate the window; the later paint calls paintFinished,
 * which puts the bar back. Without a surface the state still changes, but nothing is drawn.
 */
#include "common/core/ListWindowLogic.h"

#include <algorithm>

namespace ldg {
namespace {

// Virtual-key codes as the window layer delivers them.
constexpr int kVkPrior = 0x21;
constexpr int kVkNext = 0x22;
constexpr int kVkEnd = 0x23;
constexpr int kVkHome = 0x24;
constexpr int kVkUp = 0x26;
constexpr int kVkDown = 0x28;

} // namespace

// The line height is a divisor later, so values below 1 become 1. An empty list (-1) starts at row
// 0 while m_lastIndex stays -1.
ListWindowLogic::ListWindowLogic(int lineHeight, long initialLastIndex)
    : m_lineHeight(lineHeight > 0 ? lineHeight : 1), m_lastIndex(initialLastIndex)
{
    long start = std::max(initialLastIndex, 0L);
    m_topIndex = start;
    m_selectedIndex = start;
}

void ListWindowLogic::updateRange(long newLastIndex, bool repaint)
{
    if (m_topIndex > newLastIndex)
        m_topIndex = newLastIndex;
    // Second clamp for the empty list, where the first one has just set -1.
    if (m_topIndex < 0)
        m_topIndex = 0;
    m_lastIndex = newLastIndex;
    // Range and thumb stop at 32767, the largest signed 16-bit value, while the members keep the
    // true rows.
    if (m_surface)
        m_surface->setScrollBar(static_cast<int>(std::clamp(m_lastIndex, 0L, 32767L)),
                                static_cast<int>(std::min(m_topIndex, 32767L)));
    if (m_selectedIndex > m_lastIndex) {
        m_selectedIndex = m_lastIndex;
        // With line height 16, top row 5 and row 9 selected, a new last index of 7 selects row 7
        // at y 32.
        m_selectionY = static_cast<int>((m_selectedIndex - m_topIndex) * m_lineHeight);
        // Reached when the list becomes empty: the selection would be -1, above the top, so it
        // returns to the top row at y 0.
        if (m_selectionY < 0) {
            m_selectionY = 0;
            m_selectedIndex = m_topIndex;
        }
    }
    if (repaint && m_surface)
        m_surface->invalidateAll();
}

void ListWindowLogic::click(int y)
{
    if (y < 0)
        return;
    // Rounds down to the row's upper edge: at line height 16 a click at y 37 gives 32, the third
    // visible row.
    int rowY = (y / m_lineHeight) * m_lineHeight;
    long index = y / m_lineHeight + m_topIndex;
    if (index > m_lastIndex)
        return;
    if (rowY == m_drawnY)
        return;
    m_selectionY = rowY;
    m_selectedIndex = index;
    // The new position may already be set, because erasing goes by m_drawnY.
    eraseSelectionBar();
    drawSelectionBar();
}

void ListWindowLogic::lineDown()
{
    if (m_topIndex > m_lastIndex) {
        m_topIndex = m_lastIndex;
        return;
    }
    if (++m_selectedIndex > m_lastIndex) {
        m_selectedIndex = m_lastIndex;
        return;
    }
    // Is there room for another full row below? With height 160 and line height 16 the bar moves
    // down to y 144; from there on the list scrolls instead.
    if (m_selectionY < m_clientHeight - m_lineHeight) {
        m_selectionY += m_lineHeight;
        eraseSelectionBar();
    } else {
        ++m_topIndex;
        // The bar must go before the pixels move, or its inverted row would be scrolled along with
        // them.
        eraseSelectionBar();
        if (m_surface)
            m_surface->scrollAndUpdate(-m_lineHeight);
    }
    // Does nothing when the paint inside scrollAndUpdate has already drawn the bar through
    // paintFinished.
    drawSelectionBar();
}

void ListWindowLogic::lineUp()
{
    if (--m_selectedIndex < 0) {
        m_selectedIndex = 0;
        return;
    }
    m_selectionY -= m_lineHeight;
    if (m_selectionY >= 0) {
        eraseSelectionBar();
    } else {
        // The bar stays at the upper edge and the list moves down under it.
        m_selectionY += m_lineHeight;
        --m_topIndex;
        eraseSelectionBar();
        if (m_surface)
            m_surface->scrollAndUpdate(m_lineHeight);
    }
    drawSelectionBar();
}

void ListWindowLogic::scroll(int code, unsigned position)
{
    if (m_lastIndex <= 0)
        return;
    // One row less than fits, so paging down repeats the last full row at the top: with ten rows
    // showing from 0, the next top is 9.
    const long page = m_clientHeight / m_lineHeight - 1;
    switch (code) {
    case kLineDown:
        lineDown();
        break;
    case kLineUp:
        lineUp();
        break;
    case kPageDown:
        if (m_selectedIndex == m_lastIndex)
            return;
        m_topIndex = std::min(m_topIndex + page, m_lastIndex);
        m_selectionY = 0;
        m_selectedIndex = m_topIndex;
        if (m_surface)
            m_surface->invalidateAll();
        break;
    case kPageUp:
        if (m_selectedIndex == 0)
            return;
        m_topIndex = std::max(m_topIndex - page, 0L);
        m_selectionY = 0;
        m_selectedIndex = m_topIndex;
        if (m_surface)
            m_surface->invalidateAll();
        break;
    case kThumbPosition: {
        long pos = position & 0xFFFF;
        // Skips the repaint when that row is already selected at the top.
        if (m_topIndex == pos && m_selectionY == 0)
            return;
        m_selectedIndex = pos;
        m_topIndex = pos;
        m_selectionY = 0;
        if (m_surface)
            m_surface->invalidateAll();
        break;
    }
    // While the thumb is dragged only the read-out follows; the list itself moves on
    // kThumbPosition.
    case kThumbTrack:
        if (m_surface)
            m_surface->reportPosition(position & 0xFFFF);
        break;
    default:
        break;
    }
}

bool ListWindowLogic::handleKey(int virtualKey)
{
    switch (virtualKey) {
    case kVkPrior: scroll(kPageUp, 0); return true;
    case kVkNext: scroll(kPageDown, 0); return true;
    // Puts the last row at the top, not at the bottom, of the window.
    case kVkEnd: scroll(kThumbPosition, static_cast<unsigned>(m_lastIndex)); return true;
    case kVkHome: scroll(kThumbPosition, 0); return true;
    case kVkUp: scroll(kLineUp, 0); return true;
    case kVkDown: scroll(kLineDown, 0); return true;
    default: return false;
    }
}

void ListWindowLogic::sized()
{
    // The low words, as the scroll bar takes them.
    if (m_surface)
        m_surface->setScrollBar(static_cast<int16_t>(m_lastIndex & 0xFFFF),
                                static_cast<int16_t>(m_selectedIndex & 0xFFFF));
}

void ListWindowLogic::paintFinished()
{
    if (m_surface)
        m_surface->reportPosition(m_topIndex + 1);
    // The paint has covered the old bar, so only the flag is reset; erasing would invert a freshly
    // painted row.
    m_barDrawn = false;
    drawSelectionBar();
}

void ListWindowLogic::drawSelectionBar()
{
    if (m_barDrawn)
        return;
    if (m_surface)
        m_surface->invertRow(m_selectionY);
    // Remembered because m_selectionY may change before the bar is erased, and inverting another
    // row would leave two bars.
    m_drawnY = m_selectionY;
    m_barDrawn = true;
}

void ListWindowLogic::eraseSelectionBar()
{
    if (!m_barDrawn)
        return;
    if (m_surface)
        m_surface->invertRow(m_drawnY);
    m_barDrawn = false;
}

// The index is taken as given and not checked against m_lastIndex, so the caller must pass an
// existing row.
void ListWindowLogic::showRowAtTop(long index)
{
    m_topIndex = index;
    m_selectedIndex = index;
    m_selectionY = 0;
    if (m_surface) {
        m_surface->setScrollBar(static_cast<int>(std::clamp(m_lastIndex, 0L, 32767L)),
                                static_cast<int>(std::min(index, 32767L)));
        m_surface->invalidateAll();
    }
}

} // namespace ldg
