// Dialog 20: values 10-15, 17 and 18, the result label 34, periods in 9273.
#include "evaluations/ui/ProfitLossDialog.h"

#include "app/ui/CommonHelpers.h"
#include "evaluations/core/VatSums.h"
#include "evaluations/ui/PeriodList.h"
#include "platform/qt/ModuleResources.h"
#include "view/core/IntlSettings.h"
#include "year/core/YearData.h"

namespace ldg {

namespace {
constexpr int kPeriodList = 9273;
constexpr int kComputeButton = 8;
} // namespace

TProfitLossDialog::TProfitLossDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, 20, module), m_module(module)
{
    bindCommand(kComputeButton, [this](unsigned) {
        const MonthRange period = chosenPeriod(item(kPeriodList));
        ComputeProfitLoss(period.from, period.to);
    });
}

void TProfitLossDialog::setupWindow()
{
    fillPeriodList(item(kPeriodList), m_module);
    ComputeProfitLoss(1, 12);
}

void TProfitLossDialog::ComputeProfitLoss(int fromMonth, int toMonth)
{
    showWaitCursor();
    const ProfitLossTexts t = profitLossTexts(sumVat(yearData().vouchers(), fromMonth, toMonth), IntlDecimalChar());
    setItemText(10, t.netIncome);
    setItemText(12, t.incomeVat);
    setItemText(14, t.grossIncome);
    setItemText(11, t.netExpense);
    setItemText(13, t.inputVat);
    setItemText(15, t.grossExpense);
    setItemText(34, plat::loadString(m_module, t.resultLabelId).value_or(""));
    setItemText(17, t.grossResult);
    setItemText(18, t.netResult);
    showArrowCursor();
}

} // namespace ldg
