// FrameInterfaceFile: where the invoicing program Invoria leaves its
// interface file, and whether it is there. The frame enables the transfer
// command while it exists.
#pragma once

#include <string>

namespace ldg {

// "PATH" of section "Invoria" of "IVR.INI" (Windows directory, empty when
// missing) followed by "\ivr.itf".
std::string invoriaInterfacePath();
bool invoriaInterfaceFileExists();

} // namespace ldg
