// Dialog 15: static 3343 receives the balance text.
#include "vouchers/ui/CashBalanceDialog.h"

#include "view/core/IntlSettings.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/YearData.h"

namespace ldg {

TCashBalanceDialog::TCashBalanceDialog(plat::TWindow* parent) : TDialog(parent, 15) {}

void TCashBalanceDialog::setupWindow()
{
    setItemText(3343, cashBalanceText(yearData(), IntlCurrency(), IntlDecimalChar()));
}

} // namespace ldg
