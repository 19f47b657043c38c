// The frame's command table: every command of the menus, accelerators and
// buttons bound to exactly one handler. Commands whose handlers arrive with
// later work answer that they are not available yet, so none is silently dead.
#include "app/ui/CashBookFrame.h"

#include "evaluations/ui/AccountsDialog.h"
#include "evaluations/ui/EvaluationCommands.h"
#include "exchange/ui/ExchangeCommands.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TApplication.h"
#include "printing/ui/CashBookPrintDialog.h"
#include "printing/ui/PrintOptionsDialog.h"
#include "printing/ui/SortDialog.h"
#include "resources/ldg/LdgIds.h"
#include "state/ui/SettingsDialog.h"
#include "view/ui/SearchCommands.h"
#include "vouchers/ui/VoucherCommands.h"
#include "vouchers/ui/YearVoucherCommands.h"
#include "year/ui/YearCommands.h"

namespace ldg {

using namespace plat;

namespace {
// Printing, evaluation, open-item and exchange commands of menu 1 and
// menu 2, and the transfer from Invoria.
constexpr unsigned kLaterCommands[] = {
    cmd::Statistics, cmd::IncomeExpenseList, cmd::OpenItems, cmd::NewOpenItem, cmd::CancelOpenItem, cmd::BookPayment,
    cmd::SearchOpenItem, cmd::RepeatOpenItemSearch, cmd::PrintOpenItems, cmd::OpenItemsSum,
    cmd::CloseOpenItems,
};
} // namespace

void TCashBookFrame::bindCommands()
{
    bindCommand(cmd::Exit, [this](TMessage&) { exitCommand(); });
    bindCommand(cmd::About, [this](TMessage&) { showAbout(); });
    bindCommand(cmd::OpenItemsAbout, [this](TMessage&) { showAbout(); });
    bindCommand(cmd::Settings, [this](TMessage&) { settingsCommand(hWindow, programInstance()); });
    bindCommand(cmd::HelpIndex, [this](TMessage&) { winHelp(hWindow, m_helpPath, HELP_INDEX); });
    bindCommand(cmd::OpenItemsHelpIndex, [this](TMessage&) { winHelp(hWindow, m_helpPath, HELP_INDEX); });
    bindCommand(cmd::OpenYear, [this](TMessage&) { openYearCommand(*this); });
    bindCommand(cmd::NewYear, [this](TMessage&) { newYearCommand(*this); });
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
    bindCommand(cmd::SearchVoucher, [this](TMessage&) { searchCommand(*this); });
    bindCommand(cmd::RepeatSearch, [this](TMessage&) { repeatSearchCommand(*this); });
    bindCommand(cmd::Sort, [this](TMessage&) { sortCommand(*this); });
    bindCommand(cmd::PrintOptions, [this](TMessage&) { printOptionsCommand(*this); });
    bindCommand(cmd::Print, [this](TMessage&) { printCommand(); });
    bindCommand(cmd::Cascade, [this](TMessage&) { cascadeChildren(); });
    bindCommand(cmd::Tile, [this](TMessage&) { tileChildren(); });
    bindCommand(cmd::ArrangeIcons, [this](TMessage&) { arrangeIcons(); });
    bindCommand(cmd::Export, [this](TMessage&) { exportCommand(*this); });
    bindCommand(cmd::Import, [this](TMessage&) { importCommand(*this); });
    bindCommand(cmd::InvoriaTransfer, [this](TMessage&) { invoriaTransferCommand(*this); });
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
