// InstallerProgram: LDG_Installation from start to end: the emulated PC,
// the resources, BWCC.DLL loaded by name, the installation dialog as the
// main window, the library freed.
#pragma once

#include <string_view>

namespace ldg::inst {

// Exit code 255 when "BWCC.DLL" cannot be loaded (after message 3), else 0.
int runInstaller(std::string_view resourceScript);

} // namespace ldg::inst
