// Invalid regions, painting at once, scrolling the client pixels, and the
// window scroll bars.
#include "platform/qt/HostWidget.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace ldg::plat {

namespace {

// Tracks what each window still has to paint and the state of its scroll bars. The update region
// is in client coordinates: invalidating adds to it, validating subtracts from it, scrolling
// shifts it, and updateWindow sends WM_PAINT for it at once. Scroll bar values live in the window
// record and are copied to the Qt bar when there is one. An unknown handle changes nothing and
// reads as empty or zero.
WindowRecord* rec(Hwnd hwnd)
{
    return WindowTable::instance().find(hwnd);
}

ScrollBarState* barOf(WindowRecord* r, int bar)
{
    return bar == SB_VERT ? &r->vscroll : &r->hscroll;
}

} // namespace

void invalidateRect(Hwnd hwnd, const Rect* rect, bool erase)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return;
    // Clips against surfaceSize, not the surface, which may still have an older size.
    const QRect client(QPoint(0, 0), r->surfaceSize);
    const QRect area = rect == nullptr ? client
                                       : QRect(rect->left, rect->top, rect->width(), rect->height()) & client;
    if (area.isEmpty())
        return;
    r->updateRegion += area;
    // A pending erase survives a later call that does not ask for one.
    r->eraseNeeded = r->eraseNeeded || erase;
    MessageLoop::instance().schedule();
}

void validateRect(Hwnd hwnd, const Rect* rect)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return;
    if (rect == nullptr)
        r->updateRegion = QRegion();
    else
        r->updateRegion -= QRect(rect->left, rect->top, rect->width(), rect->height());
    if (r->updateRegion.isEmpty())
        r->eraseNeeded = false;
}

Rect getUpdateRect(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || r->updateRegion.isEmpty())
        return {};
    const QRect b = r->updateRegion.boundingRect();
    // Rect's right and bottom lie one past the last pixel: left 5 and width 10 give 15, where
    // QRect::right() would give 14.
    return Rect{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
}

void updateWindow(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || r->updateRegion.isEmpty() || (r->style & WS_VISIBLE) == 0)
        return;
    sendMessage(hwnd, WM_PAINT, 0, 0);
    // The window may be destroyed while it handles WM_PAINT, so the record is looked up again
    // before it is touched.
    if ((r = rec(hwnd)) != nullptr)
        r->updateRegion = QRegion();
}

void scrollWindow(Hwnd hwnd, int dx, int dy)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || r->surfaceSize.isEmpty() || (dx == 0 && dy == 0))
        return;
    fitSurface(r);
    const QRect client(QPoint(0, 0), r->surface.size());
    // Draws from a copy, since source and target overlap and would overwrite pixels not yet moved.
    const QImage copy = r->surface.copy();
    {
        QPainter p(&r->surface);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(dx, dy, copy);
    }
    // With a client of 100 by 50 and dy = -10, rows 40 to 49 are uncovered.
    QRegion uncovered(client);
    uncovered -= client.translated(dx, dy);
    // Parts still waiting for paint moved along with the pixels, so their region moves too.
    r->updateRegion.translate(dx, dy);
    r->updateRegion &= client;
    r->updateRegion += uncovered;
    r->eraseNeeded = true;
    r->widget->update();
    MessageLoop::instance().schedule();
}

void setScrollRange(Hwnd hwnd, int bar, int min, int max, bool redraw)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return;
    ScrollBarState* s = barOf(r, bar);
    if (max - min > 32767)
        max = min + 32767;
    s->min = min;
    // A reversed range collapses to an empty one at min.
    s->max = std::max(min, max);
    s->pos = std::clamp(s->pos, s->min, s->max);
    if (s->bar != nullptr) {
        // The range goes first, because QScrollBar clamps a value to the range it has at that
        // moment.
        s->bar->setRange(s->min, s->max);
        s->bar->setPageStep(std::max(1, (s->max - s->min) / 10));
        s->bar->setValue(s->pos);
        r->widget->relayout();
        if (redraw)
            s->bar->update();
    }
}

void getScrollRange(Hwnd hwnd, int bar, int& min, int& max)
{
    min = max = 0;
    if (WindowRecord* r = rec(hwnd)) {
        min = barOf(r, bar)->min;
        max = barOf(r, bar)->max;
    }
}

int setScrollPos(Hwnd hwnd, int bar, int pos, bool redraw)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return 0;
    ScrollBarState* s = barOf(r, bar);
    const int old = s->pos;
    s->pos = std::clamp(pos, s->min, s->max);
    if (s->bar != nullptr) {
        s->bar->setValue(s->pos);
        if (redraw)
            s->bar->update();
    }
    return old;
}

int getScrollPos(Hwnd hwnd, int bar)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? 0 : barOf(r, bar)->pos;
}

} // namespace ldg::plat
