// monthNames: the names of the months from the string table, loaded once
// at start for the period lists and the printouts.
#pragma once

#include "platform/qt/WinTypes.h"

#include <array>
#include <string>

namespace ldg {

// Entry 0 is " ", 1-12 "Januar" to "Dezember".
const std::array<std::string, 13>& monthNames();
// Strings 122 (entry 0) to 134 of `instance`.
void loadMonthNames(plat::Hinstance instance);

} // namespace ldg
