// Device contexts of windows, memory bitmaps and the screen; context state.
#include "platform/qt/DeviceContext.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/HostWidget.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/System.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"

#include <algorithm>

namespace ldg::plat {

namespace {

// Makes and ends device contexts and keeps their drawing state. A window context draws into the
// surface image of its window record and is listed there while open; endPaint or releaseDC takes
// it off the list, asks the widget to update and deletes it. Memory and device contexts belong to
// no window and end with deleteDC. Each context made here starts with the stock pen, brush and
// font. The state setters return the old value, so that a caller can put it back.
void setDefaults(DeviceContext* dc)
{
    selectObject(dc, getStockObject(BLACK_PEN));
    selectObject(dc, getStockObject(WHITE_BRUSH));
    selectObject(dc, getStockObject(SYSTEM_FONT));
}

QImage& screenScratch()
{
    // Screen contexts need some image to work on; one shared pixel is enough, as they serve for
    // measuring.
    static QImage scratch(1, 1, QImage::Format_RGB32);
    return scratch;
}

// The bitmap each new memory context starts with. It is a single black pixel shared by all of
// them, so a caller has to select a bitmap of its own to draw a picture.
GdiObject* defaultBitmap()
{
    static GdiObject* bitmap = [] {
        auto* o = new GdiObject(GdiObject::Kind::Bitmap);
        o->image = QImage(1, 1, QImage::Format_RGB32);
        o->image.fill(Qt::black);
        o->markStock();
        return o;
    }();
    return bitmap;
}

void forget(WindowRecord* rec, Hdc dc)
{
    auto& open = rec->openContexts;
    open.erase(std::remove(open.begin(), open.end(), dc), open.end());
}

} // namespace

Hdc beginPaint(Hwnd hwnd, PaintStruct& ps)
{
    ps = PaintStruct{};
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr)
        return nullptr;
    // A copy, because the record's region is cleared below while the clip and rcPaint still need
    // it.
    const QRegion region = rec->updateRegion;
    fitSurface(rec);
    auto* dc = new DeviceContext(DeviceContext::Kind::Window, &rec->surface, hwnd, 96);
    setDefaults(dc);
    rec->openContexts.push_back(dc);
    // With nothing to update, the clip is one pixel outside the surface, so that painting has no
    // effect.
    dc->setClip(region.isEmpty() ? QRegion(-10, -10, 1, 1) : region);
    const QRect b = region.boundingRect();
    ps.hdc = dc;
    // Right and bottom are exclusive here, but QRect::right() is the last pixel inside: left 10
    // and width 5 must give 15, not 14.
    ps.rcPaint = Rect{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    // Cleared before the erase message goes out, so that an area invalidated while it is handled
    // is kept for the next paint.
    rec->updateRegion = QRegion();
    if (rec->eraseNeeded) {
        // Reset before sending, so that a nested beginPaint does not send the message again.
        rec->eraseNeeded = false;
        ps.erase = sendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WParam>(dc), 0) == 0;
    }
    return dc;
}

void endPaint(Hwnd hwnd, const PaintStruct& ps)
{
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec != nullptr) {
        // Taken off the list before the delete below, or the record would keep a dangling pointer.
        // If the window is already gone, the context is still deleted.
        forget(rec, ps.hdc);
        if (rec->widget != nullptr)
            rec->widget->update(QRect(ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.width(), ps.rcPaint.height()));
    }
    delete ps.hdc;
}

Hdc getDC(Hwnd hwnd)
{
    DeviceContext* dc = nullptr;
    if (hwnd == 0) {
        dc = new DeviceContext(DeviceContext::Kind::Screen, &screenScratch(), 0, 96);
    } else {
        WindowRecord* rec = WindowTable::instance().find(hwnd);
        if (rec == nullptr)
            return nullptr;
        // The surface is fitted before a context is made on it. Unlike beginPaint, this neither
        // clips to the update region nor clears it.
        fitSurface(rec);
        dc = new DeviceContext(DeviceContext::Kind::Window, &rec->surface, hwnd, 96);
        rec->openContexts.push_back(dc);
    }
    setDefaults(dc);
    return dc;
}

