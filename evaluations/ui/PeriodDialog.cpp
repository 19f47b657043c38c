/*
 * Fills the period list and calls the derived class's compute, first for months 1 to 12 and then
 * for the chosen range on each press of the button.
 */
#include "evaluations/ui/PeriodDialog.h"

#include "common/ui/Cursor.h"
#include "common/ui/PeriodList.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

TPeriodDialog::TPeriodDialog(plat::Hwnd owner, int resourceId, int periodListId, plat::Hinstance module)
    : TDialog(owner, resourceId, module), m_periodList(periodListId), m_module(module)
{
    bindCommand(ctl::period::Compute, [this](unsigned) {
        const MonthRange period = chosenPeriod(item(m_periodList));
        showWaitCursor();
        compute(period.from, period.to);
        showArrowCursor();
    });
}

void TPeriodDialog::setupWindow()
{
    fillPeriodList(item(m_periodList), m_module);
    showWaitCursor();
    // The first computation waits until here because a virtual call from the constructor would not
    // reach the derived class.
    compute(1, 12);
    showArrowCursor();
}

} // namespace ldg
