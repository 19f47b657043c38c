// TSearchDialog: dialog 14, the criteria of a new voucher search. Its search
// button sets the criteria and searches from the first voucher; without any
// criterion it says so and stays open.
#pragma once

#include "platform/qt/TDialog.h"
#include "view/core/VoucherSearch.h"

namespace ldg {

class TSearchDialog : public plat::TDialog {
public:
    TSearchDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;

private:
    SearchFields readFields() const;
    void search();
    void showHelp();

    plat::Hinstance m_module;
};

} // namespace ldg
