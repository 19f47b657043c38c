// readFloatField: an amount or rate field of a dialog read as a number.
#pragma once

#include "platform/qt/WinTypes.h"

namespace ldg {

// At most 23 characters of the field, the Windows decimal separator read as
// "."; an empty or unreadable field gives 0.
float readFloatField(plat::Hwnd dialog, int id);

} // namespace ldg
