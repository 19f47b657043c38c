// Dialog 5: the month list from the string table, the order check on OK, and
// the copies printed on the default printer after the dialog has closed.
#include "printing/ui/CashBookPrintDialog.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/ListWindow.h"
#include "common/ui/PrinterContext.h"
#include "platform/print/Printer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "printing/core/CashBookPrintout.h"
#include "printing/ui/CashBookPrint.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include <algorithm>

namespace ldg {

// The month stays 0, which is no month, until ok() has accepted a choice.
TCashBookPrintDialog::TCashBookPrintDialog(plat::Hwnd parent, plat::Hinstance module)
    : TDialog(parent, dlg::CashBookPrint, module)
{
}

// Fills the list in calendar order, because ok() turns the position of the chosen entry back into
// a month: entry 0 is month 1, entry 11 is month 12. The string ids of the months must therefore
// stay consecutive from str::January on.
void TCashBookPrintDialog::setupWindow()
{
    for (int month = 0; month < 12; ++month) {
        const std::string name = plat::loadString(plat::programInstance(), str::January + month).value_or("");
        sendItemMessage(ctl::cashBookPrint::Months, plat::CB_ADDSTRING, 0,
                        reinterpret_cast<plat::LParam>(name.c_str()));
    }
    sendItemMessage(ctl::cashBookPrint::Months, plat::CB_SETCURSEL, 0);
}

void TCashBookPrintDialog::ok()
{
    // The sort order is checked before the month is read. On refusal the dialog ends with
    // IDCANCEL, so printDialog() returns before it asks for a printer.
    const ProgramSettings& settings = programSettings();
    if (!cashBookPrintable(settings.sortKind, settings.sortAscending)) {
        errorBox(hWindow, plat::programInstance(), str::NotSortedForPrint, "Ledgora");
        closeWindow(plat::IDCANCEL);
        return;
    }
    // CB_GETCURSEL gives -1 when nothing is selected; the clamp turns that into entry 0 and so
    // into month 1. Entry 4 becomes month 5.
    const plat::MsgResult index = sendItemMessage(ctl::cashBookPrint::Months, plat::CB_GETCURSEL);
    m_month = static_cast<int>(std::clamp<plat::MsgResult>(index, 0, 11)) + 1;
    closeWindow(plat::IDOK);
}

namespace {

void printDialog(FrameHost& host)
{
    int month = 0;
    {
        // The block ends the dialog object's life before the printing starts, so the month is
        // copied out of it first.
        TCashBookPrintDialog dialog(host.window().hWindow, plat::programInstance());
        if (dialog.execute() != plat::IDOK)
            return;
        month = dialog.month();
    }
    showWaitCursor();
    plat::Hdc dc = defaultPrinterDC();
    if (dc == nullptr) {
        showArrowCursor();
        errorBox(host.window().hWindow, plat::programInstance(), str::NoDefaultPrinter, "Ledgora");
        return;
    }
    // A settings file from elsewhere may hold no copies at all.
    const int copies = std::max<int>(printOptions().copies, 1);
    // Every copy builds its pages anew and sends its own jobs on the same printer context. A copy
    // that ended early does not end the loop.
    for (int copy = 0; copy < copies; ++copy)
        printCashBookMonth(host, dc, month);
    plat::deletePrinterDC(dc);
    showArrowCursor();
}

} // namespace

void cashBookPrintCommand(FrameHost& host)
{
    // The busy flag spans the dialog and all copies. printDialog() has several early returns; they
    // all come back here, so the flag is cleared on each of those ways.
    processState().busy = 1;
    printDialog(host);
    if (TListWindow* list = host.cashBookList())
        plat::invalidateRect(list->hWindow, nullptr, true);
    processState().busy = 0;
}

} // namespace ldg
