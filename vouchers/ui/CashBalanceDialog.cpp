// Dialog 15: a static receives the balance text.
#include "vouchers/ui/CashBalanceDialog.h"

#include "common/core/IntlSettings.h"
#include "resources/ldg/LdgIds.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/YearData.h"

namespace ldg {

TCashBalanceDialog::TCashBalanceDialog(plat::TWindow* parent, YearData& year)
    : TDialog(parent, dlg::CashBalance), m_year(year)
{}

void TCashBalanceDialog::setupWindow()
{
    // The text is built once, while the window is set up; nothing here refreshes it later, so it
    // shows the balance as of opening the dialog.
    setItemText(ctl::cashBalance::Balance, cashBalanceText(m_year, IntlCurrency(), IntlDecimalChar()));
}

} // namespace ldg
