// The change dialog's set-up from the voucher and its single OK.
#include "vouchers/ui/VoucherChangeDialog.h"

#include "common/core/IntlSettings.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

#include <climits>

namespace ldg {

TVoucherChangeDialog::TVoucherChangeDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year, long position)
    : TVoucherDialog(owner, module, year, str::VoucherChangeCaption, str::HelpVoucherChange),
      m_position(position)
{
}

// The position is a long but the list takes an int, so a value above INT_MAX counts as no voucher
// instead of being narrowed.
void TVoucherChangeDialog::setupWindow()
{
    // Without the voucher the dialog closes before it reads any accounts.
    m_voucher = m_position <= INT_MAX ? year().vouchers().at(static_cast<int>(m_position)) : nullptr;
    if (m_voucher == nullptr) {
        closeWindow(plat::IDCANCEL);
        return;
    }
    // Must run before the fields are filled: it loads the account list that the match below
    // searches.
    TVoucherDialog::setupWindow();
    const VoucherFields f = VoucherForm::fieldsFrom(m_voucher->voucher, IntlDecimalChar());
    setItemText(ctl::voucher::Date, f.date);
    setItemText(ctl::voucher::Number, f.number);
    setItemText(ctl::voucher::Text, f.text);
    setItemText(ctl::voucher::Income, f.income);
    setItemText(ctl::voucher::Expense, f.expense);
    setItemText(ctl::voucher::Vat, f.vat);
    const int match =
        VoucherForm::matchingAccount(plat::listBoxTexts(item(ctl::voucher::Accounts)), f.account.value_or(""));
    // Without a match no entry is selected here.
    if (match >= 0)
        sendItemMessage(ctl::voucher::Accounts, plat::LB_SETCURSEL, static_cast<plat::WParam>(match));
}

void TVoucherChangeDialog::ok()
{
    // Null when set-up found no voucher or after a stored change; going on would make store add a
    // new voucher instead of changing one.
    if (m_voucher == nullptr) {
        closeWindow(plat::IDCANCEL);
        return;
    }
    // A refused check takes neither branch below: the dialog stays open and m_voucher remains
    // valid for the next OK, because store touches the list only after its last check.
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
