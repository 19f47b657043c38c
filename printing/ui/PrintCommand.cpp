// Command 3 dispatched on the frame's active child. Only the cash book
// window prints so far; the other printing windows join here as they come.
#include "printing/ui/PrintCommand.h"

#include "app/core/ProcessState.h"
#include "app/ui/CashBookFrame.h"
#include "platform/qt/Window.h"
#include "printing/ui/CashBookPrintDialog.h"
#include "view/ui/CashBookWindow.h"

namespace ldg {

void printCommand(TCashBookFrame& frame)
{
    plat::TWindow* child = frame.activeChild();
    if (child == nullptr)
        return;
    if (TCashBookWindow* cashBook = frame.cashBookWindow(); cashBook != nullptr && child == cashBook) {
        // No year save may start while the dialog or the printout runs.
        processState().busy = 1;
        cashBookPrintDialog(frame);
        if (TCashBookWindow* window = frame.cashBookWindow(); window != nullptr && window->list != nullptr)
            plat::invalidateRect(window->list->hWindow, nullptr, true);
        processState().busy = 0;
        return;
    }
    // Still to come, each on its own window:
    // - the income/expense list (class "tsaldo"): busy flag; per copy the
    //   print-request flag and an immediate repaint that prints one copy;
    // - the open-items window: busy flag, default printer (message 45 when
    //   none), the open-items list printed `copies` times, wait cursor;
    // - a chart window: per copy the print-request flag and a repaint.
    // Until then another child prints nothing.
}

} // namespace ldg
