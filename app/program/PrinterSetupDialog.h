// TPrinterSetupDialog: dialog 101 "Drucker", the printer setup of the
// emulated PC, as the Control Panel had it: the default printer, the
// printers to choose from (the PDF printer and the print service's queues),
// and OK making the selected one the default in WIN.INI.
#pragma once

#include "platform/print/PrinterDevice.h"
#include "platform/qt/TDialog.h"

#include <vector>

namespace ldg {

class TPrinterSetupDialog : public plat::TDialog {
public:
    TPrinterSetupDialog(plat::Hwnd parent, plat::Hinstance module);

    void setupWindow() override;
    void ok() override;

private:
    plat::Hinstance m_module;
    std::vector<print::PrinterDevice> m_printers;
};

} // namespace ldg
