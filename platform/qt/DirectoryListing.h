// The directory listing of a list box over the DOS paths of the emulated
// PC: the files of a pattern, "[name]" sub-directories (with "[..]" below
// the root) and "[-c-]" drives; the current directory shown in a static
// control; choosing a directory or drive from the list. Names are shown in
// lower case, as the old listings showed them.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg::plat {

// `pathSpec` ("C:\LDG\*.DBF", "*.dbf", "[..]\*.dbf" forms made by
// dlgDirSelect): changes to its drive and directory, lists the pattern (with
// DDL_DIRECTORY / DDL_DRIVES the directories and drives too) into list box
// `listId` (0: none) and writes the current directory into static
// `staticId` (0: none). On return `pathSpec` holds the pattern alone. False
// when the directory does not exist.
bool dlgDirList(Hwnd dlg, std::string& pathSpec, int listId, int staticId, unsigned attributes);
// The selected entry of list box `listId`: true with "c:" or "name\" for a
// drive or directory, false with the file name for a file ("" when nothing
// is selected).
bool dlgDirSelect(Hwnd dlg, std::string& selection, int listId);

} // namespace ldg::plat
