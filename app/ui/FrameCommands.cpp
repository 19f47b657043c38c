// The frame's command table: every command of the menus, accelerators and
// buttons bound to exactly one handler. Commands whose handlers arrive with
// later work answer that they are not available yet, so none is silently dead.
#include "app/ui/CashBookFrame.h"

#include "evaluations/ui/AccountsDialog.h"
#include "evaluations/ui/EvaluationCommands.h"
#include "openitems/ui/OpenItemCommands.h"
#include "openitems/ui/OpenItemPrint.h"
#include "exchange/ui/ExchangeCommands.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/Window.h"
#include "printing/ui/CashBookPrintDialog.h"
#include "printing/ui/IncomeExpenseWindow.h"
#include "printing/ui/PrintOptionsDialog.h"
#include "printing/ui/SortDialog.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/ui/SettingsDialog.h"
#include "view/ui/SearchCommands.h"
#include "vouchers/ui/VoucherCommands.h"
#include "vouchers/ui/YearVoucherCommands.h"
#include "year/ui/YearCommands.h"

#include <algorithm>

namespace ldg {

using namespace plat;

// Ties command ids to handlers and holds the two commands with logic of their own here, printing
// and leaving. Most handlers pass the frame on to a free function, which reaches the year, the
// open items and the child windows through it. Printing goes by the active child: the cash book
// and the open items have their own print commands, while other windows are made to repaint with a
// print request set in the shared process state. Each handler captures the frame, so the bindings
// must not outlive it.
void TCashBookFrame::bindCommands()
{
    bindCommand(cmd::Exit, [this](TMessage&) { exitCommand(); });
    bindCommand(cmd::About, [this](TMessage&) { showAbout(); });
    // A second id with the same handler as the one above; both need their own binding, since a
    // command is looked up by its id. The two help index ids below are paired in the same way.
    bindCommand(cmd::OpenItemsAbout, [this](TMessage&) { showAbout(); });
    bindCommand(cmd::Settings, [this](TMessage&) { settingsCommand(hWindow, programInstance()); });
    bindCommand(cmd::HelpIndex, [this](TMessage&) { winHelp(hWindow, m_helpPath, HELP_INDEX); });
    bindCommand(cmd::OpenItemsHelpIndex, [this](TMessage&) { winHelp(hWindow, m_helpPath, HELP_INDEX); });
    bindCommand(cmd::OpenYear, [this](TMessage&) { openYearCommand(*this); });
    bindCommand(cmd::NewYear, [this](TMessage&) { newYearCommand(*this); });
    // The command's answer is dropped here: on a cancel it has already returned with the year
    // still open, so nothing is left to undo.
    bindCommand(cmd::CloseYear, [this](TMessage&) { closeYearCommand(*this); });
    bindCommand(cmd::CancelVoucher, [this](TMessage&) { cancelVoucherCommand(*this); });
    bindCommand(cmd::Renumber, [this](TMessage&) { renumberCommand(*this); });
    bindCommand(cmd::OpeningBalance, [this](TMessage&) { openingBalanceCommand(*this); });
    bindCommand(cmd::CashBalance, [this](TMessage&) { cashBalanceCommand(*this); });
    bindCommand(cmd::NewVoucher, [this](TMessage&) { newVoucherCommand(*this); });
    bindCommand(cmd::ChangeVoucher, [this](TMessage&) { changeVoucherCommand(*this); });
    bindCommand(cmd::Accounts, [this](TMessage&) { accountsCommand(*this); });
    bindCommand(cmd::ProfitLoss, [this](TMessage&) { profitLossCommand(*this); });
    bindCommand(cmd::VatPreview, [this](TMessage&) { vatPreviewCommand(*this); });
    bindCommand(cmd::Statistics, [this](TMessage&) { statisticsCommand(*this); });
    bindCommand(cmd::IncomeExpenseList, [this](TMessage&) { incomeExpenseListCommand(*this); });
    bindCommand(cmd::SearchVoucher, [this](TMessage&) { searchCommand(*this); });
    bindCommand(cmd::RepeatSearch, [this](TMessage&) { repeatSearchCommand(*this); });
    bindCommand(cmd::Sort, [this](TMessage&) { sortCommand(*this); });
    bindCommand(cmd::PrintOptions, [this](TMessage&) { printOptionsCommand(*this); });
    bindCommand(cmd::Print, [this](TMessage&) { printCommand(); });
    bindCommand(cmd::Cascade, [this](TMessage&) { cascadeChildren(); });
    bindCommand(cmd::Tile, [this](TMessage&) { tileChildren(); });
    bindCommand(cmd::ArrangeIcons, [this](TMessage&) { arrangeIcons(); });
    bindCommand(cmd::OpenItems, [this](TMessage&) { openItemsCommand(*this); });
    bindCommand(cmd::CloseOpenItems, [this](TMessage&) { closeOpenItemsCommand(*this); });
    bindCommand(cmd::NewOpenItem, [this](TMessage&) { captureOpenItemCommand(*this); });
    bindCommand(cmd::BookPayment, [this](TMessage&) { paymentCommand(*this); });
    bindCommand(cmd::CancelOpenItem, [this](TMessage&) { cancelOpenItemCommand(*this); });
    bindCommand(cmd::OpenItemsSum, [this](TMessage&) { openItemsSumCommand(*this); });
    bindCommand(cmd::SearchOpenItem, [this](TMessage&) { searchOpenItemCommand(*this); });
    bindCommand(cmd::RepeatOpenItemSearch, [this](TMessage&) { repeatOpenItemSearchCommand(*this); });
    bindCommand(cmd::PrintOpenItems, [this](TMessage&) { printOpenItemsCommand(*this); });
    bindCommand(cmd::Export, [this](TMessage&) { exportCommand(*this); });
    bindCommand(cmd::Import, [this](TMessage&) { importCommand(*this); });
    bindCommand(cmd::InvoriaTransfer, [this](TMessage&) { invoriaTransferCommand(*this); });
}

void TCashBookFrame::printCommand()
{
    // What the active child shows is printed.
    TWindow* child = activeChild();
    // With no child open the command ends without a message.
    if (child == nullptr)
        return;
    // Being open is not enough, the cash book must also be the active child; behind another window
    // it is not printed.
    if (TCashBookWindow* cashBook = cashBookWindow(); cashBook != nullptr && child == cashBook) {
        cashBookPrintCommand(*this);
        return;
    }
    // The child is not null at this point, so a missing open items window, given as nullptr,
    // cannot match.
    if (child == openItemsWindow()) {
        openItemsPrintCommand(*this);
        return;
    }
    // The list and chart windows print themselves at their next paint.
    const bool list = plat::getClassName(child->hWindow) == "tsaldo";
    // Only a window of class "tsaldo" runs under the busy flag. It is set once before the first
    // copy and cleared after the last, so it spans the whole run.
    if (list)
        processState().busy = 1;
    // A settings file from elsewhere may hold no copies at all.
    const int copies = std::max<int>(printOptions().copies, 1);
    // Each pass sets the request, invalidates the whole client area and forces the paint at once,
    // so 3 copies mean three paints before the command returns. Without updateWindow the
    // invalidated areas would merge into one later paint, which would find the request already
    // cleared.
    for (int copy = 0; copy < copies; ++copy) {
        processState().printRequest = 1;
        invalidateRect(child->hWindow, nullptr, true);
        updateWindow(child->hWindow);
    }
    // Cleared after the last copy, or the next ordinary repaint would still find a print request.
    processState().printRequest = 0;
    if (list)
        processState().busy = 0;
}

void TCashBookFrame::exitCommand()
{
    // The close check runs here and once more when the window closes; by
    // then nothing is modified and it only writes the placement again.
    TApplication* app = TApplication::current();
    // A refusal from canClose leaves the window open. Without an application object there is
    // nothing to ask, and the window closes directly.
    if (app == nullptr || app->canClose())
        closeWindow();
}

} // namespace ldg
