// The entry dialog's set-up and its OK loop.
#include "vouchers/ui/VoucherEntryDialog.h"

#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/IntlSettings.h"
#include "platform/qt/ControlMessages.h"
#include "state/core/ProgramSettings.h"
#include "year/core/YearData.h"

namespace ldg {

namespace {
constexpr int kCaption = 15;
constexpr int kHelpKeyword = 98;
} // namespace

TVoucherEntryDialog::TVoucherEntryDialog(plat::Hwnd owner, plat::Hinstance module, YearData& year)
    : TVoucherDialog(owner, module, year, kCaption, kHelpKeyword)
{
}

void TVoucherEntryDialog::setupWindow()
{
    TVoucherDialog::setupWindow();
    setItemText(kDateField, todayText(IntlDateChar()));
    setItemText(kVatField, fieldText(programSettings().vatDefault));
    setItemText(kNumberField, VoucherForm::nextNumber(year()));
    sendItemMessage(kAccountList, plat::LB_SETCURSEL, 0);
}

void TVoucherEntryDialog::ok()
{
    const VoucherVerdict verdict = storeVoucherFromDialog(*this, module(), nullptr);
    if (verdict.closeDialog)
        closeWindow(plat::IDCANCEL);
}

} // namespace ldg
