// StatusBand: tiles the band bitmaps where BandLayout puts them and draws
// the status and clock texts in the frame's status fonts.
#include "app/ui/StatusBand.h"

#include "app/core/BandLayout.h"
#include "app/ui/CashBookFrame.h"
#include "common/core/DateText.h"
#include "common/core/IntlSettings.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/GdiConstants.h"
#include "platform/qt/Window.h"

#include <cstdint>
#include <vector>

namespace ldg {

using namespace plat;

namespace {

// Paints the frame's bands and writes status text, time and date over them. The entry points take
// a bare window handle, look up the frame behind it and draw nothing when there is none. The frame
// supplies bitmaps and fonts, the layout functions the positions for the current client size.
// Tiles come before text, because the text is drawn with a transparent background and only fresh
// tiles erase what stood there.
TCashBookFrame* frameOf(Hwnd window)
{
    return dynamic_cast<TCashBookFrame*>(TWindow::fromHandle(window));
}

void drawTiles(TCashBookFrame& frame, Hdc dc, const std::vector<BandTile>& tiles)
{
    Hdc mem = createCompatibleDC(dc);
    for (const BandTile& tile : tiles) {
        Hbitmap bitmap = frame.bandBitmap(tile.bitmap);
        // A bitmap that could not be loaded leaves its part unpainted.
        if (bitmap == nullptr)
            continue;
        const Size size = getBitmapSize(bitmap);
        Hgdiobj old = selectObject(mem, bitmap);
        bitBlt(dc, tile.x, tile.y, size.cx, size.cy, mem, 0, 0, SRCCOPY);
        // The bitmap belongs to the frame and must not stay selected in a context that is about to
        // be deleted.
        selectObject(mem, old);
    }
    deleteDC(mem);
}

// Texts stop 8 pixels short of the right edge, as the field's border does.
void clipToBand(Hwnd window, Hdc dc)
{
    // A client area 800 pixels wide is clipped at 792. The clip stays in the context after the
    // return.
    const Rect r = getClientRect(window);
    intersectClipRect(dc, Rect{0, 0, r.right - 8, r.bottom});
}

} // namespace

void showStatusText(Hwnd window, const std::string& text, bool repaint)
{
    TCashBookFrame* frame = frameOf(window);
    if (frame == nullptr || window == 0)
        return;
    const Rect r = getClientRect(window);
    Hdc dc = getDC(window);
    if (repaint)
        drawTiles(*frame, dc, statusFieldTiles(r.bottom));
    clipToBand(window, dc);
    Hgdiobj oldFont = selectObject(dc, frame->statusFont());
    setBkMode(dc, TRANSPARENT);
    textOut(dc, kStatusTextX, statusTextY(r.bottom), text);
    selectObject(dc, oldFont);
    releaseDC(window, dc);
}

MsgResult POSOUT(Hwnd window, MsgId, WParam, LParam value)
{
    // The low 32 bits are read as a signed number, so 0xFFFFFFFF is written as -1.
    showStatusText(window, std::to_string(static_cast<std::int32_t>(value)), true);
    return 0;
}

void paintBands(Hwnd window, Hdc dc)
{
    TCashBookFrame* frame = frameOf(window);
    if (frame == nullptr)
        return;
    const Rect r = getClientRect(window);
    drawTiles(*frame, dc, toolBandTiles(r.right));
    drawTiles(*frame, dc, statusFieldTiles(r.bottom));
    // The clock comes last because it leaves its clip in the caller's context, which would cut
    // tiles drawn afterwards.
    showClock(window, dc);
}

void showClock(Hwnd window, Hdc dc)
{
    TCashBookFrame* frame = frameOf(window);
    if (frame == nullptr)
        return;
    const Rect r = getClientRect(window);
    drawTiles(*frame, dc, clockFieldTiles(r.right, r.bottom));
    const ClockText at = clockTextPosition(r.bottom);
    // Clipping earlier would cut the clock tiles as well as the texts.
    clipToBand(window, dc);
    Hgdiobj oldFont = selectObject(dc, frame->clockFont());
    setBkMode(dc, TRANSPARENT);
    textOut(dc, at.timeX, at.y, timeText(IntlTimeChar()));
    textOut(dc, at.dateX, at.y, todayText(IntlDateChar()));
    selectObject(dc, oldFont);
}

} // namespace ldg
