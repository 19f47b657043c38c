// Dialog 30: today's date, the default VAT rate, the accounts with the first
// selected; OK runs the checks of OpenItemCapture.
#include "openitems/ui/OpenItemCaptureDialog.h"

#include "common/core/DateText.h"
#include "common/core/FixedField.h"
#include "common/core/IntlSettings.h"
#include "common/ui/AccountListBox.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "openitems/core/OpenItemCapture.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"

namespace ldg {

namespace id = ctl::openItem;

TOpenItemCaptureDialog::TOpenItemCaptureDialog(plat::Hwnd owner, OpenItemData& data)
    : TDialog(owner, dlg::CaptureOpenItem), m_data(data)
{
    bindCommand(plat::IDHELP,
                [this](unsigned) { showHelpKeyword(hWindow, plat::programInstance(), str::HelpCaptureOpenItem); });
}

void TOpenItemCaptureDialog::setupWindow()
{
    // The list has to be filled before its first entry can be selected.
    LoadAccountList(item(id::Accounts), plat::programInstance());
    sendItemMessage(id::Accounts, plat::LB_SETCURSEL, 0);
    setItemText(id::Date, todayText(IntlDateChar()));
    setItemText(id::Vat, fieldText(programSettings().vatDefault));
    // The filters get the same decimal character that ok() later passes on for reading the
    // amounts.
    const char decimal = IntlDecimalChar();
    AttachDecimalFilter(item(id::Amount), plat::programInstance(), decimal);
    AttachDecimalFilter(item(id::Vat), plat::programInstance(), decimal);
    // The record keeps 40 characters of text.
    sendItemMessage(id::Text, plat::EM_LIMITTEXT, 40);
}

// Captures one item and leaves the dialog open, whether the entry was accepted or refused.
void TOpenItemCaptureDialog::ok()
{
    OpenItemEntryFields fields;
    fields.date = itemText(id::Date);
    fields.text = itemText(id::Text);
    fields.amount = itemText(id::Amount);
    fields.vat = itemText(id::Vat);
    fields.account = plat::listBoxSelection(item(id::Accounts));
    // captureOpenItem may change the date in the fields, so the typed text is kept for comparison.
    // The date control is rewritten only if they differ, and this happens before the verdict is
    // looked at, so a changed date shows even when the entry is refused.
    const std::string typedDate = fields.date;
    const OpenItemVerdict verdict = captureOpenItem(m_data, fields, IntlDecimalChar(), IntlDateChar());
    if (fields.date != typedDate)
        setItemText(id::Date, fields.date);
    // Message 0 means the item was captured. Otherwise the entries stay for correction, and the
    // focus moves only if the verdict names a control.
    if (verdict.messageId != 0) {
        errorBox(hWindow, plat::programInstance(), verdict.messageId, "Ledgora");
        if (verdict.focusControl != 0)
            plat::setDialogFocus(hWindow, item(verdict.focusControl));
        return;
    }
    // Date, VAT rate and account are kept, ready for a series of similar items.
    setItemText(id::Text, "");
    setItemText(id::Amount, "");
    plat::setDialogFocus(hWindow, item(id::Date));
}

} // namespace ldg
