// TOpeningBalanceDialog: dialog 16, the year's opening balance with the
// Windows currency beside it. No Cancel button: Escape or the close box
// leave the balance as it was.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class YearData;

class TOpeningBalanceDialog : public plat::TDialog {
public:
    TOpeningBalanceDialog(plat::TWindow* parent, YearData& year);

    void setupWindow() override;
    // An unreadable number keeps the dialog open (message 5); a balance that
    // would go negative is refused (message 1) and the dialog closes.
    void ok() override;

private:
    void showHelp();
    YearData& m_year;
};

} // namespace ldg
