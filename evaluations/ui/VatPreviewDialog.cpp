// Dialog 21: values 20, 21 and 25, the result label 23, periods in 2874.
#include "evaluations/ui/VatPreviewDialog.h"

#include "common/core/IntlSettings.h"
#include "evaluations/core/VatSums.h"
#include "platform/qt/ModuleResources.h"
#include "year/core/VoucherList.h"

namespace ldg {

TVatPreviewDialog::TVatPreviewDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers)
    : TPeriodDialog(owner, 21, 2874, module), m_vouchers(vouchers)
{
}

void TVatPreviewDialog::ComputeVatPreview(int fromMonth, int toMonth)
{
    const VatPreviewTexts t = vatPreviewTexts(sumVat(m_vouchers, fromMonth, toMonth), IntlDecimalChar());
    setItemText(20, t.vatReceived);
    setItemText(21, t.inputVat);
    setItemText(23, plat::loadString(module(), t.resultLabelId).value_or(""));
    setItemText(25, t.amount);
}

} // namespace ldg
