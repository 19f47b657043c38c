// Styles of dialogs and controls: edit, static, button, list box, combo box,
// the dialog styles, and those of the dialog-control library (BSS_*, BBS_*).
// Window styles and BS_PUSHBUTTON / BS_DEFPUSHBUTTON are in WinStyles.h.
#pragma once

#include <cstdint>

namespace ldg::plat {

// Child windows in dialogs (the same bits as the boxes of a top-level window).
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;

inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;

inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_UPPERCASE = 0x0008;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;

inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
inline constexpr std::uint32_t SS_TYPEMASK = 0x000F;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;

inline constexpr std::uint32_t BS_CHECKBOX = 0x02;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x03;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x04;
inline constexpr std::uint32_t BS_GROUPBOX = 0x07;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x09;
inline constexpr std::uint32_t BS_TYPEMASK = 0x0F;

inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t LBS_MULTIPLESEL = 0x0008;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;

inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003;
inline constexpr std::uint32_t CBS_SORT = 0x0100;

// Dialog-control library: the kind of a BorShade (low four bits) and the
// picture-only BorBtn.
inline constexpr std::uint32_t BSS_GROUP = 0x0001;
inline constexpr std::uint32_t BSS_HDIP = 0x0002;
inline constexpr std::uint32_t BSS_VDIP = 0x0003;
inline constexpr std::uint32_t BSS_KINDMASK = 0x000F;
inline constexpr std::uint32_t BBS_BITMAP = 0x8000;

} // namespace ldg::plat
