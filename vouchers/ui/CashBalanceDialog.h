// TCashBalanceDialog: dialog 15, the current cash balance with the Windows
// currency ("DM 1234,56.-"); OK closes it.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TCashBalanceDialog : public plat::TDialog {
public:
    explicit TCashBalanceDialog(plat::TWindow* parent);

    void setupWindow() override;
};

} // namespace ldg
