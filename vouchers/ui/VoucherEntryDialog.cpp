// The entry dialog's set-up and its OK loop.
#include "vouchers/ui/VoucherEntryDialog.h"

#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/IntlSettings.h"
#include "platform/qt/ControlMessages.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

namespace ldg {

TVoucherEntryDialog::TVoucherEntryDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year)
    : TVoucherDialog(owner, module, year, str::VoucherEntryCaption, str::HelpVoucherEntry)
{
}

void TVoucherEntryDialog::setupWindow()
{
    // Comes first because it loads the accounts, whose first entry is selected below.
    TVoucherDialog::setupWindow();
    setItemText(ctl::voucher::Date, todayText(IntlDateChar()));
    setItemText(ctl::voucher::Vat, fieldText(programSettings().vatDefault));
    setItemText(ctl::voucher::Number, VoucherForm::nextNumber(year()));
    sendItemMessage(ctl::voucher::Accounts, plat::LB_SETCURSEL, 0);
}

void TVoucherEntryDialog::ok()
{
    const VoucherVerdict verdict = storeVoucherFromDialog(*this, module(), nullptr);
    // A stored voucher needs no step here, since storeVoucherFromDialog has already prepared the
    // fields, and a refusal leaves them for correction. Only exhausted memory closes the dialog;
    // vouchers stored earlier in the same session stay in the year.
    if (verdict.closeDialog)
        closeWindow(plat::IDCANCEL);
}

} // namespace ldg
