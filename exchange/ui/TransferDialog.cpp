// Dialog 48: number (110), booking text (111), income (112), account (103)
// and VAT rate (114) of the voucher image.
#include "exchange/ui/TransferDialog.h"

#include "common/core/AmountText.h"
#include "common/core/FixedField.h"
#include "common/ui/FloatField.h"
#include "common/ui/FrameHost.h"
#include "exchange/core/InvoriaTransfer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/System.h"
#include "platform/qt/TWindow.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

// The image belongs to the caller and is held by reference, so it must outlive the dialog; take()
// writes the edited values straight into it.
TTransferDialog::TTransferDialog(FrameHost& host, Voucher& image)
    : TDialog(host.window().hWindow, dlg::InvoriaTransfer), m_host(host), m_image(image)
{
    // Yes and All do the same work here; only the result code tells the caller which was pressed.
    // No closes without touching the image.
    bindCommand(IDYES, [this](unsigned) { take(IDYES); });
    bindCommand(ctl::transfer::All, [this](unsigned) { take(ctl::transfer::All); });
    bindCommand(IDNO, [this](unsigned) { closeWindow(IDNO); });
    // No help is offered for this dialog.
    bindCommand(IDHELP, [](unsigned) { messageBeep(); });
}

void TTransferDialog::setupWindow()
{
    setItemText(ctl::transfer::Number, fieldText(m_image.voucherNumber));
    setItemText(ctl::transfer::Text, fieldText(m_image.bookingText));
    setItemText(ctl::transfer::Account, fieldText(m_image.account));
    setItemText(ctl::transfer::Income, formatAmount(m_image.income));
    setItemText(ctl::transfer::Vat, formatAmount(m_image.vatRate));
}

void TTransferDialog::take(int result)
{
    // The number is taken as typed, without alignment.
    storeField(m_image.voucherNumber, itemText(ctl::transfer::Number), 5);
    storeField(m_image.bookingText, itemText(ctl::transfer::Text), 40);
    storeField(m_image.account, itemText(ctl::transfer::Account), 47);
    // The amounts are read from the window's controls, so this has to happen before closeWindow.
    m_image.income = readFloatField(hWindow, ctl::transfer::Income);
    m_image.vatRate = readFloatField(hWindow, ctl::transfer::Vat);
    // isFull() is asked only after a refused voucher, so one that takes the last free place does
    // not set the flag, nor does a refusal for another reason. It is settled before the dialog
    // closes, ready for yearWasFull().
    m_yearFull = !addTransferredVoucher(m_host.year(), m_image) && m_host.year().vouchers().isFull();
    closeWindow(result);
}

} // namespace ldg
