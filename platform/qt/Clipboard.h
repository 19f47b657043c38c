// The clipboard: its text, in Windows-1252 at this interface, and the
// messages by which an edit control cuts, copies, pastes and clears.
#pragma once

#include "platform/qt/WinMessages.h"

#include <string>

namespace ldg::plat {

inline constexpr MsgId WM_CUT = 0x0300;
inline constexpr MsgId WM_COPY = 0x0301;
inline constexpr MsgId WM_PASTE = 0x0302;
inline constexpr MsgId WM_CLEAR = 0x0303;

// The clipboard's text ("" when it holds none), and a new text for it.
std::string clipboardText();
void setClipboardText(const std::string& ansi);

} // namespace ldg::plat
