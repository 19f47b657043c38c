// Dialog 22: five radios of one group, none checked at first. While the
// export runs, the busy flag keeps a year save away and the buttons are off.
#include "exchange/ui/ExportDialog.h"

#include "common/core/IntlSettings.h"
#include "common/core/Status.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/FrameProgressSink.h"
#include "common/ui/HelpKeyword.h"
#include "exchange/core/VoucherExport.h"
#include "exchange/ui/ExportResultDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/System.h"
#include "platform/qt/TWindow.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"

#include <optional>

namespace ldg {

using namespace plat;

namespace {

struct FormatButton {
    int id;
    ExportFormat format;
};

// In the order the buttons are looked at.
constexpr FormatButton kFormatButtons[] = {
    {ctl::exportFormat::Sdf, ExportFormat::Sdf},     {ctl::exportFormat::Ascii, ExportFormat::Ascii},
    {ctl::exportFormat::Ansi, ExportFormat::Ansi},   {ctl::exportFormat::Excel, ExportFormat::Excel},
    {ctl::exportFormat::Dbf, ExportFormat::Dbf},
};

} // namespace

TExportDialog::TExportDialog(FrameHost& host) : TDialog(host.window().hWindow, dlg::Export), m_host(host)
{
    bindCommand(IDHELP, [this](unsigned) { showHelp(); });
}

void TExportDialog::ok()
{
    // The progress pumps messages; a key may still reach OK meanwhile.
    if (m_running)
        return;
    std::optional<ExportFormat> format;
    for (const FormatButton& button : kFormatButtons) {
        if (isDlgButtonChecked(hWindow, button.id) != 0) {
            format = button.format;
            break;
        }
    }
    // No format chosen: nothing to write; the dialog waits for a choice.
    if (!format) {
        messageBeep();
        setDialogFocus(hWindow, item(ctl::exportFormat::Excel));
        return;
    }

    m_running = true;
    processState().busy = 1;
    for (int id : {IDOK, IDCANCEL, IDHELP})
        enableWindow(item(id), false);
    ldg::showWaitCursor();
    const std::string path = exportFilePath(*format);
    FrameProgressSink sink(m_host);
    const int status = exportVouchers(m_host.year().vouchers(), *format, path, IntlDecimalChar(), &sink);
    ldg::showArrowCursor();
    if (status != kStatusOk) {
        // Nothing was written then: the result dialog would name a file
        // that is not there.
        errorBox(0, programInstance(), status, "Ledgora");
    } else {
        TExportResultDialog result(hWindow, path);
        result.execute();
    }
    closeWindow(IDOK);
    m_host.showStatusText("");
    processState().busy = 0;
    m_running = false;
}

void TExportDialog::showHelp()
{
    showHelpKeyword(m_host.window().hWindow, programInstance(), str::HelpExport);
}

} // namespace ldg
