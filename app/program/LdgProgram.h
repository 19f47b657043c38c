// LdgProgram: the program LDG from start to end: the emulated PC's first
// start, the resources, the two libraries loaded by name, the application
// run, the libraries freed.
#pragma once

#include <string_view>

namespace ldg {

// Exit code 255 when "BWCC.DLL" or "LDGBTN.DLL" cannot be loaded, otherwise
// the application status.
int runLdg(std::string_view resourceScript);
// The printer setup of the emulated PC (dialog 101) without the cash book:
// 0 when a default printer was chosen, 1 when cancelled, 255 without BWCC.DLL.
int runPrinterSetup(std::string_view resourceScript);

} // namespace ldg
