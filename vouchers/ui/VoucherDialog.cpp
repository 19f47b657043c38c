// Dialog 3's shared part: the fields, the account list, the group box and
// help; the checks themselves are VoucherForm's.
#include "vouchers/ui/VoucherDialog.h"

#include "common/core/FixedField.h"
#include "common/core/IntlSettings.h"
#include "common/ui/AccountListBox.h"
#include "common/ui/Cursor.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include <optional>
#include <string>

namespace ldg {

// The module and both string ids are kept because the caption is loaded only in setupWindow and
// the help keyword only on request.
TVoucherDialog::TVoucherDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year, int captionId,
                               int helpKeywordId)
    : TDialog(owner, dlg::Voucher, module), m_module(module), m_year(year), m_captionId(captionId),
      m_helpKeywordId(helpKeywordId)
{
    bindCommand(plat::IDHELP, [this](unsigned) { showHelp(); });
}

void TVoucherDialog::setupWindow()
{
    // If the string cannot be loaded, the window keeps the caption it has.
    if (const std::optional<std::string> caption = plat::loadString(m_module, m_captionId))
        plat::setWindowText(hWindow, *caption);
    const char decimal = IntlDecimalChar();
    for (int id : {ctl::voucher::Number, ctl::voucher::Income, ctl::voucher::Expense, ctl::voucher::Vat})
        AttachDecimalFilter(item(id), m_module, decimal);
    // Derived dialogs select an entry in this list, so they must call this set-up first.
    LoadAccountList(item(ctl::voucher::Accounts), m_module);
}

VoucherFields TVoucherDialog::readFields() const
{
    VoucherFields f;
    f.date = itemText(ctl::voucher::Date);
    f.number = itemText(ctl::voucher::Number);
    f.text = itemText(ctl::voucher::Text);
    f.income = itemText(ctl::voucher::Income);
    f.expense = itemText(ctl::voucher::Expense);
    f.vat = itemText(ctl::voucher::Vat);
    // Holds no value when nothing is selected, which store answers with its missing-account
    // message.
    f.account = plat::listBoxSelection(item(ctl::voucher::Accounts));
    return f;
}

// Called after the voucher was stored, so the count behind the next number already includes it.
// The account selection is left alone, like the date.
void TVoucherDialog::prepareNextVoucher()
{
    setItemText(ctl::voucher::Number, VoucherForm::nextNumber(m_year));
    setItemText(ctl::voucher::Income, "");
    setItemText(ctl::voucher::Expense, "");
    setItemText(ctl::voucher::Text, "");
    setItemText(ctl::voucher::Vat, fieldText(programSettings().vatDefault));
    plat::invalidateRect(item(ctl::voucher::DataGroup), nullptr, true);
    plat::setDialogFocus(hWindow, item(ctl::voucher::Date));
}

void TVoucherDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, m_helpKeywordId);
}

VoucherVerdict storeVoucherFromDialog(TVoucherDialog& dialog, plat::Hinstance instance, VoucherNode* oldVoucher)
{
    VoucherFields fields = dialog.readFields();
    // store may rewrite fields.date, so the typed text is kept to tell whether the control needs
    // updating.
    const std::string typedDate = fields.date;
    showWaitCursor();
    const VoucherVerdict verdict =
        VoucherForm::store(dialog.year(), fields, oldVoucher, IntlDecimalChar(), IntlDateChar());
    // The arrow returns before a possible error box.
    showArrowCursor();
    // A two-digit year was completed: the field shows the date as checked.
    if (fields.date != typedDate)
        dialog.setItemText(ctl::voucher::Date, fields.date);
    // Exhausted memory comes through here too: its message is shown, and closing the dialog is
    // left to the caller, which tests closeDialog.
    if (verdict.messageId != 0) {
        errorBox(dialog.hWindow, instance, verdict.messageId, "Ledgora");
        if (verdict.focusControl != 0)
            plat::setDialogFocus(dialog.hWindow, dialog.item(verdict.focusControl));
        return verdict;
    }
    // Runs for a changed voucher as well, so the change dialog's fields are already reset when its
    // ok() closes it.
    dialog.prepareNextVoucher();
    return verdict;
}

} // namespace ldg
