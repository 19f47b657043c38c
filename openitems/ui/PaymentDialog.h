// TPaymentDialog: dialog 29, a payment received on the selected open item:
// records the partial payment, offers to book it into the open year
// (dialog 43) and, once the item is paid in full, to remove it with all its
// payments (dialog 44).
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;

class TPaymentDialog : public plat::TDialog {
public:
    // `position` is the selected row of the open-items list.
    TPaymentDialog(FrameHost& host, int position);

    void setupWindow() override;
    void ok() override;

private:
    FrameHost& m_host;
    int m_position;
};

} // namespace ldg
