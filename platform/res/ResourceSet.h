// ResourceSet: the resources of one deliverable as plain data: dialog
// templates, menus, accelerator tables, the string table and 16-colour
// pictures. Texts are Windows-1252. Styles and key names stay names here;
// the window layer gives them their meaning.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ldg::res {

struct ControlTemplate {
    int id = -1;
    std::string className; // "EDIT", "STATIC", "BUTTON", "LISTBOX", "COMBOBOX", "BorBtn", ...
    std::string text;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    std::vector<std::string> styles;         // "WS_TABSTOP", "ES_UPPERCASE", ...
    bool hasStyle(const std::string& name) const;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::string className; // "" or "bordlg"
    std::string fontName = "Helv";
    int fontSize = 8;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    std::vector<std::string> styles;
    std::vector<ControlTemplate> controls;
    const ControlTemplate* control(int id) const;
};

struct MenuItemTemplate {
    enum class Kind { Item, Popup, Separator };
    Kind kind = Kind::Item;
    int id = 0;
    std::string text; // may hold "\t" and a key text
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItemTemplate> children; // popups only
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items;
};

struct AcceleratorTemplate {
    std::string key; // "VK_F3", "VK_INSERT", or one character
    bool shift = false;
    bool control = false;
    bool alt = false;
    int command = 0;
};

struct AcceleratorTableTemplate {
    int id = 0;
    std::vector<AcceleratorTemplate> entries;
};

// A picture of the 16-colour standard VGA palette, one index per pixel,
// rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct ResourceSet {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, MenuTemplate> menus;
    std::map<int, AcceleratorTableTemplate> accelerators;
    std::map<int, std::string> strings;
    std::map<int, PixelImage> bitmaps;
    std::map<int, PixelImage> icons;

    const DialogTemplate* dialog(int id) const;
    const MenuTemplate* menu(int id) const;
    const AcceleratorTableTemplate* acceleratorTable(int id) const;
    // Nothing when the id is not in the string table.
    const std::string* string(int id) const;
    const PixelImage* bitmap(int id) const;
    const PixelImage* icon(int id) const;
};

// RGB of the 16 palette colours, 0xRRGGBB.
uint32_t vgaColour(uint8_t index);

} // namespace ldg::res
