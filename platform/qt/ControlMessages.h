// Messages of dialogs and controls, their notification codes and return
// values, dialog button ids, message-box flags and directory-listing flags.
#pragma once

#include "platform/qt/WinMessages.h"
#include "platform/qt/WinTypes.h"

namespace ldg::plat {

inline constexpr MsgId WM_GETTEXTLENGTH = 0x000E;
inline constexpr MsgId WM_CTLCOLOR = 0x0019;   // wParam: context; lParam: control, CTLCOLOR_* kind
inline constexpr MsgId WM_SETFONT = 0x0030;
inline constexpr MsgId WM_GETFONT = 0x0031;
inline constexpr MsgId WM_INITDIALOG = 0x0110;

inline constexpr unsigned CTLCOLOR_EDIT = 1;
inline constexpr unsigned CTLCOLOR_LISTBOX = 2;
inline constexpr unsigned CTLCOLOR_BTN = 3;
inline constexpr unsigned CTLCOLOR_DLG = 4;
inline constexpr unsigned CTLCOLOR_STATIC = 6;

// Dialog messages (to the dialog window).
inline constexpr MsgId DM_GETDEFID = WM_USER + 0;
inline constexpr MsgId DM_SETDEFID = WM_USER + 1;

// Button: presses it as a click would (tests, the dialog's keys).
inline constexpr MsgId BM_CLICK = WM_USER + 5;
inline constexpr unsigned BST_UNCHECKED = 0;
inline constexpr unsigned BST_CHECKED = 1;
inline constexpr unsigned BST_PUSHED = 4;
inline constexpr unsigned BST_FOCUS = 8;

// Edit control.
inline constexpr MsgId EM_GETSEL = WM_USER + 0x20;      // → makeLong(start, end)
inline constexpr MsgId EM_SETSEL = WM_USER + 0x21;      // wParam start, lParam end (-1: to the end)
inline constexpr MsgId EM_LIMITTEXT = WM_USER + 0x22;   // wParam characters, 0 = no limit
inline constexpr MsgId EM_REPLACESEL = WM_USER + 0x23;  // lParam text
inline constexpr unsigned EN_SETFOCUS = 0x0100;
inline constexpr unsigned EN_KILLFOCUS = 0x0200;
inline constexpr unsigned EN_CHANGE = 0x0300;
inline constexpr unsigned EN_MAXTEXT = 0x0501;

// List box.
inline constexpr MsgId LB_ADDSTRING = WM_USER + 0x40;
inline constexpr MsgId LB_INSERTSTRING = WM_USER + 0x41;
inline constexpr MsgId LB_DELETESTRING = WM_USER + 0x42;
inline constexpr MsgId LB_RESETCONTENT = WM_USER + 0x44;
inline constexpr MsgId LB_SETSEL = WM_USER + 0x45;         // wParam on/off, lParam index (-1: all)
inline constexpr MsgId LB_SETCURSEL = WM_USER + 0x46;
inline constexpr MsgId LB_GETSEL = WM_USER + 0x47;
inline constexpr MsgId LB_GETCURSEL = WM_USER + 0x48;
inline constexpr MsgId LB_GETTEXT = WM_USER + 0x49;        // wParam index, lParam buffer
inline constexpr MsgId LB_GETTEXTLEN = WM_USER + 0x4A;
inline constexpr MsgId LB_GETCOUNT = WM_USER + 0x4B;
inline constexpr MsgId LB_SELECTSTRING = WM_USER + 0x4C;   // wParam start (-1: from the top), lParam prefix
inline constexpr MsgId LB_GETTOPINDEX = WM_USER + 0x4E;
inline constexpr MsgId LB_FINDSTRING = WM_USER + 0x4F;
inline constexpr MsgId LB_GETSELCOUNT = WM_USER + 0x50;
inline constexpr MsgId LB_GETSELITEMS = WM_USER + 0x51;    // wParam room, lParam int array
inline constexpr MsgId LB_SETTOPINDEX = WM_USER + 0x57;
inline constexpr MsgId LB_GETCARETINDEX = WM_USER + 0x5F;
inline constexpr MsgResult LB_OKAY = 0;
inline constexpr MsgResult LB_ERR = -1;
inline constexpr unsigned LBN_SELCHANGE = 1;
inline constexpr unsigned LBN_DBLCLK = 2;
inline constexpr unsigned LBN_SETFOCUS = 4;
inline constexpr unsigned LBN_KILLFOCUS = 5;

// Drop-down list combo box.
inline constexpr MsgId CB_GETLBTEXTLEN = WM_USER + 0x61;
inline constexpr MsgId CB_ADDSTRING = WM_USER + 0x63;
inline constexpr MsgId CB_DELETESTRING = WM_USER + 0x64;
inline constexpr MsgId CB_GETCOUNT = WM_USER + 0x66;
inline constexpr MsgId CB_GETCURSEL = WM_USER + 0x67;
inline constexpr MsgId CB_GETLBTEXT = WM_USER + 0x68;
inline constexpr MsgId CB_INSERTSTRING = WM_USER + 0x6A;
inline constexpr MsgId CB_RESETCONTENT = WM_USER + 0x6B;
inline constexpr MsgId CB_FINDSTRING = WM_USER + 0x6C;
inline constexpr MsgId CB_SELECTSTRING = WM_USER + 0x6D;
inline constexpr MsgId CB_SETCURSEL = WM_USER + 0x6E;
inline constexpr MsgId CB_SHOWDROPDOWN = WM_USER + 0x6F;
inline constexpr MsgId CB_GETDROPPEDSTATE = WM_USER + 0x77;
inline constexpr MsgResult CB_ERR = -1;
inline constexpr unsigned CBN_SELCHANGE = 1;
inline constexpr unsigned CBN_DROPDOWN = 7;

// Dialog button ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDHELP = 998;

// Message boxes.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
inline constexpr unsigned MB_APPLMODAL = 0x0000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;

// Directory listing: what to list besides the files.
inline constexpr unsigned DDL_READWRITE = 0x0000;
inline constexpr unsigned DDL_DIRECTORY = 0x0010;
inline constexpr unsigned DDL_DRIVES = 0x4000;
inline constexpr unsigned DDL_EXCLUSIVE = 0x8000;   // only directories and drives

} // namespace ldg::plat
