// Commands 1 and 101: the dialogs, the busy flag, and the year's views told
// what changed.
#include "vouchers/ui/VoucherCommands.h"

#include "common/ui/FrameHost.h"
#include "common/ui/ListWindow.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "state/core/ProcessState.h"
#include "vouchers/ui/VoucherChangeDialog.h"
#include "vouchers/ui/VoucherEntryDialog.h"
#include "year/core/YearData.h"

namespace ldg {

void newVoucherCommand(FrameHost& host)
{
    processState().busy = 1;
    {
        // The inner block destroys the dialog before the views are told of the change.
        TVoucherEntryDialog dialog(host.window().hWindow, plat::programInstance(), host.year());
        dialog.execute();
    }
    // Announced whatever the dialog returned: it ends with IDCANCEL even after vouchers were
    // stored.
    host.year().announce(YearChange::VoucherCount);
    processState().busy = 0;
}

void changeVoucherCommand(FrameHost& host)
{
    if (host.year().vouchers().isEmpty())
        return;
    processState().busy = 1;
    const TListWindow* list = host.cashBookList();
    // Without a cash book window the position is -1.
    const long position = list != nullptr ? list->selectedIndex() : -1;
    int result = 0;
    {
        TVoucherChangeDialog dialog(host.window().hWindow, plat::programInstance(), host.year(), position);
        result = dialog.execute();
    }
    // The change dialog returns IDOK only after a stored change. One voucher replaced another, so
    // the rows are announced and not the count.
    if (result == plat::IDOK)
        host.year().announce(YearChange::VoucherRows);
    processState().busy = 0;
}

} // namespace ldg
