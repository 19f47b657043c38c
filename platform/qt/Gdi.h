// The drawing interface: device contexts for windows, memory bitmaps and the
// screen; objects; text; lines and rectangles; bitmap copies with raster
// operations; mapping modes. Texts are Windows-1252.
#pragma once

#include "platform/qt/GdiConstants.h"
#include "platform/qt/GdiObject.h"
#include "platform/qt/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QPaintDevice;

namespace ldg::plat {

struct PaintStruct {
    Hdc hdc = nullptr;
    bool erase = false;     // the background still needs erasing
    Rect rcPaint;
};

struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

// Contexts. getDC(0) is a context of the screen for measuring.
Hdc beginPaint(Hwnd hwnd, PaintStruct& ps);
void endPaint(Hwnd hwnd, const PaintStruct& ps);
Hdc getDC(Hwnd hwnd);
int releaseDC(Hwnd hwnd, Hdc dc);
Hdc createCompatibleDC(Hdc dc);
// A context on a paint device without pixel access (printer pages) at its
// resolution; deleted with deleteDC.
Hdc createDeviceContext(QPaintDevice* device, int dpi);
bool deleteDC(Hdc dc);
// Called with every context that deleteDC is about to delete, so that a
// back-end that made it (the printer) can drop what it keeps for it.
using DeviceContextDeleteHook = void (*)(Hdc dc);
void setDeviceContextDeleteHook(DeviceContextDeleteHook hook);
int getDeviceCaps(Hdc dc, int index);

// Objects.
Hgdiobj getStockObject(int which);
Hgdiobj selectObject(Hdc dc, Hgdiobj object);
bool deleteObject(Hgdiobj object);
Hpen createPen(int style, int width, ColorRef color);
Hbrush createSolidBrush(ColorRef color);
Hbrush createPatternBrush(Hbitmap bitmap);
bool isHollowBrush(Hbrush brush);
Hfont createFont(const LogFont& font);
// 16-colour picture, one palette index (0-15, standard VGA palette) per
// byte, rows top-down.
Hbitmap createBitmap16(int width, int height, const std::uint8_t* indices);
Hbitmap createCompatibleBitmap(Hdc dc, int width, int height);
Hbitmap createBitmapFromImage(const QImage& image);
Size getBitmapSize(Hbitmap bitmap);
ColorRef vgaColor(int index);

// State.
ColorRef setTextColor(Hdc dc, ColorRef color);
ColorRef setBkColor(Hdc dc, ColorRef color);
int setBkMode(Hdc dc, int mode);
int setROP2(Hdc dc, int mode);
int setMapMode(Hdc dc, int mode);
int getMapMode(Hdc dc);
Point setWindowOrg(Hdc dc, int x, int y);
Point setViewportOrg(Hdc dc, int x, int y);
void intersectClipRect(Hdc dc, const Rect& rect);
Point lpToDp(Hdc dc, Point p);

// Text; the reference point is the top-left corner of the text cell.
bool textOut(Hdc dc, int x, int y, std::string_view text);
Size getTextExtent(Hdc dc, std::string_view text);
TextMetrics getTextMetrics(Hdc dc);
std::vector<std::string> enumScreenFonts();

// Lines and areas.
Point moveTo(Hdc dc, int x, int y);
bool lineTo(Hdc dc, int x, int y);
bool rectangle(Hdc dc, int left, int top, int right, int bottom);
bool fillRect(Hdc dc, const Rect& rect, Hbrush brush);
bool invertRect(Hdc dc, const Rect& rect);
bool patBlt(Hdc dc, int x, int y, int width, int height, std::uint32_t rop);
bool bitBlt(Hdc dst, int x, int y, int width, int height, Hdc src, int sx, int sy, std::uint32_t rop);
bool stretchBlt(Hdc dst, int x, int y, int width, int height, Hdc src, int sx, int sy,
                int sWidth, int sHeight, std::uint32_t rop);
ColorRef getPixel(Hdc dc, int x, int y);

} // namespace ldg::plat
