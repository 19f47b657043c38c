// The busy notice: a modeless dialog (39, 40 or 46) shown while a list file
// is read or written; its owner takes no input meanwhile. One at a time.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

void ShowBusyNotice(plat::Hwnd owner, plat::Hinstance instance, int dialogId);
void HideBusyNotice(plat::Hwnd owner);

// The notice shown now, 0 when none.
plat::Hwnd busyNoticeWindow();

} // namespace ldg
