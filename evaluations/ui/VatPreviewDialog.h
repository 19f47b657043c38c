// TVatPreviewDialog: dialog 21, the VAT received and paid in the chosen
// period of the open year and what is to be paid or refunded.
#pragma once

#include "evaluations/ui/PeriodDialog.h"

namespace ldg {

class VoucherList;

class TVatPreviewDialog : public TPeriodDialog {
public:
    TVatPreviewDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers);

    void ComputeVatPreview(int fromMonth, int toMonth);

protected:
    void compute(int fromMonth, int toMonth) override { ComputeVatPreview(fromMonth, toMonth); }
private:
    const VoucherList& m_vouchers;
};

} // namespace ldg
