// The account list in list boxes: every dialog that offers accounts reads
// ldg.gr into its list box when it opens.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// Adds every name of ldg.gr to `listBox` (a sorting box sorts them in).
// Message 115, owned by the list box, when the file cannot be opened; the
// box then stays as it was.
void LoadAccountList(plat::Hwnd listBox, plat::Hinstance instance);

} // namespace ldg
