// The resources of a deliverable's script registered into its module:
// dialog templates, menus, accelerator tables, the string table, bitmaps by
// number (the band bitmaps also by name) and icons.
#pragma once

#include "platform/qt/MenuTemplate.h"
#include "platform/qt/WinTypes.h"
#include "platform/res/ResourceSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ldg::plat {

// Keeps the set for the module and adds its pictures to it.
void registerResources(Hinstance module, res::ResourceSet set);
// Parses the flat script text the build compiled in; false (with the
// problems in `errors`) when it does not parse cleanly.
bool registerResourceScript(Hinstance module, std::string_view scriptText,
                            std::vector<std::string>* errors = nullptr);
// Forgets the set (before a library's module goes).
void forgetResources(Hinstance module);
const res::ResourceSet* moduleResources(Hinstance module);

const res::DialogTemplate* findDialogTemplate(Hinstance module, int id);
// The text of the string table, or nothing when the id is not there.
std::optional<std::string> loadString(Hinstance module, int id);
std::optional<MenuTemplate> loadMenuTemplate(Hinstance module, int id);
// A fresh menu (destroyMenu) or table (the caller deletes it); nullptr when missing.
Hmenu loadMenu(Hinstance module, int id);
Haccel loadAccelerators(Hinstance module, int id);
// A fresh bitmap of the icon's picture, nullptr when missing.
Hbitmap loadIcon(Hinstance module, int id);

// Virtual-key code of a key name of the scripts ("VK_F3", "VK_INSERT", "A"), 0 if unknown.
unsigned virtualKeyFromName(const std::string& name);
// Number of a band bitmap asked for by name ("LEFT" → 300), 0 if none.
int bandBitmapNumber(const std::string& name);

} // namespace ldg::plat
