// saveSettings: the settings, print options and sort dialogs all write the
// program's settings back to ldg.in the same way.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// Writes the program's settings (with the print options) to ldg.in in the
// data directory; message 3 when that fails. Returns 1 or the status.
int saveSettings(plat::Hwnd window, plat::Hinstance instance);

} // namespace ldg
