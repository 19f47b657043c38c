// The change dialog's set-up from the voucher and its single OK.
#include "vouchers/ui/VoucherChangeDialog.h"

#include "common/core/IntlSettings.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "year/core/YearData.h"

#include <climits>

namespace ldg {

namespace {
constexpr int kCaption = 16;
constexpr int kHelpKeyword = 102;
} // namespace

TVoucherChangeDialog::TVoucherChangeDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year, long position)
    : TVoucherDialog(owner, module, year, kCaption, kHelpKeyword), m_position(position)
{
}

void TVoucherChangeDialog::setupWindow()
{
    // Without the voucher the dialog closes before it reads any accounts.
    m_voucher = m_position <= INT_MAX ? year().vouchers().at(static_cast<int>(m_position)) : nullptr;
    if (m_voucher == nullptr) {
        closeWindow(plat::IDCANCEL);
        return;
    }
    TVoucherDialog::setupWindow();
    const VoucherFields f = VoucherForm::fieldsFrom(m_voucher->voucher, IntlDecimalChar());
    setItemText(kDateField, f.date);
    setItemText(kNumberField, f.number);
    setItemText(kTextField, f.text);
    setItemText(kIncomeField, f.income);
    setItemText(kExpenseField, f.expense);
    setItemText(kVatField, f.vat);
    const int match = VoucherForm::matchingAccount(plat::listBoxTexts(item(kAccountList)), f.account.value_or(""));
    if (match >= 0)
        sendItemMessage(kAccountList, plat::LB_SETCURSEL, static_cast<plat::WParam>(match));
}

void TVoucherChangeDialog::ok()
{
    if (m_voucher == nullptr) {
        closeWindow(plat::IDCANCEL);
        return;
    }
    const VoucherVerdict verdict = storeVoucherFromDialog(*this, module(), m_voucher);
    if (verdict.stored != nullptr) {
        // The old voucher is gone with the change.
        m_voucher = nullptr;
        closeWindow(plat::IDOK);
    } else if (verdict.closeDialog) {
        closeWindow(plat::IDCANCEL);
    }
}

} // namespace ldg
