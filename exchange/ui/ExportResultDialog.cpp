/*
 * Shows where a finished export went: the constructor keeps its own copy of the path, and
 * setupWindow puts it in capitals into the dialog's path field.
 */
#include "exchange/ui/ExportResultDialog.h"

#include "platform/dos/Codepage.h"
#include "resources/ldg/LdgIds.h"

#include <utility>

namespace ldg {

TExportResultDialog::TExportResultDialog(plat::Hwnd owner, std::string path)
    : TDialog(owner, dlg::ExportResult), m_path(std::move(path))
{
}

void TExportResultDialog::setupWindow()
{
    std::string shown = m_path;
    for (char& c : shown)
        c = dos::upperAnsi(c);
    setItemText(ctl::exportResult::Path, shown);
}

} // namespace ldg
