// Dialog 16: the balance (a decimal number), the currency beside it, help.
#include "vouchers/ui/OpeningBalanceDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "resources/ldg/LdgIds.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/YearData.h"


namespace ldg {

using namespace plat;

TOpeningBalanceDialog::TOpeningBalanceDialog(plat::TWindow* parent, YearData& year)
    : TDialog(parent, dlg::OpeningBalance), m_year(year)
{
    // Help is bound as a command of its own, so asking for it neither stores the balance nor
    // closes the dialog.
    bindCommand(IDHELP, [this](unsigned) { showHelp(); });
}

void TOpeningBalanceDialog::setupWindow()
{
    setItemText(ctl::openingBalance::Balance, openingBalanceText(m_year, IntlDecimalChar()));
    setItemText(ctl::openingBalance::Currency, IntlCurrency());
    // The filter gets the same decimal character that formats the text above and that ok() hands
    // to the parser; the three must agree.
    AttachDecimalFilter(item(ctl::openingBalance::Balance), programInstance(), IntlDecimalChar());
}

void TOpeningBalanceDialog::ok()
{
    const int message = setOpeningBalance(m_year, itemText(ctl::openingBalance::Balance), IntlDecimalChar());
    if (message != 0)
        errorBox(hWindow, programInstance(), message, "Ledgora");
    // Only this case returns early, with the focus back on the number. A balance refused as
    // negative falls through and closes with IDCANCEL, while a stored or unchanged value closes
    // with IDOK.
    if (message == str::InvalidValue) {
        setDialogFocus(hWindow, item(ctl::openingBalance::Balance));
        return;
    }
    closeWindow(message == 0 ? IDOK : IDCANCEL);
}

void TOpeningBalanceDialog::showHelp()
{
    showHelpKeyword(hWindow, programInstance(), str::HelpOpeningBalance);
}

} // namespace ldg
