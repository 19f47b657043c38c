// FrameCloseHost: what the close check shows and saves.
#include "app/ui/FrameCloseHost.h"

#include "app/ui/CashBookFrame.h"
#include "common/ui/BusyNotice.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameProgressSink.h"
#include "common/ui/YesNoDialog.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/ui/OpenItemCommands.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"
#include "state/core/WindowPlacement.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

namespace ldg {

using namespace plat;

// Carries out on the real frame what the close check asks for: questions are put in dialogs over
// the frame, saves call the program's own save routines, and answers and statuses go back
// unchanged. Whether the program may close is not decided here. The object holds only a reference,
// so the frame must outlive it.
int FrameCloseHost::ask(int dialogId)
{
    TYesNoDialog dialog(&m_frame, dialogId);
    return dialog.execute();
}

int FrameCloseHost::askSaveOpenItems()
{
    return ask(dlg::SaveOpenItems);
}

int FrameCloseHost::askSaveYear()
{
    return ask(dlg::SaveYear);
}

int FrameCloseHost::saveOpenItems()
{
    const int status = ldg::saveOpenItems(m_frame);
    // Any status other than 1 skips the reload and goes back to the caller as it is.
    if (status == 1)
        reloadOpenItemsAfterSave(m_frame);
    return status;
}

int FrameCloseHost::saveYear()
{
    // Notice and wait cursor are taken back whatever the status, as nothing in between returns
    // early; the caller reports a failure through showError.
    ShowBusyNotice(m_frame.hWindow, programInstance(), dlg::SavingYear);
    showWaitCursor();
    FrameProgressSink sink(m_frame);
    const int status = saveYearFile(m_frame.year(), &sink, m_frame.year().path(),
                                    programSettings().scrambleData != 0);
    showArrowCursor();
    HideBusyNotice(m_frame.hWindow);
    return status;
}

void FrameCloseHost::showError(int status)
{
    errorBox(m_frame.hWindow, programInstance(), status, "Ledgora");
}

void FrameCloseHost::clearYear()
{
    m_frame.year().clearYear();
}

void FrameCloseHost::writePlacement()
{
    // A minimised window reports the place of its icon, so the placement stored before is kept.
    if (m_frame.hWindow == 0 || isIconic(m_frame.hWindow))
        return;
    const Rect r = getWindowRect(m_frame.hWindow);
    saveWindowPlacement(r.left, r.top, r.right, r.bottom);
}

void FrameCloseHost::quitHelp()
{
    winHelp(m_frame.hWindow, m_frame.helpPath(), HELP_QUIT);
}

} // namespace ldg
