/*
 * Holds the fixed tables that tie toolbar buttons, menu commands and status hints together, and
 * looks things up in them without touching a window. A button id from the toolbar list is turned
 * into a command id, depending on whether the open items are in use. The enabled and grayed sets
 * are worked out from two flags and handed back as lists for the caller to apply. Hints are found
 * by a linear search through a table with an end mark.
 */
#include "app/core/CommandTable.h"

#include "resources/ldg/LdgIds.h"

#include <utility>

namespace ldg {

const std::vector<ToolbarButton>& toolbarButtons()
{
    // The lambda runs once, at the first call, and later calls return the same list, so references
    // to it stay valid.
    static const std::vector<ToolbarButton> buttons = [] {
        const int ids[15] = {toolbar::NewYear, toolbar::OpenYear, toolbar::CloseYear, toolbar::Print,
                             toolbar::NewVoucher, toolbar::CancelVoucher, toolbar::ChangeVoucher,
                             toolbar::SearchVoucher, toolbar::CashBalance, toolbar::OpenItems,
                             toolbar::Statistics, toolbar::Settings, toolbar::About, toolbar::Help,
                             toolbar::Exit};
        std::vector<ToolbarButton> list;
        // Buttons are 31 wide and start every 35 pixels, which leaves a gap of 4. The first starts
        // at 4, the last at 4 + 35 * 14 = 494 and ends at 525. The order of ids alone fixes the
        // order on screen.
        for (int i = 0; i < 15; ++i)
            list.push_back({ids[i], 4 + 35 * i, 8, 31, 31});
        return list;
    }();
    return buttons;
}

int commandForButton(int buttonId, bool openItemsMode)
{
    // The open-items meanings are tried first. A button without one there, such as Print or Help,
    // leaves this switch and keeps its ordinary command from the switch below.
    if (openItemsMode) {
        switch (buttonId) {
        case toolbar::Exit: return cmd::CloseOpenItems;
        case toolbar::NewVoucher: return cmd::NewOpenItem;
        case toolbar::CancelVoucher: return cmd::CancelOpenItem;
        case toolbar::CashBalance: return cmd::OpenItemsSum;
        case toolbar::SearchVoucher: return cmd::SearchOpenItem;
        default: break;
        }
    }
    switch (buttonId) {
    case toolbar::NewYear: return cmd::NewYear;
    case toolbar::OpenYear: return cmd::OpenYear;
    case toolbar::CloseYear: return cmd::CloseYear;
    case toolbar::Print: return cmd::Print;
    case toolbar::Exit: return cmd::Exit;
    case toolbar::About: return cmd::About;
    case toolbar::Statistics: return cmd::Statistics;
    case toolbar::Settings: return cmd::Settings;
    case toolbar::NewVoucher: return cmd::NewVoucher;
    case toolbar::CancelVoucher: return cmd::CancelVoucher;
    case toolbar::ChangeVoucher: return cmd::ChangeVoucher;
    case toolbar::CashBalance: return cmd::CashBalance;
    case toolbar::SearchVoucher: return cmd::SearchVoucher;
    case toolbar::Help: return cmd::HelpIndex;
    case toolbar::OpenItems: return cmd::OpenItems;
    // Zero means that the id belongs to no toolbar button; the caller must not send it as a
    // command.
    default: return 0;
    }
}

CommandStates commandStates(bool yearOpen, bool interfaceFileExists)
{
    // The same four lists serve both cases with their roles swapped, so a button or item added to
    // one of them is switched in both directions.
    const std::vector<int> yearButtons = {
        toolbar::CloseYear, toolbar::Print, toolbar::NewVoucher, toolbar::CancelVoucher,
        toolbar::Statistics, toolbar::CashBalance, toolbar::SearchVoucher, toolbar::ChangeVoucher,
        toolbar::OpenItems};
    const std::vector<int> noYearButtons = {toolbar::NewYear, toolbar::OpenYear};
    std::vector<int> yearItems = {
        cmd::CloseYear, cmd::Print, cmd::NewVoucher, cmd::ChangeVoucher, cmd::CancelVoucher,
        cmd::SearchVoucher, cmd::RepeatSearch, cmd::OpeningBalance, cmd::CashBalance,
        cmd::Statistics, cmd::ProfitLoss, cmd::VatPreview, cmd::Export, cmd::Import, cmd::Renumber,
        cmd::IncomeExpenseList, cmd::Sort, cmd::OpenItems};
    const std::vector<int> noYearItems = {cmd::NewYear, cmd::OpenYear};

    CommandStates s;
    if (yearOpen) {
        s.enabledButtons = yearButtons;
        s.disabledButtons = noYearButtons;
        s.enabledItems = yearItems;
        // The transfer item is the one entry that needs more than an open year: it is enabled only
        // if the interface file exists too, and grayed otherwise.
        s.grayedItems = noYearItems;
        (interfaceFileExists ? s.enabledItems : s.grayedItems).push_back(cmd::InvoriaTransfer);
    } else {
        s.enabledButtons = noYearButtons;
        s.disabledButtons = yearButtons;
        s.enabledItems = noYearItems;
        s.grayedItems = yearItems;
        // Without an open year the interface file makes no difference.
        s.grayedItems.push_back(cmd::InvoriaTransfer);
    }
    return s;
}

std::vector<int> hintsForCommand(int command)
{
    // The pair of -1 ends the search loop and must stay last. The help index and About commands of
    // both menus share one hint each.
    static const std::pair<int, int> table[] = {
        {cmd::OpenYear, str::HintOpenYear},
        {cmd::CloseYear, str::HintCloseYear},
        {cmd::NewYear, str::HintNewYear},
        {cmd::Print, str::HintPrint},
        {cmd::PrintOptions, str::HintPrintOptions},
        {cmd::Exit, str::HintExit},
        {cmd::NewVoucher, str::HintNewVoucher},
        {cmd::ChangeVoucher, str::HintChangeVoucher},
        {cmd::CancelVoucher, str::HintCancelVoucher},
        {cmd::SearchVoucher, str::HintSearchVoucher},
        {cmd::RepeatSearch, str::HintRepeatSearch},
        {cmd::Backup, str::HintBackup},
        {cmd::Restore, str::HintRestore},
        {cmd::CashBalance, str::HintCashBalance},
        {cmd::Statistics, str::HintStatistics},
        {cmd::ProfitLoss, str::HintProfitLoss},
        {cmd::VatPreview, str::HintVatPreview},
        {cmd::IncomeExpenseList, str::HintIncomeExpenseList},
        {cmd::Settings, str::HintSettings},
        {cmd::Accounts, str::HintAccounts},
        {cmd::OpenItems, str::HintOpenItems},
        {cmd::Renumber, str::HintRenumber},
        {cmd::Sort, str::HintSort},
        {cmd::OpeningBalance, str::HintOpeningBalance},
        {cmd::Export, str::HintExport},
        {cmd::Import, str::HintImport},
        {cmd::HelpIndex, str::HintHelpIndex},
        {cmd::OpenItemsHelpIndex, str::HintHelpIndex},
        {cmd::About, str::HintAbout},
        {cmd::OpenItemsAbout, str::HintAbout},
        {cmd::InvoriaTransfer, str::HintInvoriaTransfer},
        {cmd::NewOpenItem, str::HintNewOpenItem},
        {cmd::CancelOpenItem, str::HintCancelOpenItem},
        {cmd::BookPayment, str::HintBookPayment},
        {cmd::SearchOpenItem, str::HintSearchOpenItem},
        {cmd::RepeatOpenItemSearch, str::HintRepeatOpenItemSearch},
        {cmd::PrintOpenItems, str::HintPrintOpenItems},
        {cmd::OpenItemsSum, str::HintOpenItemsSum},
        {cmd::CloseOpenItems, str::HintCloseOpenItems},
        {-1, -1}};
    std::vector<int> ids;
    // The search goes on after a match, so a command entered twice would return both hints. A
    // command of -1 finds nothing, because the end mark stops the loop before it is compared.
    for (const auto* e = table; e->first != -1; ++e) {
        if (e->first == command)
            ids.push_back(e->second);
    }
    return ids;
}

} // namespace ldg
