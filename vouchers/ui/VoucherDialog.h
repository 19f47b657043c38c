// TVoucherDialog: dialog 3, what voucher entry and change share: the caption
// from the string table, the four numeric fields, the account list, help by
// keyword, and storeVoucherFromDialog, which runs the checks on the fields
// and stores the voucher.
#pragma once

#include "platform/qt/TDialog.h"
#include "vouchers/core/VoucherForm.h"

namespace ldg {

class YearData;
struct VoucherNode;

class TVoucherDialog : public plat::TDialog {
public:
    // `captionId` and `helpKeywordId` are string ids of `module`.
    TVoucherDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year, int captionId, int helpKeywordId);

    // Caption, numeric fields and the accounts; the derived dialogs fill
    // the fields.
    void setupWindow() override;

    VoucherFields readFields() const;
    // Empty fields for the next voucher: the next number, the default VAT
    // rate, the date kept and focused.
    void prepareNextVoucher();

    YearData& year() const { return m_year; }

protected:
    plat::Hinstance module() const { return m_module; }

private:
    void showHelp();

    plat::Hinstance m_module;
    YearData& m_year;
    int m_captionId;
    int m_helpKeywordId;
};

// Runs the checks on the dialog's fields and stores the voucher; `oldVoucher`
// is the voucher being changed, nullptr for a new one. A refused check shows
// its message and moves the focus to the field to correct; the input stays.
// A stored voucher leaves the fields ready for the next one.
VoucherVerdict storeVoucherFromDialog(TVoucherDialog& dialog, plat::Hinstance instance, VoucherNode* oldVoucher);

} // namespace ldg
