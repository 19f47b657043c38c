// Commands 1 and 101: the dialogs, the busy flag, and the cash book told
// what changed.
#include "vouchers/ui/VoucherCommands.h"

#include "app/core/ProcessState.h"
#include "app/ui/CashBookFrame.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "view/ui/CashBookWindow.h"
#include "vouchers/ui/VoucherChangeDialog.h"
#include "vouchers/ui/VoucherEntryDialog.h"
#include "year/core/YearData.h"

namespace ldg {

void newVoucherCommand(TCashBookFrame& frame)
{
    processState().busy = 1;
    {
        TVoucherEntryDialog dialog(frame.hWindow, plat::programInstance());
        dialog.execute();
    }
    if (TCashBookWindow* window = frame.cashBookWindow(); window != nullptr && window->list != nullptr)
        window->list->UpdateRange(yearData().vouchers().voucherCount() - 1L, true);
    processState().busy = 0;
}

void changeVoucherCommand(TCashBookFrame& frame)
{
    if (yearData().vouchers().isEmpty())
        return;
    processState().busy = 1;
    TCashBookWindow* window = frame.cashBookWindow();
    const long position = window != nullptr && window->list != nullptr ? window->list->selectedIndex() : -1;
    int result = 0;
    {
        TVoucherChangeDialog dialog(frame.hWindow, plat::programInstance(), position);
        result = dialog.execute();
    }
    // The changed voucher may have moved: every row is painted again.
    window = frame.cashBookWindow();
    if (result == plat::IDOK && window != nullptr) {
        plat::invalidateRect(window->hWindow, nullptr, true);
        if (window->list != nullptr)
            plat::invalidateRect(window->list->hWindow, nullptr, true);
    }
    processState().busy = 0;
}

} // namespace ldg
