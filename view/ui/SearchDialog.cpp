// Dialog 14: date 115, number 110, text 111, income 112, expense 113, the
// account list 99, AND/OR radios 10 and 11; 8 searches, 998 opens the help.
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
#include "year/core/VoucherList.h"

#include <string>
#include <vector>

namespace ldg {

namespace {

constexpr const char* kCaption = "Ledgora";
constexpr int kSearchDialog = 14;
constexpr int kSearchButton = 8;
constexpr int kHelpButton = 998;
constexpr int kHelpKeyword = 103;
constexpr int kDateField = 115;
constexpr int kNumberField = 110;
constexpr int kTextField = 111;
constexpr int kIncomeField = 112;
constexpr int kExpenseField = 113;
constexpr int kAccountList = 99;
constexpr int kAndRadio = 10;
constexpr int kOrRadio = 11;

} // namespace

TSearchDialog::TSearchDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers)
    : TDialog(owner, kSearchDialog, module), m_module(module), m_vouchers(vouchers)
{
    bindCommand(kSearchButton, [this](unsigned) { search(); });
    bindCommand(kHelpButton, [this](unsigned) { showHelp(); });
}

void TSearchDialog::setupWindow()
{
    plat::checkRadioButton(hWindow, kAndRadio, kOrRadio, kAndRadio);
    LoadAccountList(item(kAccountList), m_module);
    const char decimal = IntlDecimalChar();
    AttachDecimalFilter(item(kIncomeField), m_module, decimal);
    AttachDecimalFilter(item(kExpenseField), m_module, decimal);
    AttachDecimalFilter(item(kNumberField), m_module, decimal);
}

SearchFields TSearchDialog::readFields() const
{
    SearchFields fields;
    fields.date = itemText(kDateField);
    fields.number = itemText(kNumberField);
    fields.text = itemText(kTextField);
    fields.income = itemText(kIncomeField);
    fields.expense = itemText(kExpenseField);
    fields.account = plat::listBoxSelection(item(kAccountList));
    fields.andMode = plat::isDlgButtonChecked(hWindow, kAndRadio) != 0;
    return fields;
}

void TSearchDialog::search()
{
    const SearchFields fields = readFields();
    showWaitCursor();
    const int status = startSearch(searchState(), fields, m_vouchers, IntlDecimalChar());
    showArrowCursor();
    if (status != 0) {
        errorBox(hWindow, m_module, status, kCaption);
        return;
    }
    closeWindow(plat::IDOK);
}

void TSearchDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, kHelpKeyword);
}

} // namespace ldg
