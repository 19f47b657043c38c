// The chart and list windows work on no voucher: when one of them gets the
// focus, the voucher buttons of the tool band go off and the voucher items
// of the menu turn gray. The cash book window switches them on again.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// `enablePrint`: the list windows switch the print button on as well.
void switchVoucherCommandsOff(plat::Hwnd mainWindow, bool enablePrint);

} // namespace ldg
