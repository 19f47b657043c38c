// StatusBand: the frame's painted bands: the tool band at the top, the
// status text field and the clock field at the bottom, all from the band
// bitmaps, and the texts written into them.
#pragma once

#include "platform/qt/WinMessages.h"
#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg {

// Writes `text` into the status field of the frame `window`; with `repaint`
// the field is redrawn first, which erases the previous text.
void showStatusText(plat::Hwnd window, const std::string& text, bool repaint);

// Called back by the list windows with their row number: `value` in decimal
// into the status field. Message and word parameter are ignored.
plat::MsgResult POSOUT(plat::Hwnd window, plat::MsgId message, plat::WParam wordParam, plat::LParam value);

// Tool band, status field and clock.
void paintBands(plat::Hwnd window, plat::Hdc dc);
// The clock field with today's date and the time.
void showClock(plat::Hwnd window, plat::Hdc dc);

} // namespace ldg
