// TProfitLossDialog: dialog 20, the profit and loss statement of the open
// year for the chosen period; opens with the whole year, button 8 computes
// again. Changes no data.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TProfitLossDialog : public plat::TDialog {
public:
    TProfitLossDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    void ComputeProfitLoss(int fromMonth, int toMonth);

private:
    plat::Hinstance m_module;
};

} // namespace ldg
