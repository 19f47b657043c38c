// TVoucherEntryDialog: dialog 3 as "Beleg erfassen". Stays open after every
// stored voucher with the fields ready for the next one; closes with Cancel,
// or when memory is exhausted.
#pragma once

#include "vouchers/ui/VoucherDialog.h"

namespace ldg {

class TVoucherEntryDialog : public TVoucherDialog {
public:
    TVoucherEntryDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year);

    // Today's date, the next number, the default VAT rate, the first account.
    void setupWindow() override;
    void ok() override;
};

} // namespace ldg
