// TRenumberDialog: dialog 26, the range of positions, the first number and
// the step; OK renumbers (RenumberLogic in the core) and ends with OK when
// at least one voucher got a new number, as cancelled when none did.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class YearData;

class TRenumberDialog : public plat::TDialog {
public:
    TRenumberDialog(plat::TWindow* parent, YearData& year);

    void setupWindow() override;
    void ok() override;

private:
    YearData& m_year;
};

} // namespace ldg
