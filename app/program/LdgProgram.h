// LdgProgram: the program LDG from start to end: the emulated PC's first
// start, the resources, the two libraries loaded by name, the application
// run, the libraries freed.
#pragma once

#include <string_view>

namespace ldg {

// Exit code 255 when "BWCC.DLL" or "LDGBTN.DLL" cannot be loaded, otherwise
// the application status.
int runLdg(std::string_view resourceScript);

} // namespace ldg
