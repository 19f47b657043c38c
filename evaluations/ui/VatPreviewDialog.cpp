// Dialog 21: values 20, 21 and 25, the result label 23, periods in 2874.
#include "evaluations/ui/VatPreviewDialog.h"

#include "app/ui/CommonHelpers.h"
#include "evaluations/core/VatSums.h"
#include "evaluations/ui/PeriodList.h"
#include "platform/qt/ModuleResources.h"
#include "view/core/IntlSettings.h"
#include "year/core/YearData.h"

namespace ldg {

namespace {
constexpr int kPeriodList = 2874;
constexpr int kComputeButton = 8;
} // namespace

TVatPreviewDialog::TVatPreviewDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, 21, module), m_module(module)
{
    bindCommand(kComputeButton, [this](unsigned) {
        const MonthRange period = chosenPeriod(item(kPeriodList));
        ComputeVatPreview(period.from, period.to);
    });
}

void TVatPreviewDialog::setupWindow()
{
    fillPeriodList(item(kPeriodList), m_module);
    ComputeVatPreview(1, 12);
}

void TVatPreviewDialog::ComputeVatPreview(int fromMonth, int toMonth)
{
    showWaitCursor();
    const VatPreviewTexts t = vatPreviewTexts(sumVat(yearData().vouchers(), fromMonth, toMonth), IntlDecimalChar());
    setItemText(20, t.vatReceived);
    setItemText(21, t.inputVat);
    setItemText(23, plat::loadString(m_module, t.resultLabelId).value_or(""));
    setItemText(25, t.amount);
    showArrowCursor();
}

} // namespace ldg
