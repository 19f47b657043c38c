// TProfitLossDialog: dialog 20, the profit and loss statement of the open
// year for the chosen period.
#pragma once

#include "evaluations/ui/PeriodDialog.h"

namespace ldg {

class VoucherList;

class TProfitLossDialog : public TPeriodDialog {
public:
    TProfitLossDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers);

    void ComputeProfitLoss(int fromMonth, int toMonth);

protected:
    void compute(int fromMonth, int toMonth) override { ComputeProfitLoss(fromMonth, toMonth); }
private:
    const VoucherList& m_vouchers;
};

} // namespace ldg
