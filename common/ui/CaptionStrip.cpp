/*
 * Paints the strip through one memory DC, each bitmap at its own size; a null bitmap is skipped.
 */
#include "common/ui/CaptionStrip.h"

#include "platform/qt/Gdi.h"
#include "platform/qt/GdiConstants.h"

namespace ldg {

using namespace plat;

namespace {

void copyBitmap(Hdc dc, Hdc memory, Hbitmap bitmap, int x)
{
    if (bitmap == nullptr)
        return;
    const Size size = getBitmapSize(bitmap);
    Hgdiobj old = selectObject(memory, bitmap);
    bitBlt(dc, x, 0, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    selectObject(memory, old);
}

} // namespace

void paintCaptionStrip(Hdc dc, int clientWidth, const CaptionBitmaps& bitmaps)
{
    Hdc memory = createCompatibleDC(dc);
    copyBitmap(dc, memory, bitmaps.left, 0);
    // The last middle piece may run into the right end, which is therefore drawn afterwards. At
    // width 100 the pieces start at 8, 40 and 72, and the right end covers from 92.
    for (int x = 8; x < clientWidth - 8; x += 32)
        copyBitmap(dc, memory, bitmaps.mid, x);
    copyBitmap(dc, memory, bitmaps.right, clientWidth - 8);
    deleteDC(memory);
}

} // namespace ldg
