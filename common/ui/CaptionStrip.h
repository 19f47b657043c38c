// CaptionStrip: the background of the caption strips above the row lists of
// the cash book and open-items windows, made of the frame's status-band
// bitmaps: the left end, the middle repeated, the right end.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// The strip bitmaps; they stay their owner's.
struct CaptionBitmaps {
    plat::Hbitmap left = nullptr;  // STATLEFT, 8 x 20
    plat::Hbitmap mid = nullptr;   // STATMID, 32 x 20
    plat::Hbitmap right = nullptr; // STATRIGHT, 8 x 20
};

void paintCaptionStrip(plat::Hdc dc, int clientWidth, const CaptionBitmaps& bitmaps);

} // namespace ldg
