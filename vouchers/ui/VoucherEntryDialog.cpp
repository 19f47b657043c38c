// The entry dialog's set-up and its OK loop.
#include "vouchers/ui/VoucherEntryDialog.h"

#include "app/core/DateText.h"
#include "app/core/FixedField.h"
#include "app/core/ProgramSettings.h"
#include "platform/qt/ControlMessages.h"
#include "view/core/IntlSettings.h"
#include "year/core/YearData.h"

namespace ldg {

namespace {
constexpr int kCaption = 15;
constexpr int kHelpKeyword = 98;
} // namespace

TVoucherEntryDialog::TVoucherEntryDialog(plat::Hwnd owner, plat::Hinstance module)
    : TVoucherDialog(owner, module, kCaption, kHelpKeyword)
{
}

void TVoucherEntryDialog::setupWindow()
{
    TVoucherDialog::setupWindow();
    setItemText(kDateField, todayText(IntlDateChar()));
    setItemText(kVatField, fieldText(programSettings().vatDefault));
    setItemText(kNumberField, VoucherForm::nextNumber(yearData()));
    sendItemMessage(kAccountList, plat::LB_SETCURSEL, 0);
}

void TVoucherEntryDialog::ok()
{
    const VoucherVerdict verdict = storeVoucherFromDialog(*this, module(), nullptr);
    if (verdict.closeDialog)
        closeWindow(plat::IDCANCEL);
}

} // namespace ldg
