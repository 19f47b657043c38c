// The evaluation period list in a dialog's drop-down list: the seventeen
// entries filled in order with the first chosen, and the months of the
// chosen one.
#pragma once

#include "evaluations/core/EvaluationPeriod.h"
#include "platform/qt/WinTypes.h"

namespace ldg {

void fillPeriodList(plat::Hwnd combo, plat::Hinstance instance);
MonthRange chosenPeriod(plat::Hwnd combo);

} // namespace ldg
