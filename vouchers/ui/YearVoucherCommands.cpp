// The cancel, renumber, opening-balance and cash-balance commands: the
// dialogs, then the cash book window told what changed.
#include "vouchers/ui/YearVoucherCommands.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/ListWindow.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "vouchers/core/YearAmounts.h"
#include "vouchers/ui/CancelVoucherDialog.h"
#include "vouchers/ui/CashBalanceDialog.h"
#include "vouchers/ui/OpeningBalanceDialog.h"
#include "vouchers/ui/RenumberDialog.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

void cancelVoucherCommand(FrameHost& host)
{
    const TListWindow* list = host.cashBookList();
    YearData& year = host.year();
    // The list window supplies the position to remove, so without it, or without vouchers, the
    // question is not even asked.
    if (year.header().year < 0 || list == nullptr || year.vouchers().voucherCount() == 0)
        return;
    TCancelVoucherDialog dialog(&host.window());
    if (dialog.execute() != IDOK)
        return;

    showWaitCursor();
    bool negative = false;
    // When no voucher stands at the selected position nothing is announced, and `negative` stays
    // false, so no message follows either.
    if (removeVoucherAt(year, static_cast<int>(list->selectedIndex()), negative))
        year.announce(YearChange::VoucherCount);
    showArrowCursor();
    // Shown after the views were told, as a notice about a removal already made, not as a
    // question.
    if (negative)
        errorBox(host.window().hWindow, programInstance(), str::BalanceIsNegative, "Ledgora");
}

void renumberCommand(FrameHost& host)
{
    if (!host.year().isOpen())
        return;
    TRenumberDialog dialog(&host.window(), host.year());
    // IDOK means at least one voucher got a new number; the count is unchanged, so only the rows
    // are announced.
    if (dialog.execute() == IDOK)
        host.year().announce(YearChange::VoucherRows);
}

void openingBalanceCommand(FrameHost& host)
{
    if (!host.year().isOpen())
        return;
    TOpeningBalanceDialog dialog(&host.window(), host.year());
    // The result is not needed: setOpeningBalance has already written the value and set the
    // modified flag, and no view is told.
    dialog.execute();
}

void cashBalanceCommand(FrameHost& host)
{
    if (!host.year().isOpen())
        return;
    TCashBalanceDialog dialog(&host.window(), host.year());
    dialog.execute();
}

} // namespace ldg
