// Dialog 21: the two sums, the result label with its amount, the periods.
#include "evaluations/ui/VatPreviewDialog.h"

#include "common/core/IntlSettings.h"
#include "evaluations/core/VatSums.h"
#include "platform/qt/ModuleResources.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

namespace ldg {

// Shows the VAT totals for a span of months. The compute override only forwards to
// ComputeVatPreview, which sums the vouchers, turns the sums into texts and writes them to four
// controls. The voucher list is held by reference and must outlive the dialog.
TVatPreviewDialog::TVatPreviewDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers)
    : TPeriodDialog(owner, dlg::VatPreview, ctl::vatPreview::Periods, module), m_vouchers(vouchers)
{
}

void TVatPreviewDialog::ComputeVatPreview(int fromMonth, int toMonth)
{
    const VatPreviewTexts t = vatPreviewTexts(sumVat(m_vouchers, fromMonth, toMonth), IntlDecimalChar());
    setItemText(ctl::vatPreview::VatReceived, t.vatReceived);
    setItemText(ctl::vatPreview::InputVat, t.inputVat);
    // A label text that cannot be loaded leaves the label empty.
    setItemText(ctl::vatPreview::ResultLabel, plat::loadString(module(), t.resultLabelId).value_or(""));
    setItemText(ctl::vatPreview::Amount, t.amount);
}

} // namespace ldg
