// The standard control classes "STATIC", "EDIT", "BUTTON", "LISTBOX" and
// "COMBOBOX" as windows of the layer, and the dialog class "DIALOG".
// Registered once, on first need; their procedures are ordinary window
// procedures, so controls can be subclassed.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg::plat {

void registerStandardControls();
// The procedure of a registered class (other classes build on the standard
// ones by calling it), nullptr when unknown.
WindowProc classProc(const std::string& className);

MsgResult staticControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam);
MsgResult editControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam);
MsgResult buttonControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam);
MsgResult listBoxControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam);
MsgResult comboBoxControlProc(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam);

} // namespace ldg::plat
