// Message numbers and their code values (scroll codes, button states,
// notification codes, system commands, dialog codes, key state bits).
#pragma once

#include <cstdint>

namespace ldg::plat {

using MsgId = std::uint32_t;

// Names the message numbers and the codes their parameters carry. The numbers serve as switch
// labels in window procedures and as keys of TWindow's handler table, so messages handled in one
// place need distinct values. The code groups reuse the same small values, so a code has meaning
// only together with its message or call.
inline constexpr MsgId WM_NULL = 0x0000;
// The long parameter points to a CreateStruct; a result of -1 makes finishCreate destroy the
// window.
inline constexpr MsgId WM_CREATE = 0x0001;
// Sent while the child windows still exist; WM_NCDESTROY follows after they are gone.
inline constexpr MsgId WM_DESTROY = 0x0002;
inline constexpr MsgId WM_MOVE = 0x0003;
// The long parameter packs the client width in the low word and the height in the high word: 640
// by 480 gives 0x01E00280.
inline constexpr MsgId WM_SIZE = 0x0005;
inline constexpr MsgId WM_ACTIVATE = 0x0006;
// The word parameter is the window that lost the focus, or 0; for WM_KILLFOCUS it is the one that
// gains it.
inline constexpr MsgId WM_SETFOCUS = 0x0007;
inline constexpr MsgId WM_KILLFOCUS = 0x0008;
inline constexpr MsgId WM_ENABLE = 0x000A;
inline constexpr MsgId WM_SETTEXT = 0x000C;
// The word parameter is the buffer size including the terminator, the long parameter the buffer;
// the result is the length copied.
inline constexpr MsgId WM_GETTEXT = 0x000D;
inline constexpr MsgId WM_PAINT = 0x000F;
inline constexpr MsgId WM_CLOSE = 0x0010;
inline constexpr MsgId WM_QUIT = 0x0012;
// The word parameter carries the device context. defWindowProc answers 1 when it filled the
// background and 0 when it left it alone.
inline constexpr MsgId WM_ERASEBKGND = 0x0014;
inline constexpr MsgId WM_SHOWWINDOW = 0x0018;
inline constexpr MsgId WM_NCDESTROY = 0x0082;
inline constexpr MsgId WM_GETDLGCODE = 0x0087;
inline constexpr MsgId WM_KEYDOWN = 0x0100;
inline constexpr MsgId WM_KEYUP = 0x0101;
inline constexpr MsgId WM_CHAR = 0x0102;
inline constexpr MsgId WM_SYSKEYDOWN = 0x0104;
// The low word of the word parameter is the command number. TWindow passes an unbound command to
// its parent only when the long parameter is 0.
inline constexpr MsgId WM_COMMAND = 0x0111;
inline constexpr MsgId WM_SYSCOMMAND = 0x0112;
inline constexpr MsgId WM_HSCROLL = 0x0114;
inline constexpr MsgId WM_VSCROLL = 0x0115;
inline constexpr MsgId WM_MENUSELECT = 0x011F;
inline constexpr MsgId WM_MOUSEMOVE = 0x0200;
inline constexpr MsgId WM_LBUTTONDOWN = 0x0201;
inline constexpr MsgId WM_LBUTTONUP = 0x0202;
inline constexpr MsgId WM_LBUTTONDBLCLK = 0x0203;
inline constexpr MsgId WM_RBUTTONDOWN = 0x0204;
inline constexpr MsgId WM_RBUTTONUP = 0x0205;
inline constexpr MsgId WM_RBUTTONDBLCLK = 0x0206;
inline constexpr MsgId WM_MDIDESTROY = 0x0221;
inline constexpr MsgId WM_MDIACTIVATE = 0x0222;
inline constexpr MsgId WM_MDITILE = 0x0226;
inline constexpr MsgId WM_MDICASCADE = 0x0227;
inline constexpr MsgId WM_MDIICONARRANGE = 0x0228;
inline constexpr MsgId WM_MDIGETACTIVE = 0x0229;
// Numbers from here up are private to a window class, so the same value can mean different things
// to different windows: BM_SETCHECK is 0x0401 only to a button.
inline constexpr MsgId WM_USER = 0x0400;

// Button control messages.
inline constexpr MsgId BM_GETCHECK = WM_USER + 0;
inline constexpr MsgId BM_SETCHECK = WM_USER + 1;
inline constexpr MsgId BM_GETSTATE = WM_USER + 2;
inline constexpr MsgId BM_SETSTATE = WM_USER + 3;
inline constexpr MsgId BM_SETSTYLE = WM_USER + 4;

// Notification codes (high word of WM_COMMAND's long parameter).
inline constexpr unsigned BN_CLICKED = 0;

// Scroll codes (word parameter of WM_VSCROLL / WM_HSCROLL).
inline constexpr unsigned SB_LINEUP = 0;
inline constexpr unsigned SB_LINEDOWN = 1;
inline constexpr unsigned SB_PAGEUP = 2;
inline constexpr unsigned SB_PAGEDOWN = 3;
inline constexpr unsigned SB_THUMBPOSITION = 4;
// Sent repeatedly while the thumb is dragged, whereas SB_THUMBPOSITION reports where it was let
// go. TWindow reads the thumb position from the low word of the long parameter.
inline constexpr unsigned SB_THUMBTRACK = 5;
inline constexpr unsigned SB_TOP = 6;
inline constexpr unsigned SB_BOTTOM = 7;
inline constexpr unsigned SB_ENDSCROLL = 8;
// Which bar.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

// Size types (word parameter of WM_SIZE).
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

// System commands.
inline constexpr unsigned SC_SIZE = 0xF000;
inline constexpr unsigned SC_MOVE = 0xF010;
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_MAXIMIZE = 0xF030;
// The low four bits of these commands are zero, as defWindowProc masks them off before comparing.
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;

// Dialog codes.
inline constexpr unsigned DLGC_WANTARROWS = 0x0001;
// Dialog codes are single bits, so one answer can combine several.
inline constexpr unsigned DLGC_WANTTAB = 0x0002;
inline constexpr unsigned DLGC_WANTALLKEYS = 0x0004;
inline constexpr unsigned DLGC_HASSETSEL = 0x0008;
inline constexpr unsigned DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr unsigned DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr unsigned DLGC_RADIOBUTTON = 0x0040;
inline constexpr unsigned DLGC_WANTCHARS = 0x0080;
inline constexpr unsigned DLGC_STATIC = 0x0100;
inline constexpr unsigned DLGC_BUTTON = 0x2000;

// Key state bits in the word parameter of mouse messages.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;

// Menu-select flags (low word of WM_MENUSELECT's long parameter).
inline constexpr unsigned MF_MENU_POPUP = 0x0010;
inline constexpr unsigned MF_MENU_SYSMENU = 0x2000;
// Has all flag bits set, so it must be compared as a whole before single flags such as
// MF_MENU_POPUP are tested.
inline constexpr unsigned MENUSELECT_CLOSED = 0xFFFF;

// First command id of the MDI window list in the window popup.
inline constexpr unsigned MDI_FIRST_CHILD_ID = 0xFF00;

} // namespace ldg::plat
