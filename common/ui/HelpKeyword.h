// showHelpKeyword: the help button of every dialog opens the help file of
// the data directory on the dialog's keyword.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// The keyword is string `keywordId` of `instance`.
void showHelpKeyword(plat::Hwnd window, plat::Hinstance instance, int keywordId);

} // namespace ldg
