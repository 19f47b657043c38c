// errorBox: every error message of the program, from the string table, in a
// task-modal box with the error icon and OK.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// The button pressed, or 0 (nothing shown) when `textId` is not in the
// string table of `instance`. Owned by `owner`, or by the focus window.
int errorBox(plat::Hwnd owner, plat::Hinstance instance, int textId, const char* caption);

} // namespace ldg
