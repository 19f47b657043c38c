// Keystroke filters of the entry fields: digits only, or digits and the
// decimal character. Each filtered edit keeps its own previous procedure, so
// any number of fields of both kinds can be filtered at once.
#pragma once

#include "platform/qt/WinTypes.h"

#include <cstdint>

namespace ldg {

// Subclass `edit` (ignored when it is no window or already filtered).
void AttachDigitFilter(plat::Hwnd edit, plat::Hinstance instance);
void AttachDecimalFilter(plat::Hwnd edit, plat::Hinstance instance, char decimal);

// The filters' window procedures: refused characters beep and go no further;
// WM_CLOSE puts the previous procedure back before passing on.
plat::MsgResult __WNDNUM(plat::Hwnd window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam);
plat::MsgResult __WNDFLOAT(plat::Hwnd window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam);

// How many keystrokes the filters have refused (each with a beep) so far.
int refusedKeystrokes();

} // namespace ldg
