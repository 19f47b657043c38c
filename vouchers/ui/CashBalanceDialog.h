// TCashBalanceDialog: dialog 15, the current cash balance with the Windows
// currency ("DM 1234,56.-"); OK closes it.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class YearData;

class TCashBalanceDialog : public plat::TDialog {
public:
    TCashBalanceDialog(plat::TWindow* parent, YearData& year);

    void setupWindow() override;

private:
    YearData& m_year;
};

} // namespace ldg
