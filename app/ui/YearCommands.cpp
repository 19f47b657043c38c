// The year commands: the year lists around today's year, loading and
// checking the chosen file, the save prompt and busy notice on closing, and
// the cash book window with the arrangement of the children.
#include "app/ui/YearCommands.h"

#include "app/core/Clock.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramSettings.h"
#include "app/ui/CashBookFrame.h"
#include "app/ui/CommonHelpers.h"
#include "app/ui/ErrorBox.h"
#include "app/ui/FrameProgressSink.h"
#include "app/ui/StatusBand.h"
#include "app/ui/YearChoiceDialog.h"
#include "app/ui/YesNoDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/System.h"
#include "view/ui/BusyNotice.h"
#include "view/ui/CashBookWindow.h"
#include "vouchers/ui/YearVoucherCommands.h"
#include "year/core/Status.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <string>

namespace ldg {

using namespace plat;

namespace {

// Opens, creates and closes the one year the program holds. The commands share yearData() and
// processState(): the name check made for a chosen year also leaves the path there that loading
// and saving use later. Opening and creating do their checks inside the year dialog, and only an
// accepted choice goes on to replace the child windows. Closing returns the user's answer, so that
// a caller can stop on IDCANCEL.
constexpr int kOpenYearDialog = 11;
constexpr int kOpenYearCombo = 657;
constexpr int kNewYearDialog = 10;
constexpr int kNewYearCombo = 778;
constexpr int kOverwriteWarning = 4;
constexpr int kSavePrompt = 1;
constexpr int kSaveNotice = 40;
constexpr int kYearMissing = 33;
constexpr int kYearCaption = 141;

void showError(TCashBookFrame& frame, int status)
{
    errorBox(frame.hWindow, programInstance(), status, "Ledgora");
}

// New and changed vouchers of the year take the stored order; the loaded
// ones keep the keys and places they were saved with.
void takeStoredSortOrder()
{
    yearData().vouchers().setSortOrder(programSettings().sortKind, programSettings().sortAscending != 0);
}

void openCashBookWindow(TCashBookFrame& frame, int year)
{
    // The number is appended directly, so the string must bring its own trailing space. Without
    // string 141 the caption for 2024 is "Jahrgang 2024".
    const std::string caption = loadString(programInstance(), kYearCaption).value_or("Jahrgang ") + std::to_string(year);
    const CaptionBitmaps bitmaps{frame.bandBitmap("STATLEFT"), frame.bandBitmap("STATMID"),
                                 frame.bandBitmap("STATRIGHT")};
    auto* window = new TCashBookWindow(&frame, caption, bitmaps, &POSOUT);
    // The frame takes the window over only when createChild succeeds; otherwise it is still owned
    // here and must be deleted.
    if (frame.createChild(window))
        frame.setCashBookWindow(window);
    else
        delete window;
}

} // namespace

void openYearCommand(TCashBookFrame& frame)
{
    const int current = currentLocalTime().year;
    // The list runs from 25 years back to 25 years ahead, 51 entries with today's year at index
    // 25: in 2024 that is 1999 to 2049. The callback refuses a year that has no file, after
    // showing the error.
    TYearChoiceDialog dialog(&frame, kOpenYearDialog, kOpenYearCombo, current - 25, 51, 25, [&frame](int year) {
        if (!yearFileName(yearData(), year)) {
            showError(frame, kYearMissing);
            return false;
        }
        return true;
    });
    if (dialog.execute() != IDOK)
        return;

    takeStoredSortOrder();
    ldg::showWaitCursor();
    FrameProgressSink sink(frame.hWindow);
    const int status = loadYearFile(yearData(), &sink, yearData().path());
    ldg::showArrowCursor();
    processState().lastStatus = static_cast<int16_t>(status);
    bool opened = true;
    if (status != kStatusOk) {
        showError(frame, status);
        // A year with more vouchers than it holds stays open with the
        // first ones; every other failure leaves no year.
        if (status != kStatusYearFull) {
            yearData().clearYear();
            opened = false;
        }
    }
    // Erases the progress text that loading left in the status field.
    showStatusText(frame.hWindow, "", true);
    processState().yearModified = 0;
    // Needed after a failed load too, since clearing the year changes which commands are allowed.
    frame.updateCommandStates();
    if (!opened)
        return;

    // The old children go before the new cash book window is created, or it would be closed with
    // them.
    frame.closeChildren();
    openCashBookWindow(frame, yearData().header().year);
    // A screen exactly 640 pixels wide still tiles; only wider ones cascade.
    if (screenWidth() > 640)
        frame.cascadeChildren();
    else
        frame.tileChildren();
}

void newYearCommand(TCashBookFrame& frame)
{
    const int current = currentLocalTime().year;
    // Here the list covers 10 years either side, 21 entries with today's year at index 10: 2014 to
    // 2034 in 2024. Declining the overwrite warning refuses the choice before the year in memory
    // is touched.
    TYearChoiceDialog dialog(&frame, kNewYearDialog, kNewYearCombo, current - 10, 21, 10, [&frame](int year) {
        if (yearFileName(yearData(), year)) {
            TDialog warning(&frame, kOverwriteWarning);
            if (warning.execute() != IDOK)
                return false;
        }
        // The existing file is replaced only by the first save.
        const std::string path = yearData().path();
        // The path was copied out beforehand and is put back after the clearing, so that the first
        // save finds its file name.
        yearData().clearYear();
        yearData().setPath(path);
        yearData().header().year = static_cast<int16_t>(year);
        takeStoredSortOrder();
        frame.updateCommandStates();
        return true;
    });
    if (dialog.execute() != IDOK)
        return;

    // The callback has already set up the empty year. The opening balance is asked for before the
    // cash book window is created, so the window starts on a year that has been through that step.
    frame.closeChildren();
    openingBalanceCommand(frame);
    openCashBookWindow(frame, yearData().header().year);
    frame.tileChildren();
}

int closeYearCommand(TCashBookFrame& frame)
{
    // An unmodified year skips the prompt and returns IDNO, the same answer as when the user
    // declines to save.
    int answer = IDNO;
    if (processState().yearModified != 0) {
        TYesNoDialog prompt(&frame, kSavePrompt);
        answer = prompt.execute();
        // Any result other than yes or no counts as a cancel and leaves before the year or its
        // windows are touched.
        if (answer != IDYES && answer != IDNO)
            return IDCANCEL;
    }
    if (answer == IDYES) {
        ShowBusyNotice(frame.hWindow, programInstance(), kSaveNotice);
        ldg::showWaitCursor();
        FrameProgressSink sink(frame.hWindow);
        const int status =
            saveYearFile(yearData(), &sink, yearData().path(), programSettings().scrambleData != 0);
        processState().lastStatus = static_cast<int16_t>(status);
        ldg::showArrowCursor();
        HideBusyNotice(frame.hWindow);
        // A failed save is returned as a cancel: the year stays in memory with its windows open,
        // and the entries are not lost.
        if (status != kStatusOk) {
            showError(frame, status);
            return IDCANCEL;
        }
    }
    // The windows are closed before the data they show is cleared.
    frame.closeChildren();
    yearData().clearYear();
    frame.updateCommandStates();
    showStatusText(frame.hWindow, "", true);
    return answer;
}

} // namespace ldg
