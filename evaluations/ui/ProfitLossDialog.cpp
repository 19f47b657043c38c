// Dialog 20: the sums, the result label with its two amounts, the periods.
#include "evaluations/ui/ProfitLossDialog.h"

#include "common/core/IntlSettings.h"
#include "evaluations/core/VatSums.h"
#include "platform/qt/ModuleResources.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

namespace ldg {

// Only a reference to the vouchers is kept, so the list must outlive the dialog.
TProfitLossDialog::TProfitLossDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers)
    : TPeriodDialog(owner, dlg::ProfitLoss, ctl::profitLoss::Periods, module), m_vouchers(vouchers)
{
}

// Sums the vouchers of the given months once and derives all texts from that one result, so the
// amounts shown belong to the same period. The decimal character is read anew for each
// computation.
void TProfitLossDialog::ComputeProfitLoss(int fromMonth, int toMonth)
{
    const ProfitLossTexts t = profitLossTexts(sumVat(m_vouchers, fromMonth, toMonth), IntlDecimalChar());
    setItemText(ctl::profitLoss::NetIncome, t.netIncome);
    setItemText(ctl::profitLoss::IncomeVat, t.incomeVat);
    setItemText(ctl::profitLoss::GrossIncome, t.grossIncome);
    setItemText(ctl::profitLoss::NetExpense, t.netExpense);
    setItemText(ctl::profitLoss::InputVat, t.inputVat);
    setItemText(ctl::profitLoss::GrossExpense, t.grossExpense);
    // The label's string id comes with the computed texts; if the string cannot be loaded, the
    // label is left empty.
    setItemText(ctl::profitLoss::ResultLabel, plat::loadString(module(), t.resultLabelId).value_or(""));
    setItemText(ctl::profitLoss::GrossResult, t.grossResult);
    setItemText(ctl::profitLoss::NetResult, t.netResult);
}

} // namespace ldg
