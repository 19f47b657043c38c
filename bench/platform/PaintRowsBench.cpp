// Cost of painting 40 text rows of the cash book's shape (seven columns of
// Windows-1252 text in "Helv" at height 3) into a window, the whole paint
// from invalidation to the pixels on the surface; and the inverted bar.
#include "platform/qt/Gdi.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/testing/TestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace ldg::plat;

// Times two drawing jobs on the emulated GDI: a full window repaint and a lone inverting
// rectangle. The paint loop invalidates a real window and forces the update, which brings control
// into rowsProc; that callback has no parameter for the font, so it reads it from this global. The
// font must therefore exist before the window can first paint and outlive the window.
Hfont g_font = nullptr;

MsgResult rowsProc(Hwnd h, MsgId m, WParam w, LParam l)
{
    if (m != WM_PAINT)
        return defWindowProc(h, m, w, l);
    PaintStruct ps;
    Hdc dc = beginPaint(h, ps);
    Hgdiobj old = selectObject(dc, g_font);
    setBkMode(dc, TRANSPARENT);
    // Column positions are multiples of the width of "a", so the layout follows the font.
    const int u = getTextExtent(dc, "a").cx;
    const TextMetrics tm = getTextMetrics(dc);
    const int line = tm.height + tm.externalLeading;
    char amount[32];
    for (int row = 0; row < 40; ++row) {
        const int y = row * line;
        textOut(dc, u, y, "03.01");
        const std::string number = "  " + std::to_string(100 + row);
        // Right-aligned by subtracting the measured text width: the number ends at 14 units
        // whatever its digits need.
        textOut(dc, 14 * u - getTextExtent(dc, number).cx, y, number);
        textOut(dc, 15 * u, y, "B\xFC" "robedarf f\xFCr die Kasse       ");
        std::snprintf(amount, sizeof amount, "%10.2f", 1234.5 + row);
        textOut(dc, 65 * u - getTextExtent(dc, amount).cx, y, amount);
        setTextColor(dc, rgb(255, 0, 0));
        textOut(dc, 75 * u - getTextExtent(dc, amount).cx, y, amount);
        setTextColor(dc, 0);
        textOut(dc, 85 * u - getTextExtent(dc, "16,00").cx, y, "16,00");
        textOut(dc, 82 * u, y, "B\xFC" "ro");
    }
    selectObject(dc, getStockObject(BLACK_BRUSH));
    // R2_NOT flips the pixels already there, so the bar over row 5 must come after the text.
    setROP2(dc, R2_NOT);
    rectangle(dc, 0, 5 * line, getClientRect(h).right, 6 * line);
    selectObject(dc, old);
    endPaint(h, ps);
    return 0;
}

void BM_Paint40Rows(benchmark::State& state)
{
    ensureApplication();
    g_font = createFont(LogFont{3, 3, 400, false, false, "Helv"});
    WindowClass cls;
    cls.name = "BenchRows";
    cls.proc = &rowsProc;
    cls.background = getStockObject(WHITE_BRUSH);
    registerClass(cls);
    const Hwnd h = createWindow("BenchRows", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 560, 0, 0);
    // Handles the messages pending from window creation before timing starts.
    runPending();
    for (auto _ : state) {
        // Erasing to white matters: otherwise the bar would invert what the previous pass left.
        invalidateRect(h, nullptr, true);
        updateWindow(h);
    }
    destroyWindow(h);
    unregisterClass("BenchRows");
    deleteObject(g_font);
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Paint40Rows)->Unit(benchmark::kMicrosecond);

void BM_InvertBar(benchmark::State& state)
{
    ensureApplication();
    Hdc mem = createCompatibleDC(nullptr);
    Hbitmap bmp = createCompatibleBitmap(mem, 640, 480);
    selectObject(mem, bmp);
    selectObject(mem, getStockObject(BLACK_BRUSH));
    setROP2(mem, R2_NOT);
    for (auto _ : state)
        rectangle(mem, 0, 100, 640, 113);
    // The DC goes first because the bitmap is still selected into it.
    deleteDC(mem);
    deleteObject(bmp);
}
BENCHMARK(BM_InvertBar)->Unit(benchmark::kMicrosecond);

} // namespace
