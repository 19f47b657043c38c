// Dialog 29: today's date and the open amount; OK records the payment and
// asks the two questions.
#include "openitems/ui/PaymentDialog.h"

#include "common/core/DateText.h"
#include "common/core/IntlSettings.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/HelpKeyword.h"
#include "common/ui/YesNoDialog.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemPayment.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

namespace id = ctl::openItem;

TPaymentDialog::TPaymentDialog(FrameHost& host, int position)
    : TDialog(host.window().hWindow, dlg::Payment), m_host(host), m_position(position)
{
    bindCommand(plat::IDHELP, [this](unsigned) { showHelpKeyword(hWindow, plat::programInstance(), str::HelpPayment); });
}

void TPaymentDialog::setupWindow()
{
    const char decimal = IntlDecimalChar();
    setItemText(id::Date, todayText(IntlDateChar()));
    AttachDecimalFilter(item(id::Amount), plat::programInstance(), decimal);
    // When the row has no record the amount stays empty; ok() meets the same case and closes the
    // dialog.
    if (const OpenItemNode* node = m_host.openItems().items().openItemAt(m_position))
        setItemText(id::Amount, proposedPayment(node->item, decimal));
}

void TPaymentDialog::ok()
{
    OpenItemData& data = m_host.openItems();
    OpenItemNode* itemNode = data.items().openItemAt(m_position);
    // Payments are taken only on a record with an amount above zero. The negated comparison also
    // turns away a value that is not a number, which "<= 0" would let through.
    if (itemNode == nullptr || !(float(itemNode->item.amount) > 0.0f)) {
        closeWindow(plat::IDCANCEL);
        return;
    }
    std::string date = itemText(id::Date);
    // recordPayment takes the date by reference and may rewrite it; the copy shows whether it did.
    // The field is updated even when the payment is refused, so the user sees the date the verdict
    // is about.
    const std::string typedDate = date;
    const OpenItemVerdict verdict =
        recordPayment(data, *itemNode, date, itemText(id::Amount), IntlDecimalChar(), IntlDateChar());
    if (date != typedDate)
        setItemText(id::Date, date);
    // Message 0 means the payment is recorded. Otherwise the dialog stays open, with the focus on
    // the field at fault if the verdict names one.
    if (verdict.messageId != 0) {
        errorBox(hWindow, plat::programInstance(), verdict.messageId, "Ledgora");
        if (verdict.focusControl != 0)
            plat::setDialogFocus(hWindow, item(verdict.focusControl));
        return;
    }

    // The payment is already in the list at this point: No merely skips the booking into the year.
    TYesNoDialog book(hWindow, dlg::BookPaymentIntoYear);
    if (book.execute() == plat::IDYES) {
        const int message = bookPaymentIntoYear(m_host.year(), itemNode->item, verdict.stored->item);
        // A failed booking ends the dialog as cancelled and skips the question about removal;
        // nothing here takes the recorded payment back.
        if (message != 0) {
            errorBox(hWindow, plat::programInstance(), message, "Ledgora");
            closeWindow(plat::IDCANCEL);
            return;
        }
    }
    // Removal has to come last, because the booking above still reads the item and its stored
    // payment. After removeOpenItemGroup neither itemNode nor verdict.stored may be used.
    if (isPaidInFull(itemNode->item)) {
        TYesNoDialog remove(hWindow, dlg::RemovePaidOpenItem);
        if (remove.execute() == plat::IDYES)
            removeOpenItemGroup(data.items(), itemNode->item.itemNumber);
    }
    closeWindow(plat::IDOK);
}

} // namespace ldg
