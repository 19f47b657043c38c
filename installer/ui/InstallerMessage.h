// The installer's messages: the string of that number in a task-modal box
// with the error icon and the caption "Ledgora - Installation"; nothing
// when the string cannot be loaded.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg::inst {

void showInstallerMessage(plat::Hwnd owner, int stringId);

} // namespace ldg::inst
