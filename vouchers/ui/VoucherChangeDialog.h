// TVoucherChangeDialog: dialog 3 as "Beleg ändern" over the voucher at a
// position of the list. OK stores a new voucher built from the fields in
// place of the old one and closes the dialog.
#pragma once

#include "vouchers/ui/VoucherDialog.h"

namespace ldg {

struct VoucherNode;

class TVoucherChangeDialog : public TVoucherDialog {
public:
    // `position`: 0-based in the list of the open year.
    TVoucherChangeDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year, long position);

    // The voucher's fields and its account; closes at once when the list
    // has no voucher at the position.
    void setupWindow() override;
    void ok() override;

private:
    long m_position;
    VoucherNode* m_voucher = nullptr;
};

} // namespace ldg
