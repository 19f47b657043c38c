// Dialog 7: the file list (2837) with its directory (120), the field list
// (2838), the mapping fields 106-112, Reset (105) and the OEM check box (104).
#include "exchange/ui/ImportDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/FrameProgressSink.h"
#include "common/ui/HelpKeyword.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/DirectoryListing.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/DataPath.h"
#include "year/core/YearData.h"

#include <array>
#include <optional>

namespace ldg {

using namespace plat;

namespace {

// A control's position here is the index its name gets in the array handed to DbfImport::map, so
// reordering the entries changes what a field feeds. It is also the order in which double-clicked
// names fill the empty fields.
constexpr int kMappingFields[kImportTargets] = {
    ctl::import::Date,    ctl::import::Number, ctl::import::Text,    ctl::import::Income,
    ctl::import::Expense, ctl::import::Vat,    ctl::import::Account,
};
constexpr const char* kPattern = "*.dbf";
// Directories and drives are listed beside the matching files, so the file list also serves to
// change directory.
constexpr unsigned kListing = DDL_DIRECTORY | DDL_DRIVES;

// The directory shown above the list as a path to put a file name behind.
std::string directoryPath(std::string text)
{
    // "C:\" already ends in the separator and comes back unchanged; "C:\LDG" reaches the last line
    // and gains one.
    if (!text.empty() && text.back() == '\\')
        return text;
    const std::size_t slash = text.rfind('\\');
    if (text.find('.') != std::string::npos && slash != std::string::npos)
        return text.substr(0, slash + 1);
    return text + "\\";
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // marker is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string& TImportDialog::chosenPath()
{
    static std::string path;
    return path;
}

TImportDialog::TImportDialog(FrameHost& host) : TDialog(host.window().hWindow, dlg::Import), m_host(host)
{
    // The list boxes pass their notification code on, as their handlers react to double-clicks
    // alone; for the buttons the code does not matter.
    bindCommand(ctl::import::Files, [this](unsigned code) { fileListNotified(code); });
    bindCommand(ctl::import::Fields, [this](unsigned code) { fieldListNotified(code); });
    bindCommand(ctl::import::Reset, [this](unsigned) { clearMapping(); });
    bindCommand(IDHELP, [this](unsigned) { showHelp(); });
}

void TImportDialog::setupWindow()
{
    std::string spec = dataDirectory() + "\\" + kPattern;
    // A data directory that is gone: the current one is listed instead.
    if (!dlgDirList(hWindow, spec, ctl::import::Files, ctl::import::Directory, kListing)) {
        spec = kPattern;
        dlgDirList(hWindow, spec, ctl::import::Files, ctl::import::Directory, kListing);
    }
}

void TImportDialog::fileListNotified(unsigned code)
{
    // A run disables just OK, Cancel and Help, so double-clicks on the lists can still arrive
    // while the progress pumps messages.
    if (code != LBN_DBLCLK || m_running)
        return;
    std::string selection;
    // True means a directory or drive was picked, and the selection then ends so that a pattern
    // can follow directly: "LDG\" gives "LDG\*.dbf", "D:" gives "D:*.dbf".
    if (dlgDirSelect(hWindow, selection, ctl::import::Files)) {
        std::string spec = selection + kPattern;
        dlgDirList(hWindow, spec, ctl::import::Files, ctl::import::Directory, kListing);
        // The fields and the mapping belong to a table of the directory just left.
        sendItemMessage(ctl::import::Fields, LB_RESETCONTENT);
        clearMapping();
        return;
    }
    if (selection.empty())
        return;
    // With "C:\LDG" shown and "KASSE.DBF" picked the path becomes "C:\LDG\KASSE.DBF". The
    // directory text and the result are each limited to 79 characters.
    std::string path = directoryPath(itemText(ctl::import::Directory).substr(0, 79)) + selection;
    chosenPath() = path.substr(0, 79);
    ldg::showWaitCursor();
    std::vector<std::string> names;
    // The result is the id of a message text, 0 for success.
    const int message = dbfFieldNames(chosenPath(), names);
    ldg::showArrowCursor();
    if (message != 0) {
        errorBox(hWindow, programInstance(), message, "Ledgora");
        return;
    }
    sendItemMessage(ctl::import::Fields, LB_RESETCONTENT);
    for (const std::string& name : names)
        sendItemMessage(ctl::import::Fields, LB_ADDSTRING, 0, reinterpret_cast<LParam>(name.c_str()));
    // Index -1 removes the selection, so no field is marked until the user picks one.
    sendItemMessage(ctl::import::Fields, LB_SETCURSEL, static_cast<WParam>(-1));
}

void TImportDialog::fieldListNotified(unsigned code)
{
    if (code != LBN_DBLCLK || m_running)
        return;
    std::optional<std::string> name = listBoxSelection(item(ctl::import::Fields));
    if (!name)
        return;
    // The name goes into the first empty field: with Date and Text filled, it lands in Number.
    // When all are filled nothing happens, and the same name may be used for several targets.
    for (int id : kMappingFields) {
        if (itemText(id).empty()) {
            setItemText(id, *name);
            return;
        }
    }
}

void TImportDialog::clearMapping()
{
    for (int id : kMappingFields)
        setItemText(id, "");
}

void TImportDialog::ok()
{
    // The progress pumps messages; a key may still reach OK meanwhile.
    if (m_running)
        return;
    const char decimal = IntlDecimalChar();
    const bool oem = isDlgButtonChecked(hWindow, ctl::import::OemToAnsi) != 0;
    ldg::showWaitCursor();
    const int opened = m_import.open(chosenPath());
    if (opened != 0) {
        ldg::showArrowCursor();
        errorBox(hWindow, programInstance(), opened, "Ledgora");
        closeWindow(IDCANCEL);
        return;
    }
    std::array<std::string, kImportTargets> names;
    // A dBase field name has at most 10 characters, so longer input is cut to that before the
    // lookup.
    for (int i = 0; i < kImportTargets; ++i)
        names[static_cast<std::size_t>(i)] = itemText(kMappingFields[i]).substr(0, 10);
    if (m_import.map(names) != 0) {
        // The user may correct the names; the next OK opens the table anew.
        ldg::showArrowCursor();
        errorBox(hWindow, programInstance(), str::IllegalImportField, "Ledgora");
        return;
    }
    // With every mapping field left empty there is nothing to import; the dialog ends as if
    // cancelled and the year stays unchanged.
    if (!m_import.anyMapped()) {
        m_import.close();
        ldg::showArrowCursor();
        closeWindow(IDCANCEL);
        return;
    }

    // Must be set before run(), whose progress lets messages through: ok(), cancel() and both list
    // handlers return early while it is true. The buttons are not enabled again, because the
    // dialog closes after the run.
    m_running = true;
    for (int id : {IDOK, IDCANCEL, IDHELP})
        enableWindow(item(id), false);
    FrameProgressSink sink(m_host);
    const ImportOutcome outcome = m_import.run(m_host.year(), decimal, oem, &sink);
    ldg::showArrowCursor();
    m_host.showStatusText("");
    // A stop takes precedence, so a negative balance is reported only after a run without a
    // message.
    if (outcome.message != 0)
        showStop(outcome);
    else if (outcome.negativeBalance)
        errorBox(hWindow, programInstance(), str::BalanceIsNegative, "Ledgora");
    // Cleared only once the message boxes are gone, so OK and Cancel stay without effect while one
    // is open. The dialog then closes with IDOK even if the import stopped early.
    m_running = false;
    closeWindow(IDOK);
}

void TImportDialog::cancel()
{
    // run() is still working with m_import further up the call stack; closing it here would take
    // the table away in mid-import.
    if (m_running)
        return;
    // After names that map() refused, the table opened by ok() may still be open.
    m_import.close();
    TDialog::cancel();
}

void TImportDialog::showStop(const ImportOutcome& outcome)
{
    // This message is shown as it is, without the record, field and count details.
    if (outcome.message == str::OutOfMemory) {
        errorBox(hWindow, programInstance(), outcome.message, "Ledgora");
        return;
    }
    // What stopped it, where, and what was taken before.
    std::string text;
    // The general failure gets its details from a second string, set off by a blank line; other
    // messages carry their own markers. A string that cannot be loaded counts as empty.
    if (outcome.message == str::ImportFailed) {
        text = loadString(programInstance(), str::ImportFailed).value_or("") + "\n\n"
               + loadString(programInstance(), str::ImportStopped).value_or("");
    } else {
        text = loadString(programInstance(), outcome.message).value_or("");
    }
    // stoppedAt counts from 0, the user from 1: a stop at 0 is reported as record 1.
    replaceAll(text, "%1", std::to_string(static_cast<unsigned long>(outcome.stoppedAt) + 1));
    replaceAll(text, "%2", outcome.field);
    replaceAll(text, "%3", std::to_string(outcome.added));
    messageBox(hWindow, text, "Ledgora", MB_TASKMODAL | MB_ICONERROR | MB_OK);
}

void TImportDialog::showHelp()
{
    showHelpKeyword(m_host.window().hWindow, programInstance(), str::HelpImport);
}

} // namespace ldg
