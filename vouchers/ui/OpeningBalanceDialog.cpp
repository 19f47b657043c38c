// Dialog 16: field 5668 (decimal), static 16 (currency), help 998.
#include "vouchers/ui/OpeningBalanceDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/EntryFilters.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/YearData.h"


namespace ldg {

using namespace plat;

namespace {
constexpr int kBalanceField = 5668;
constexpr int kCurrencyText = 16;
constexpr int kHelpButton = 998;
constexpr int kHelpKeyword = 110;
} // namespace

TOpeningBalanceDialog::TOpeningBalanceDialog(plat::TWindow* parent, YearData& year)
    : TDialog(parent, 16), m_year(year)
{
    bindCommand(kHelpButton, [this](unsigned) { showHelp(); });
}

void TOpeningBalanceDialog::setupWindow()
{
    setItemText(kBalanceField, openingBalanceText(m_year, IntlDecimalChar()));
    setItemText(kCurrencyText, IntlCurrency());
    AttachDecimalFilter(item(kBalanceField), programInstance(), IntlDecimalChar());
}

void TOpeningBalanceDialog::ok()
{
    const int message = setOpeningBalance(m_year, itemText(kBalanceField), IntlDecimalChar());
    if (message != 0)
        errorBox(hWindow, programInstance(), message, "Ledgora");
    if (message == 5) {
        setDialogFocus(hWindow, item(kBalanceField));
        return;
    }
    closeWindow(message == 0 ? IDOK : IDCANCEL);
}

void TOpeningBalanceDialog::showHelp()
{
    showHelpKeyword(hWindow, programInstance(), kHelpKeyword);
}

} // namespace ldg
