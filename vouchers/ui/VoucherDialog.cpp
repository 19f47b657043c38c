// Dialog 3's shared part: fields 115, 110-114, list 99, group box 198 and
// help 998; the checks themselves are VoucherForm's.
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
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

#include <optional>
#include <string>

namespace ldg {

namespace {
constexpr int kVoucherDialog = 3;
constexpr int kHelpButton = 998;
} // namespace

TVoucherDialog::TVoucherDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year, int captionId,
                               int helpKeywordId)
    : TDialog(owner, kVoucherDialog, module), m_module(module), m_year(year), m_captionId(captionId),
      m_helpKeywordId(helpKeywordId)
{
    bindCommand(kHelpButton, [this](unsigned) { showHelp(); });
}

void TVoucherDialog::setupWindow()
{
    if (const std::optional<std::string> caption = plat::loadString(m_module, m_captionId))
        plat::setWindowText(hWindow, *caption);
    const char decimal = IntlDecimalChar();
    for (int id : {kNumberField, kIncomeField, kExpenseField, kVatField})
        AttachDecimalFilter(item(id), m_module, decimal);
    LoadAccountList(item(kAccountList), m_module);
}

VoucherFields TVoucherDialog::readFields() const
{
    VoucherFields f;
    f.date = itemText(kDateField);
    f.number = itemText(kNumberField);
    f.text = itemText(kTextField);
    f.income = itemText(kIncomeField);
    f.expense = itemText(kExpenseField);
    f.vat = itemText(kVatField);
    f.account = plat::listBoxSelection(item(kAccountList));
    return f;
}

void TVoucherDialog::prepareNextVoucher()
{
    setItemText(kNumberField, VoucherForm::nextNumber(m_year));
    setItemText(kIncomeField, "");
    setItemText(kExpenseField, "");
    setItemText(kTextField, "");
    setItemText(kVatField, fieldText(programSettings().vatDefault));
    plat::invalidateRect(item(kDataGroup), nullptr, true);
    plat::setDialogFocus(hWindow, item(kDateField));
}

void TVoucherDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, m_helpKeywordId);
}

VoucherVerdict storeVoucherFromDialog(TVoucherDialog& dialog, plat::Hinstance instance, VoucherNode* oldVoucher)
{
    VoucherFields fields = dialog.readFields();
    const std::string typedDate = fields.date;
    showWaitCursor();
    const VoucherVerdict verdict =
        VoucherForm::store(dialog.year(), fields, oldVoucher, IntlDecimalChar(), IntlDateChar());
    showArrowCursor();
    // A two-digit year was completed: the field shows the date as checked.
    if (fields.date != typedDate)
        dialog.setItemText(TVoucherDialog::kDateField, fields.date);
    if (verdict.messageId != 0) {
        errorBox(dialog.hWindow, instance, verdict.messageId, "Ledgora");
        if (verdict.focusControl != 0)
            plat::setDialogFocus(dialog.hWindow, dialog.item(verdict.focusControl));
        return verdict;
    }
    dialog.prepareNextVoucher();
    return verdict;
}

} // namespace ldg
