// The frame's command table: every command of the menus, accelerators and
// buttons bound to exactly one handler. Commands whose handlers arrive with
// later work answer that they are not available yet, so none is silently dead.
#include "app/ui/CashBookFrame.h"

#include "evaluations/ui/AccountsDialog.h"
#include "evaluations/ui/EvaluationCommands.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TApplication.h"
#include "printing/ui/CashBookPrintDialog.h"
#include "printing/ui/PrintOptionsDialog.h"
#include "printing/ui/SortDialog.h"
#include "state/ui/SettingsDialog.h"
#include "view/ui/SearchCommands.h"
#include "vouchers/ui/VoucherCommands.h"
#include "vouchers/ui/YearVoucherCommands.h"
#include "year/ui/YearCommands.h"

namespace ldg {

using namespace plat;

namespace {
// Printing, evaluation, open-item and exchange commands of menu 1 and
// menu 2, and the transfer from Invoria (17).
constexpr unsigned kLaterCommands[] = {
    6,
    15,
    4,
    76,
    77,
    17,
    201,
    205,
    210,
    206,
    207,
    200,
    208,
    204,
};
} // namespace

void TCashBookFrame::bindCommands()
{
    bindCommand(2, [this](TMessage&) { exitCommand(); });
    bindCommand(5, [this](TMessage&) { showAbout(); });
    bindCommand(203, [this](TMessage&) { showAbout(); });
    bindCommand(7, [this](TMessage&) { settingsCommand(hWindow, programInstance()); });
    bindCommand(118, [this](TMessage&) { winHelp(hWindow, m_helpPath, HELP_INDEX); });
    bindCommand(202, [this](TMessage&) { winHelp(hWindow, m_helpPath, HELP_INDEX); });
    bindCommand(107, [this](TMessage&) { openYearCommand(*this); });
    bindCommand(112, [this](TMessage&) { newYearCommand(*this); });
    bindCommand(108, [this](TMessage&) { closeYearCommand(*this); });
    bindCommand(102, [this](TMessage&) { cancelVoucherCommand(*this); });
    bindCommand(14, [this](TMessage&) { renumberCommand(*this); });
    bindCommand(9, [this](TMessage&) { openingBalanceCommand(*this); });
    bindCommand(8, [this](TMessage&) { cashBalanceCommand(*this); });
    bindCommand(1, [this](TMessage&) { newVoucherCommand(*this); });
    bindCommand(101, [this](TMessage&) { changeVoucherCommand(*this); });
    bindCommand(10, [this](TMessage&) { accountsCommand(*this); });
    bindCommand(11, [this](TMessage&) { profitLossCommand(*this); });
    bindCommand(12, [this](TMessage&) { vatPreviewCommand(*this); });
    bindCommand(105, [this](TMessage&) { searchCommand(*this); });
    bindCommand(106, [this](TMessage&) { repeatSearchCommand(*this); });
    bindCommand(16, [this](TMessage&) { sortCommand(*this); });
    bindCommand(13, [this](TMessage&) { printOptionsCommand(*this); });
    bindCommand(3, [this](TMessage&) { printCommand(); });
    bindCommand(324, [this](TMessage&) { cascadeChildren(); });
    bindCommand(421, [this](TMessage&) { tileChildren(); });
    bindCommand(513, [this](TMessage&) { arrangeIcons(); });
    for (unsigned command : kLaterCommands)
        bindCommand(command, [this](TMessage&) { notAvailable(); });
}

void TCashBookFrame::printCommand()
{
    // What the active child shows is printed; only the cash book window
    // prints so far.
    TWindow* child = activeChild();
    if (child == nullptr)
        return;
    if (TCashBookWindow* cashBook = cashBookWindow(); cashBook != nullptr && child == cashBook)
        cashBookPrintCommand(*this);
}

void TCashBookFrame::notAvailable()
{
    messageBox(hWindow, "Diese Funktion ist noch nicht verf\xFC" "gbar.", "Ledgora",
               MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void TCashBookFrame::exitCommand()
{
    // The close check runs here and once more when the window closes; by
    // then nothing is modified and it only writes the placement again.
    TApplication* app = TApplication::current();
    if (app == nullptr || app->canClose())
        closeWindow();
}

} // namespace ldg
