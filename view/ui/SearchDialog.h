// TSearchDialog: dialog 14, the criteria of a new voucher search. Its search
// button sets the criteria and searches from the first voucher; without any
// criterion it says so and stays open.
#pragma once

#include "platform/qt/TDialog.h"
#include "view/core/VoucherSearch.h"

namespace ldg {

class VoucherList;

class TSearchDialog : public plat::TDialog {
public:
    TSearchDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers);

    void setupWindow() override;

private:
    SearchFields readFields() const;
    void search();
    void showHelp();

    plat::Hinstance m_module;
    const VoucherList& m_vouchers;
};

} // namespace ldg
