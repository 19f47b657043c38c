// Dialog 14: the criteria fields, the account list and the AND/OR radios;
// the search button searches, help opens the help.
#include "view/ui/SearchDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/AccountListBox.h"
#include "common/ui/Cursor.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

#include <string>
#include <vector>

namespace ldg {

namespace {

constexpr const char* kCaption = "Ledgora";

} // namespace

// The voucher list is held by reference and must outlive the dialog. searchCommand builds a new
// dialog for each attempt, so no entries are carried over from the last one.
TSearchDialog::TSearchDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers)
    : TDialog(owner, dlg::Search, module), m_module(module), m_vouchers(vouchers)
{
    bindCommand(ctl::search::Search, [this](unsigned) { search(); });
    bindCommand(plat::IDHELP, [this](unsigned) { showHelp(); });
}

void TSearchDialog::setupWindow()
{
    // AND is preselected, as in the defaults of SearchFields and SearchState.
    plat::checkRadioButton(hWindow, ctl::search::And, ctl::search::Or, ctl::search::And);
    LoadAccountList(item(ctl::search::Accounts), m_module);
    const char decimal = IntlDecimalChar();
    // The filters get the decimal character from the same function that search() asks when it has
    // the amounts parsed, so typing and parsing agree on it.
    AttachDecimalFilter(item(ctl::search::Income), m_module, decimal);
    AttachDecimalFilter(item(ctl::search::Expense), m_module, decimal);
    AttachDecimalFilter(item(ctl::search::Number), m_module, decimal);
}

SearchFields TSearchDialog::readFields() const
{
    SearchFields fields;
    fields.date = itemText(ctl::search::Date);
    fields.number = itemText(ctl::search::Number);
    fields.text = itemText(ctl::search::Text);
    fields.income = itemText(ctl::search::Income);
    fields.expense = itemText(ctl::search::Expense);
    // Account is optional: without a value startSearch leaves that criterion empty. The mode needs
    // only the AND button, as the two radios exclude each other.
    fields.account = plat::listBoxSelection(item(ctl::search::Accounts));
    fields.andMode = plat::isDlgButtonChecked(hWindow, ctl::search::And) != 0;
    return fields;
}

void TSearchDialog::search()
{
    const SearchFields fields = readFields();
    showWaitCursor();
    // The status doubles as the id of the message to show: 0 means the search ran, anything else
    // goes straight to errorBox and the dialog stays open with its entries. The arrow cursor is
    // back before that box appears.
    const int status = startSearch(searchState(), fields, m_vouchers, IntlDecimalChar());
    showArrowCursor();
    if (status != 0) {
        errorBox(hWindow, m_module, status, kCaption);
        return;
    }
    // IDOK is returned even when no voucher matched; searchCommand reads searchHit from the shared
    // state and then asks about a new search.
    closeWindow(plat::IDOK);
}

void TSearchDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, str::HelpSearch);
}

} // namespace ldg
