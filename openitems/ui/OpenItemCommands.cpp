// The open-items commands on the frame: the window, the dialogs and the
// list's range after each change.
#include "openitems/ui/OpenItemCommands.h"

#include "common/ui/BusyNotice.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/FrameProgressSink.h"
#include "common/ui/ListWindow.h"
#include "common/ui/MessagePump.h"
#include "openitems/core/OpenItemCancel.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "openitems/core/OpenItemSearch.h"
#include "openitems/ui/OpenItemCaptureDialog.h"
#include "openitems/ui/OpenItemSearchDialog.h"
#include "openitems/ui/OpenItemSumDialog.h"
#include "openitems/ui/OpenItemsWindow.h"
#include "openitems/ui/PaymentDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TDialog.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

namespace {

constexpr const char* kCaption = "Ledgora";

// Null when no open-items window is open; the commands below use this as their test for whether
// they may run.
TOpenItemsWindow* openItemsWindowOf(FrameHost& host)
{
    return dynamic_cast<TOpenItemsWindow*>(host.openItemsWindow());
}

Hwnd mainHandle(FrameHost& host) { return host.window().hWindow; }

// The rows follow the list after a change.
void updateRows(FrameHost& host)
{
    // The range is the last row index, not the count: 5 records give 4, an empty list gives -1.
    if (TOpenItemsWindow* window = openItemsWindowOf(host))
        window->list->UpdateRange(host.openItems().items().countOpenItems() - 1L, true);
}

// The selected record, nullptr when there is none.
OpenItemNode* selectedRecord(FrameHost& host, int& position)
{
    TOpenItemsWindow* window = openItemsWindowOf(host);
    const OpenItemList& items = host.openItems().items();
    // On this path position keeps the caller's value, so callers must test the returned record
    // first.
    if (window == nullptr || items.isEmpty())
        return nullptr;
    position = static_cast<int>(window->list->selectedIndex());
    return items.openItemAt(position);
}

// Message 38; true when the user wants to define a new search.
bool askForNewSearch(FrameHost& host)
{
    const std::string text = loadString(programInstance(), str::SearchFailed).value_or("");
    return messageBox(mainHandle(host), text, kCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

// The open-items rows when their window has the keyboard focus.
TListWindow* focusedRows(FrameHost& host)
{
    TOpenItemsWindow* window = openItemsWindowOf(host);
    // A window that is open but lacks the keyboard focus also gives nullptr.
    if (window == nullptr || getFocus() != window->hWindow)
        return nullptr;
    return window->list;
}

} // namespace

// Saves with the busy notice and wait cursor shown and takes both away again whatever the outcome.
// No message appears here; the status goes back to the caller.
int saveOpenItems(FrameHost& host)
{
    ShowBusyNotice(mainHandle(host), programInstance(), dlg::SavingOpenItems);
    showWaitCursor();
    FrameProgressSink sink(host);
    const int status =
        saveOpenItemList(host.openItems(), &sink, host.openItemsPath(), programSettings().scrambleData != 0);
    HideBusyNotice(mainHandle(host));
    showArrowCursor();
    return status;
}

// Reads the file back into the list while the window is open, without progress display, and then
// adjusts the rows to the new count.
void reloadOpenItemsAfterSave(FrameHost& host)
{
    if (openItemsWindowOf(host) == nullptr)
        return;
    loadOpenItemList(host.openItems(), nullptr, host.openItemsPath());
    updateRows(host);
}

// Switches the frame from the cash book to the open items. The list is loaded first, then the cash
// book is hidden and the new window opened; if opening fails, the menu, the cash book and the
// empty list are restored.
void openItemsCommand(FrameHost& host)
{
    // Only one open-items window at a time; a second call does nothing.
    if (host.openItemsWindow() != nullptr)
        return;
    const Hwnd main = mainHandle(host);
    ShowBusyNotice(main, programInstance(), dlg::LoadingOpenItems);
    FrameProgressSink sink(host);
    const int status = loadOpenItemList(host.openItems(), &sink, host.openItemsPath());
    // The load status is also kept in the process state. For this call 1 means success, and any
    // other value serves as the message number.
    processState().lastStatus = static_cast<int16_t>(status);
    HideBusyNotice(main);
    // The window opens all the same, with an empty list.
    if (status != 1)
        errorBox(main, programInstance(), status, kCaption);

    host.useOpenItemsMenu(true);
    TWindow* cashBook = host.cashBookWindow();
    const Hwnd cashBookHandle = cashBook != nullptr ? cashBook->hWindow : 0;
    // The handle is 0 when there is no cash-book window, and the steps on it are then skipped here
    // and in the failure path.
    if (cashBookHandle != 0) {
        showWindow(cashBookHandle, SW_HIDE);
        moveWindow(cashBookHandle, 0, 0, 0, 0, true);
        enableWindow(cashBookHandle, false);
    }
    // Lets messages already waiting, such as those caused by hiding the cash book, be handled
    // before the new window is created.
    ldg::pumpMessages();

    const std::string title = loadString(programInstance(), str::OpenItemsCaption).value_or("Offene Posten");
    auto* window = new TOpenItemsWindow(host, title);
    if (!host.openOpenItemsWindow(window)) {
        // Back to the cash book as it was.
        host.useOpenItemsMenu(false);
        if (cashBookHandle != 0) {
            showWindow(cashBookHandle, SW_SHOW);
            enableWindow(cashBookHandle, true);
        }
        // Drops the records just loaded, since no window is left to show them.
        host.openItems().items().clear();
        host.cascadeChildren();
        errorBox(main, programInstance(), str::OutOfMemory, kCaption);
        return;
    }
    // Remembered only after the window has opened; the failure path above works with the local
    // handle instead.
    window->cashBookHandle = cashBookHandle;
    processState().openItemsMode = 1;
    host.cascadeChildren();
    // The toolbar button is disabled, as the command would have no effect while the window is
    // open.
    enableWindow(getDlgItem(main, toolbar::OpenItems), false);
    TOpenItemsWindow::toolbarForOpenItems(main);
}

void closeOpenItemsCommand(FrameHost& host)
{
    TWindow* window = host.openItemsWindow();
    if (window == nullptr)
        return;
    // sendMessage returns only after the close request has been handled, so the next line can tell
    // whether the window is really gone.
    sendMessage(window->hWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    // A window that is still there means the close did not go through. With an unmodified year the
    // cash-book rows need no new range.
    if (host.openItemsWindow() != nullptr || !host.year().isModified())
        return;
    if (TListWindow* rows = host.cashBookList())
        rows->UpdateRange(host.year().vouchers().voucherCount() - 1L, true);
}

void captureOpenItemCommand(FrameHost& host)
{
    if (openItemsWindowOf(host) == nullptr)
        return;
    {
        // The inner block ends the dialog's life before the rows are updated. One run may have
        // captured several items, so the update comes once at the end.
        TOpenItemCaptureDialog dialog(mainHandle(host), host.openItems());
        dialog.execute();
    }
    updateRows(host);
}

void paymentCommand(FrameHost& host)
{
    int position = 0;
    OpenItemNode* node = selectedRecord(host, position);
    if (node == nullptr)
        return;
    // A payment can only be made on an item, so a selected payment record is refused with a
    // message.
    if (node->item.isPartialPayment()) {
        errorBox(mainHandle(host), programInstance(), str::NoPaymentOnPayment, kCaption);
        return;
    }
    {
        // The dialog is given the position in the list, not the record itself.
        TPaymentDialog dialog(host, position);
        dialog.execute();
    }
    // Even a dialog cancelled after a failed booking into the year has
    // added its payment.
    updateRows(host);
}

void cancelOpenItemCommand(FrameHost& host)
{
    int position = 0;
    OpenItemNode* node = selectedRecord(host, position);
    if (node == nullptr)
        return;
    // The amount decides which question is asked and which removal runs: a record with amount
    // 100.00 is cancelled as an item, one with amount 0 as a single payment.
    const bool payment = !(float(node->item.amount) > 0.0f);
    TDialog question(mainHandle(host), payment ? dlg::CancelPayment : dlg::CancelOpenItem);
    // Any answer other than OK leaves the list unchanged.
    if (question.execute() != IDOK)
        return;
    if (payment) {
        cancelPartialPayment(host.openItems(), node);
    } else {
        showWaitCursor();
        cancelOpenItem(host.openItems(), node);
        showArrowCursor();
    }
    updateRows(host);
}

void openItemsSumCommand(FrameHost& host)
{
    if (openItemsWindowOf(host) == nullptr)
        return;
    TOpenItemSumDialog dialog(mainHandle(host), host.openItems().items());
    dialog.execute();
}

// Repeats the search dialog until a hit is shown, the dialog is cancelled or the user declines a
// new search.
void searchOpenItemCommand(FrameHost& host)
{
    for (;;) {
        // Looked up again on each round, because the window must still be open before the dialog
        // is shown anew.
        if (openItemsWindowOf(host) == nullptr)
            return;
        {
            TOpenItemSearchDialog dialog(mainHandle(host), host.openItems().items());
            if (dialog.execute() != IDOK)
                return;
        }
        // The dialog's result arrives through the shared search state, not through its return
        // value.
        const int16_t hit = openItemSearchState().searchHit;
        if (TListWindow* rows = focusedRows(host); hit >= 0 && rows != nullptr) {
            // Rows the dialog covered are painted first, then the whole
            // list again from the hit.
            updateWindow(rows->hWindow);
            rows->logic().showRowAtTop(hit);
            return;
        }
        if (!askForNewSearch(host))
            return;
    }
}

void repeatOpenItemSearchCommand(FrameHost& host)
{
    if (openItemsWindowOf(host) == nullptr)
        return;
    OpenItemSearchState& state = openItemSearchState();
    // Negative before any search and also after one that ran out of records, so repeating needs a
    // previous hit.
    if (state.searchHit < 0) {
        errorBox(mainHandle(host), programInstance(), str::NoSearchCriteria, kCaption);
        return;
    }
    showWaitCursor();
    findNextOpenItem(state, host.openItems().items());
    showArrowCursor();
    if (state.searchHit < 0) {
        // Once the records after the last hit are exhausted, the user may start over with the full
        // search dialog.
        if (askForNewSearch(host))
            searchOpenItemCommand(host);
        return;
    }
    // The hit has already moved on in the shared state; without the keyboard focus only the
    // scrolling is left out.
    if (TListWindow* rows = focusedRows(host))
        sendMessage(rows->hWindow, WM_VSCROLL, SB_THUMBPOSITION, makeLong(static_cast<unsigned>(state.searchHit), 0));
}

void printOpenItemsCommand(FrameHost& host)
{
    // Hands over to the main window's general print command and returns once that has been
    // handled.
    sendMessage(mainHandle(host), WM_COMMAND, cmd::Print, 0);
}

} // namespace ldg
