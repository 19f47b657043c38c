// The cancel, renumber, opening-balance and cash-balance commands: the
// dialogs, then the cash book window told what changed.
#include "vouchers/ui/YearVoucherCommands.h"

#include "app/ui/CashBookFrame.h"
#include "app/ui/CommonHelpers.h"
#include "app/ui/ErrorBox.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "view/ui/CashBookWindow.h"
#include "vouchers/core/YearAmounts.h"
#include "vouchers/ui/CancelVoucherDialog.h"
#include "vouchers/ui/CashBalanceDialog.h"
#include "vouchers/ui/OpeningBalanceDialog.h"
#include "vouchers/ui/RenumberDialog.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

namespace {
constexpr int kBalanceNegative = 31;
} // namespace

void cancelVoucherCommand(TCashBookFrame& frame)
{
    TCashBookWindow* window = frame.cashBookWindow();
    YearData& year = yearData();
    if (year.header().year < 0 || window == nullptr || year.vouchers().voucherCount() == 0)
        return;
    TCancelVoucherDialog dialog(&frame);
    if (dialog.execute() != IDOK)
        return;

    showWaitCursor();
    bool negative = false;
    if (removeVoucherAt(year, static_cast<int>(window->list->selectedIndex()), negative))
        window->list->UpdateRange(year.vouchers().voucherCount() - 1, true);
    showArrowCursor();
    if (negative)
        errorBox(frame.hWindow, programInstance(), kBalanceNegative, "Ledgora");
}

void renumberCommand(TCashBookFrame& frame)
{
    if (!yearData().isOpen())
        return;
    TRenumberDialog dialog(&frame);
    if (dialog.execute() == IDOK && frame.cashBookWindow() != nullptr)
        invalidateRect(frame.cashBookWindow()->list->hWindow, nullptr, true);
}

void openingBalanceCommand(TCashBookFrame& frame)
{
    if (!yearData().isOpen())
        return;
    TOpeningBalanceDialog dialog(&frame);
    dialog.execute();
}

void cashBalanceCommand(TCashBookFrame& frame)
{
    if (!yearData().isOpen())
        return;
    TCashBalanceDialog dialog(&frame);
    dialog.execute();
}

} // namespace ldg
