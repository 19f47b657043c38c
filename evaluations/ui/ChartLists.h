// The lists that dialogs 17 and 41 share: the eight colours in table order,
// the screen fonts, and reading back what was chosen.
#pragma once

#include "evaluations/core/ChartData.h"
#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg {

// Fills the colour list and selects entry 0 ("Grün").
void fillColourList(plat::Hwnd list, plat::Hinstance module);
ChartColour chosenColour(plat::Hwnd list);

// Fills the font list through the font enumeration and selects the first
// face beginning with `prefix`, or entry 0.
void fillFaceList(plat::Hwnd list, plat::Hinstance module, const std::string& prefix);
// The text of the selected entry; empty when none is selected.
std::string selectedText(plat::Hwnd list);

} // namespace ldg
