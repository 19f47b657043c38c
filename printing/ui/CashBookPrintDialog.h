// TCashBookPrintDialog: dialog 5 "Kassenbuch drucken", the month to print.
// OK refuses (message 203) unless the year is sorted by date ascending.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;

class TCashBookPrintDialog : public plat::TDialog {
public:
    TCashBookPrintDialog(plat::Hwnd parent, plat::Hinstance module);

    void setupWindow() override;
    void ok() override;

    // The chosen month 1-12 once the dialog ended with OK.
    int month() const { return m_month; }

private:
    int m_month = 0;
};

// Command 3 on the cash book window: dialog 5, then the chosen month
// `copies` times on the default printer (message 45 when there is none);
// no year save may start meanwhile, and the rows are painted again after.
void cashBookPrintCommand(FrameHost& host);

} // namespace ldg
