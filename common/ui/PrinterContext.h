// defaultPrinterDC: the device context every printout draws on.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// The context of WIN.INI's default printer, none when there is no printer.
// Delete it with plat::deletePrinterDC.
plat::Hdc defaultPrinterDC();

} // namespace ldg
