// The account list in list boxes: every dialog that offers accounts reads
// ldg.gr into its list box when it opens; the accounts dialog reads the box
// back to write the file.
#pragma once

#include "platform/qt/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace ldg {

// Adds every name of ldg.gr to `listBox` (a sorting box sorts them in).
// Message 115, owned by the list box, when the file cannot be opened; the
// box then stays as it was.
void LoadAccountList(plat::Hwnd listBox, plat::Hinstance instance);

// The texts of a list box from the first item to the last.
std::vector<std::string> listBoxTexts(plat::Hwnd listBox);

// The text of the selected item, nothing when none is selected.
std::optional<std::string> selectedListText(plat::Hwnd listBox);

} // namespace ldg
