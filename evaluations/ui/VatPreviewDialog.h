// TVatPreviewDialog: dialog 21, the VAT received and paid in the chosen
// period of the open year and what is to be paid or refunded; opens with
// the whole year, button 8 computes again. Changes no data.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TVatPreviewDialog : public plat::TDialog {
public:
    TVatPreviewDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    void ComputeVatPreview(int fromMonth, int toMonth);

private:
    plat::Hinstance m_module;
};

} // namespace ldg
