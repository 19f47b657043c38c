// Dialog 101: the list of printers and the choice of the default one.
#include "app/program/PrinterSetupDialog.h"

#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "platform/dos/Codepage.h"
#include "platform/print/PrinterSetup.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ModuleResources.h"
#include "resources/ldg/LdgIds.h"

#include <algorithm>

namespace ldg {

namespace {

// Name and driver must both agree, so two entries of the same name with different drivers remain
// distinct.
bool samePrinter(const print::PrinterDevice& a, const print::PrinterDevice& b)
{
    return dos::equalsIgnoreCase(a.name, b.name) && dos::equalsIgnoreCase(a.driver, b.driver);
}

} // namespace

TPrinterSetupDialog::TPrinterSetupDialog(plat::Hwnd parent, plat::Hinstance module)
    : TDialog(parent, dlg::PrinterSetup, module), m_module(module)
{
    // A double click on a printer does the same as selecting it and pressing OK.
    bindCommand(ctl::printerSetup::Printers, [this](unsigned code) {
        if (code == plat::LBN_DBLCLK)
            ok();
    });
    bindCommand(plat::IDHELP, [this](unsigned) { showHelpKeyword(hWindow, m_module, str::HelpPrinterSetup); });
}

void TPrinterSetupDialog::setupWindow()
{
    m_printers = print::availablePrinters();
    const auto current = print::currentDefaultPrinter();
    // Without a default printer the first entry is preselected.
    int selected = 0;
    if (current) {
        const auto it = std::find_if(m_printers.begin(), m_printers.end(),
                                     [&](const print::PrinterDevice& p) { return samePrinter(p, *current); });
        // A default the list lacks (a queue gone away) is still shown, to be replaced.
        if (it == m_printers.end())
            m_printers.push_back(*current);
        // The search is repeated because push_back may have moved the vector's storage and made
        // the earlier iterator invalid. If a list of three lacked the default, it now stands at
        // index 3.
        selected = static_cast<int>(std::find_if(m_printers.begin(), m_printers.end(),
                                                 [&](const print::PrinterDevice& p) { return samePrinter(p, *current); }) -
                                    m_printers.begin());
        setItemText(ctl::printerSetup::Current, print::printerLabel(*current));
    } else {
        setItemText(ctl::printerSetup::Current, plat::loadString(m_module, str::NoPrinterChosen).value_or(""));
    }
    // Entries are added in the order of m_printers, because ok() uses the list box index directly
    // as an index into that vector. The two must stay in step.
    for (const auto& printer : m_printers) {
        // The label has to live until the message has been handled, as only its address is passed.
        const std::string label = print::printerLabel(printer);
        sendItemMessage(ctl::printerSetup::Printers, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(label.c_str()));
    }
    sendItemMessage(ctl::printerSetup::Printers, plat::LB_SETCURSEL, static_cast<plat::WParam>(selected));
}

void TPrinterSetupDialog::ok()
{
    const plat::MsgResult index = sendItemMessage(ctl::printerSetup::Printers, plat::LB_GETCURSEL);
    // With nothing selected the list box returns a negative index; the dialog then stays open and
    // the default printer is unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= m_printers.size())
        return;
    // A failure is reported and leaves the dialog open for another choice. Only success closes it
    // with IDOK, which the caller of execute() sees as its result.
    if (!print::setDefaultPrinter(m_printers[static_cast<std::size_t>(index)])) {
        errorBox(hWindow, m_module, str::PrinterNotSet, "Ledgora");
        return;
    }
    closeWindow(plat::IDOK);
}

} // namespace ldg
