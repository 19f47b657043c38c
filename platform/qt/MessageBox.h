// Message boxes: caption, text (lines broken at "\n"), an icon (error,
// question, exclamation, information) and the buttons OK, OK/Cancel or
// Yes/No. Always modal; task-modal (every window of the program disabled)
// with MB_TASKMODAL or without an owner. Returns the button pressed (IDOK,
// IDCANCEL, IDYES, IDNO). Texts are Windows-1252.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg::plat {

inline constexpr const char* kMessageIconClassName = "LdgMessageIcon";

int messageBox(Hwnd owner, const std::string& text, const std::string& caption, unsigned flags);

} // namespace ldg::plat
