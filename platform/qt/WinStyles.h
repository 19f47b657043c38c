// Window styles, class styles, button styles, show commands, menu flags and
// the window-long indexes.
#pragma once

#include <cstdint>

namespace ldg::plat {

// Collects the style bits and call values that describe how windows look and behave. Window styles
// are combined by OR into one 32-bit word, which the window record keeps and showWindow and
// enableWindow update. WS_OVERLAPPED is 0 and so can't be tested with a mask.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
// In a live window's style this bit follows showWindow, but it says nothing about hidden parents;
// isWindowVisible looks at those too.
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
// Two bits, one of them WS_BORDER, so a test for a caption must compare the masked value with
// WS_CAPTION; a nonzero result may be only a border.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
// Comes to 0x00CF0000; WS_VISIBLE is not part of it, so such a window stays hidden until shown.
inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

inline constexpr std::uint32_t CS_VREDRAW = 0x0001;
inline constexpr std::uint32_t CS_HREDRAW = 0x0002;
inline constexpr std::uint32_t CS_DBLCLKS = 0x0008;
inline constexpr std::uint32_t CS_BYTEALIGNWINDOW = 0x2000;
inline constexpr std::uint32_t CS_GLOBALCLASS = 0x4000;

inline constexpr std::uint32_t BS_PUSHBUTTON = 0x00;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x01;

// Default position or size for createWindow.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// Values for showWindow, not bits; those it has no case for simply show the window.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// enableMenuItem flags.
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_CHECKED = 0x0008;

// Indexes for getWindowLong / setWindowLong; non-negative indexes address the
// window's extra slots (one slot per index, whatever its size).
inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_STYLE = -16;
// TWindow keeps its object pointer in this slot.
inline constexpr int GWL_USERDATA = -21;

} // namespace ldg::plat
