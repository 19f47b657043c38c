// BBTNPROC: the window procedure of the class "LDGBtn", exported by the
// library under this name.
#pragma once

#include "platform/qt/WinTypes.h"

extern "C" ldg::plat::MsgResult BBTNPROC(ldg::plat::Hwnd hwnd, std::uint32_t message,
                                         ldg::plat::WParam wParam, ldg::plat::LParam lParam);