int releaseDC(Hwnd hwnd, Hdc dc)
{
    if (dc == nullptr)
        return 0;
    if (WindowRecord* rec = WindowTable::instance().find(hwnd)) {
        forget(rec, dc);
        if (rec->widget != nullptr)
            rec->widget->update();
    }
    delete dc;
    return 1;
}

// Takes the resolution of the given context, or 96 dpi when there is none.
Hdc createCompatibleDC(Hdc like)
{
    auto* dc = new DeviceContext(DeviceContext::Kind::Memory, nullptr, 0, like != nullptr ? like->dpi() : 96);
    setDefaults(dc);
    selectObject(dc, defaultBitmap());
    return dc;
}

Hdc createDeviceContext(QPaintDevice* device, int dpi)
{
    // Without a device or with a resolution of 0 or less no context is made.
    if (device == nullptr || dpi <= 0)
        return nullptr;
    auto* dc = new DeviceContext(device, dpi);
    setDefaults(dc);
    return dc;
}

namespace {
DeviceContextDeleteHook g_deleteHook = nullptr;
} // namespace

void setDeviceContextDeleteHook(DeviceContextDeleteHook hook) { g_deleteHook = hook; }

bool deleteDC(Hdc dc)
{
    // The hook runs first, while the context it receives still exists.
    if (dc != nullptr && g_deleteHook != nullptr)
        g_deleteHook(dc);
    delete dc;
    return dc != nullptr;
}

int getDeviceCaps(Hdc dc, int index)
{
    // Only contexts on a paint device answer with its size and as black and white. Window, memory
    // and null contexts get the values of the screen.
    const bool device = dc != nullptr && dc->kind() == DeviceContext::Kind::Device;
    switch (index) {
    case HORZRES:
        return device ? dc->device()->width() : screenWidth();
    case VERTRES:
        return device ? dc->device()->height() : screenHeight();
    case BITSPIXEL: return device ? 1 : screenBitsPerPixel();
    case PLANES: return 1;
    case NUMCOLORS: return device ? 2 : screenColours();
    case LOGPIXELSX:
    case LOGPIXELSY: return dc != nullptr ? dc->dpi() : 96;
    default: return 0;
    }
}

ColorRef setTextColor(Hdc dc, ColorRef color)
{
    const ColorRef old = dc->textColor;
    dc->textColor = color;
    return old;
}

ColorRef setBkColor(Hdc dc, ColorRef color)
{
    const ColorRef old = dc->bkColor;
    dc->bkColor = color;
    return old;
}

int setBkMode(Hdc dc, int mode)
{
    const int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

int setROP2(Hdc dc, int mode)
{
    const int old = dc->rop2;
    dc->rop2 = mode;
    return old;
}

int setMapMode(Hdc dc, int mode)
{
    const int old = dc->mapMode;
    dc->mapMode = mode;
    return old;
}

int getMapMode(Hdc dc)
{
    return dc->mapMode;
}

Point setWindowOrg(Hdc dc, int x, int y)
{
    const Point old = dc->windowOrg;
    dc->windowOrg = Point{x, y};
    return old;
}

Point setViewportOrg(Hdc dc, int x, int y)
{
    const Point old = dc->viewportOrg;
    dc->viewportOrg = Point{x, y};
    return old;
}

void intersectClipRect(Hdc dc, const Rect& r)
{
    // Converted to device units at once, so a later change of origin or mapping mode does not move
    // the clip.
    dc->intersectClip(dc->toDeviceRect(r.left, r.top, r.right, r.bottom));
}

Point lpToDp(Hdc dc, Point p)
{
    const QPoint d = dc->toDevice(p.x, p.y);
    return Point{d.x(), d.y()};
}

} // namespace ldg::plat
