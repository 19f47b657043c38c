// TCancelVoucherDialog: dialog 9, the question before the selected voucher
// is removed. Yes and No (6, 7) count as OK and Cancel, so a layout with
// those buttons answers the same way.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TCancelVoucherDialog : public plat::TDialog {
public:
    explicit TCancelVoucherDialog(plat::TWindow* parent);
};

} // namespace ldg
