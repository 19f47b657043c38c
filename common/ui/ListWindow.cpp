// TListWindow: font and metrics, the bar, the scroll bar and the messages of
// the row list.
#include "common/ui/ListWindow.h"

#include "platform/qt/GdiConstants.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"

#include <algorithm>

namespace ldg {

using namespace plat;

// Static because it runs before the object is constructed: its results feed the private
// constructor. The caller takes over the font. The old font goes back into the screen context
// before the release, so the new one is not left selected there.
TListWindow::ListFont TListWindow::makeFont(const std::string& faceName, int size)
{
    LogFont lf;
    lf.height = size;
    lf.width = size;
    lf.weight = 400;
    lf.faceName = faceName;
    Hfont font = createFont(lf);
    // The window does not exist yet: measure on the screen.
    Hdc dc = getDC(0);
    Hgdiobj old = selectObject(dc, font);
    const TextMetrics tm = getTextMetrics(dc);
    // The line height is kept at 1 or more, so the logic never receives a row height of zero or
    // less from here.
    ListFont result{font, std::max(1, tm.height + tm.externalLeading), getTextExtent(dc, "w").cx};
    selectObject(dc, old);
    releaseDC(0, dc);
    return result;
}

TListWindow::TListWindow(TWindow* parent, const std::string& title, const std::string& faceName, int fontSize,
                         long initialLastIndex)
    : TListWindow(parent, title, makeFont(faceName, fontSize), initialLastIndex)
{
}

// Takes ownership of the font. m_logic is initialised from m_lineHeight, so that member has to
// stay declared before m_logic in the class.
TListWindow::TListWindow(TWindow* parent, const std::string& title, ListFont font, long initialLastIndex)
    : TWindow(parent, title), m_font(font.font), m_lineHeight(font.lineHeight), m_charWidth(font.charWidth),
      m_logic(m_lineHeight, initialLastIndex)
{
    attr.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
    attr.x = attr.y = attr.w = attr.h = 0;
    m_logic.setSurface(this);
    bindMessages();
}

// The logic is detached first so that it can no longer call back into a window that is being
// destroyed.
TListWindow::~TListWindow()
{
    m_logic.setSurface(nullptr);
    if (m_font != nullptr)
        deleteObject(m_font);
}

// The words follow the 16-bit Windows packing: a click has its y in the high word of lParam, a
// scroll message has its code in wParam and the thumb position in the low word of lParam, and
// WM_SIZE has the client height in the high word.
void TListWindow::bindMessages()
{
    bindMessage(WM_LBUTTONDOWN, [this](TMessage& m) {
        m_logic.click(hiWord(static_cast<std::uintptr_t>(m.lParam)));
    });
    bindMessage(WM_VSCROLL, [this](TMessage& m) {
        m_logic.scroll(static_cast<int>(m.wParam), loWord(static_cast<std::uintptr_t>(m.lParam)));
    });
    bindMessage(WM_SIZE, [this](TMessage& m) {
        m_logic.setClientHeight(hiWord(static_cast<std::uintptr_t>(m.lParam)));
        m_logic.sized();
    });
}

void TListWindow::UpdateRange(long newLastIndex, bool repaint)
{
    m_logic.updateRange(newLastIndex, repaint);
}

void TListWindow::HandleKey(int virtualKey)
{
    m_logic.handleKey(virtualKey);
}

// The logic draws through invertRow, which takes no context, so the context is handed over in
// m_paintDc for the length of the call. Restoring the earlier value rather than null lets this be
// called while a paint has already set one.
void TListWindow::DrawSelectionBar(Hdc dc)
{
    Hdc previous = m_paintDc;
    m_paintDc = dc;
    m_logic.drawSelectionBar();
    m_paintDc = previous;
}

void TListWindow::EraseSelectionBar(Hdc dc)
{
    Hdc previous = m_paintDc;
    m_paintDc = dc;
    m_logic.eraseSelectionBar();
    m_paintDc = previous;
}

// The thumb position is limited to 32767: with row 40000 on top the thumb is set to 32767, while
// the logic keeps the true index.
void TListWindow::rowsPainted(Hdc dc)
{
    Hdc previous = m_paintDc;
    m_paintDc = dc;
    m_logic.paintFinished();
    m_paintDc = previous;
    // The thumb follows the top row after every paint.
    if (hWindow != 0)
        setScrollPos(hWindow, SB_VERT, static_cast<int>(std::clamp(m_logic.topIndex(), 0L, 32767L)), true);
}

// R2_NOT inverts what is on screen, so a second call on the same row removes the bar; an unpaired
// call leaves the row inverted. With y 40 and a line height of 16 the rectangle runs from 40 to
// 56. Only a context fetched here is released, as m_paintDc belongs to the caller.
void TListWindow::invertRow(int y)
{
    if (hWindow == 0)
        return;
    Hdc dc = m_paintDc != nullptr ? m_paintDc : getDC(hWindow);
    const Rect client = getClientRect(hWindow);
    Hgdiobj oldBrush = selectObject(dc, getStockObject(BLACK_BRUSH));
    const int oldRop = setROP2(dc, R2_NOT);
    rectangle(dc, 0, y, client.right, y + m_lineHeight);
    setROP2(dc, oldRop);
    selectObject(dc, oldBrush);
    if (m_paintDc == nullptr)
        releaseDC(hWindow, dc);
}

// The update paints the uncovered strip before returning instead of leaving it to a later paint
// message.
void TListWindow::scrollAndUpdate(int dy)
{
    if (hWindow == 0)
        return;
    scrollWindow(hWindow, 0, dy);
    updateWindow(hWindow);
}

void TListWindow::invalidateAll()
{
    if (hWindow != 0)
        invalidateRect(hWindow, nullptr, true);
}

void TListWindow::reportPosition(long value)
{
    if (m_positionCallback == nullptr)
        return;
    m_positionCallback(mainWindowHandle(), 0, 0, static_cast<LParam>(value));
}

// Gives 0 while there is no application object or it has no main window yet.
Hwnd TListWindow::mainWindowHandle()
{
    TApplication* app = TApplication::current();
    return app != nullptr && app->mainWindow() != nullptr ? app->mainWindow()->hWindow : 0;
}

void TListWindow::setScrollBar(int maximum, int thumb)
{
    if (hWindow == 0)
        return;
    // The range goes first, because a scroll bar limits the thumb to the range in force.
    setScrollRange(hWindow, SB_VERT, 0, maximum, true);
    setScrollPos(hWindow, SB_VERT, thumb, true);
}

} // namespace ldg
