// The small window helpers every part of the program uses: the message pump
// of long loops, the wait cursor, reading a number field, the default printer.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// Dispatches whatever waits (keys translated) and returns.
void pumpMessages();
// The help file of the data directory on the keyword of string `keywordId`.
void showHelpKeyword(plat::Hwnd window, plat::Hinstance instance, int keywordId);
void showWaitCursor();
void showArrowCursor();

// At most 23 characters of the field, the Windows decimal separator read as
// "."; an empty or unreadable field gives 0.
float readFloatField(plat::Hwnd dialog, int id);

// The context of WIN.INI's default printer, none when there is no printer.
// Delete it with plat::deletePrinterDC.
plat::Hdc defaultPrinterDC();

} // namespace ldg
