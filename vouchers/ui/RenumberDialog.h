// TRenumberDialog: dialog 26, the range of positions, the first number and
// the step; OK renumbers (RenumberLogic in the core) and ends with OK when
// at least one voucher got a new number, as cancelled when none did.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TRenumberDialog : public plat::TDialog {
public:
    explicit TRenumberDialog(plat::TWindow* parent);

    void setupWindow() override;
    void ok() override;
};

} // namespace ldg
