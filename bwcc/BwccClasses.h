// The window procedures of the library's classes.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg::bwcc {

// Handle the messages of the library's windows; ldgLibraryInit registers them with their class
// names, and borCheckProc serves both BorCheck and BorRadio.
plat::MsgResult borDialogProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam);
plat::MsgResult borButtonProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam);
plat::MsgResult borShadeProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam);
plat::MsgResult borCheckProc(plat::Hwnd hwnd, std::uint32_t message, plat::WParam wParam, plat::LParam lParam);

} // namespace ldg::bwcc
