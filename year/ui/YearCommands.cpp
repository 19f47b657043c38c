// The year commands: the year lists around today's year, loading and
// checking the chosen file, the save prompt and busy notice on closing, and
// the cash book window with the arrangement of the children.
#include "year/ui/YearCommands.h"

#include "common/core/Clock.h"
#include "common/core/Status.h"
#include "common/ui/BusyNotice.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/FrameProgressSink.h"
#include "common/ui/YesNoDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/System.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"
#include "year/ui/YearChoiceDialog.h"

#include <string>

namespace ldg {

using namespace plat;

namespace {

void showError(FrameHost& host, int status)
{
    errorBox(host.window().hWindow, programInstance(), status, "Ledgora");
}

// A year file missing under its name while a whole copy lies beside it
// (a save cut off by a power cut on a disk that lost the rename): offered
// to be put back. True when the file is there again.
bool recoverYear(FrameHost& host)
{
    const std::string path = host.year().path();
    const std::string copy = recoverableYearCopy(path);
    if (copy.empty())
        return false;
    const auto question = loadString(programInstance(), str::RecoverYearCopy);
    if (!question ||
        messageBox(host.window().hWindow, *question, "Ledgora", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return false;
    if (!recoverYearFile(copy, path)) {
        showError(host, str::WriteError);
        return false;
    }
    return true;
}

// New and changed vouchers of the year take the stored order; the loaded
// ones keep the keys and places they were saved with.
void takeStoredSortOrder(YearData& year)
{
    year.vouchers().setSortOrder(programSettings().sortKind, programSettings().sortAscending != 0);
}

} // namespace

void openYearCommand(FrameHost& host)
{
    const int current = currentLocalTime().year;
    TYearChoiceDialog dialog(&host.window(), dlg::OpenYear, ctl::openYear::Years, current - 25, 51, 25, [&host](int year) {
        if (!yearFileName(host.year(), year) && !recoverYear(host)) {
            showError(host, str::YearMissing);
            return false;
        }
        return true;
    });
    if (dialog.execute() != IDOK)
        return;

    takeStoredSortOrder(host.year());
    ldg::showWaitCursor();
    FrameProgressSink sink(host);
    const int status = loadYearFile(host.year(), &sink, host.year().path());
    ldg::showArrowCursor();
    processState().lastStatus = static_cast<int16_t>(status);
    bool opened = true;
    if (status != kStatusOk) {
        showError(host, status);
        // A year with more vouchers than it holds stays open with the
        // first ones; every other failure leaves no year.
        if (status != kStatusYearFull) {
            host.year().clearYear();
            opened = false;
        }
    }
    host.showStatusText("");
    host.year().setModified(false);
    host.commandStatesChanged();
    if (!opened)
        return;

    host.closeChildren();
    host.openCashBookWindow();
    if (screenWidth() > 640)
        host.cascadeChildren();
    else
        host.tileChildren();
}

void newYearCommand(FrameHost& host)
{
    const int current = currentLocalTime().year;
    TYearChoiceDialog dialog(&host.window(), dlg::NewYear, ctl::newYear::Years, current - 10, 21, 10, [&host](int year) {
        if (yearFileName(host.year(), year)) {
            TDialog warning(&host.window(), dlg::OverwriteYear);
            if (warning.execute() != IDOK)
                return false;
        }
        // The existing file is replaced only by the first save.
        const std::string path = host.year().path();
        host.year().clearYear();
        host.year().setPath(path);
        host.year().header().year = static_cast<int16_t>(year);
        takeStoredSortOrder(host.year());
        host.commandStatesChanged();
        return true;
    });
    if (dialog.execute() != IDOK)
        return;

    host.closeChildren();
    sendMessage(host.window().hWindow, WM_COMMAND, cmd::OpeningBalance, 0);
    host.openCashBookWindow();
    host.tileChildren();
}

int closeYearCommand(FrameHost& host)
{
    int answer = IDNO;
    if (host.year().isModified()) {
        TYesNoDialog prompt(&host.window(), dlg::SaveYear);
        answer = prompt.execute();
        if (answer != IDYES && answer != IDNO)
            return IDCANCEL;
    }
    if (answer == IDYES) {
        ShowBusyNotice(host.window().hWindow, programInstance(), dlg::SavingYear);
        ldg::showWaitCursor();
        FrameProgressSink sink(host);
        const int status =
            saveYearFile(host.year(), &sink, host.year().path(), programSettings().scrambleData != 0);
        processState().lastStatus = static_cast<int16_t>(status);
        ldg::showArrowCursor();
        HideBusyNotice(host.window().hWindow);
        if (status != kStatusOk) {
            showError(host, status);
            return IDCANCEL;
        }
    }
    host.closeChildren();
    host.year().clearYear();
    host.commandStatesChanged();
    host.showStatusText("");
    return answer;
}

} // namespace ldg
