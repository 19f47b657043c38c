// The declarative description of a menu bar, as the resource compiler will
// fill it: items with text, command number and flags, popups nesting items.
// Item texts are Windows-1252; "&" marks the mnemonic, "\t" starts the key
// text shown at the right.
#pragma once

#include <string>
#include <vector>

namespace ldg::plat {

// Flags of menu items (MF_GRAYED and MF_CHECKED are in WinStyles.h).
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

struct MenuItemTemplate {
    std::string text;
    unsigned id = 0;
    unsigned flags = 0;                    // MF_GRAYED, MF_CHECKED, MF_SEPARATOR
    std::vector<MenuItemTemplate> popup;   // non-empty: a popup
};

struct MenuTemplate {
    std::vector<MenuItemTemplate> items;
};

} // namespace ldg::plat
