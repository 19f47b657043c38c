// Dialog 15: static 3343 receives the balance text.
#include "vouchers/ui/CashBalanceDialog.h"

#include "common/core/IntlSettings.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/YearData.h"

namespace ldg {

TCashBalanceDialog::TCashBalanceDialog(plat::TWindow* parent, YearData& year)
    : TDialog(parent, 15), m_year(year)
{}

void TCashBalanceDialog::setupWindow()
{
    setItemText(3343, cashBalanceText(m_year, IntlCurrency(), IntlDecimalChar()));
}

} // namespace ldg
