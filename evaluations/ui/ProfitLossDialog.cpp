// Dialog 20: values 10-15, 17 and 18, the result label 34, periods in 9273.
#include "evaluations/ui/ProfitLossDialog.h"

#include "common/core/IntlSettings.h"
#include "evaluations/core/VatSums.h"
#include "platform/qt/ModuleResources.h"
#include "year/core/VoucherList.h"

namespace ldg {

TProfitLossDialog::TProfitLossDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers)
    : TPeriodDialog(owner, 20, 9273, module), m_vouchers(vouchers)
{
}

void TProfitLossDialog::ComputeProfitLoss(int fromMonth, int toMonth)
{
    const ProfitLossTexts t = profitLossTexts(sumVat(m_vouchers, fromMonth, toMonth), IntlDecimalChar());
    setItemText(10, t.netIncome);
    setItemText(12, t.incomeVat);
    setItemText(14, t.grossIncome);
    setItemText(11, t.netExpense);
    setItemText(13, t.inputVat);
    setItemText(15, t.grossExpense);
    setItemText(34, plat::loadString(module(), t.resultLabelId).value_or(""));
    setItemText(17, t.grossResult);
    setItemText(18, t.netResult);
}

} // namespace ldg
