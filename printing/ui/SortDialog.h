// TSortDialog: dialog 34, the key (date, booking text, account) and the
// direction of the voucher order. OK stores the choice in ldg.in and
// re-sorts the open year with its progress in the frame's status field.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;

class TSortDialog : public plat::TDialog {
public:
    // `host` shows the progress and holds the year to sort.
    TSortDialog(FrameHost& host, plat::Hinstance module);

    void setupWindow() override;
    void ok() override;

private:
    FrameHost& m_host;
    plat::Hinstance m_module;
    bool m_sorting = false;
};

// Command 16: the dialog; after OK the cash book list repaints in the new
// order. Without an open year there is nothing to sort.
void sortCommand(FrameHost& host);

} // namespace ldg
