/*
 * Lets the user pick an evaluation period and keeps it in two forms, as a range of months and as
 * the text shown in the list. Both are set together in ok(), so the getters describe the choice
 * only after the dialog has ended with OK.
 */
#include "printing/ui/IncomeExpensePeriodDialog.h"

#include "common/ui/PeriodList.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "resources/ldg/LdgIds.h"

#include <vector>

namespace ldg {

TIncomeExpensePeriodDialog::TIncomeExpensePeriodDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, dlg::IncomeExpensePeriod, module), m_module(module)
{
}

void TIncomeExpensePeriodDialog::setupWindow()
{
    fillPeriodList(item(ctl::incomeExpensePeriod::Periods), m_module);
}

void TIncomeExpensePeriodDialog::ok()
{
    const auto index = sendItemMessage(ctl::incomeExpensePeriod::Periods, plat::CB_GETCURSEL);
    // With nothing selected the index is -1; the dialog then stays open.
    if (index < 0 || index >= kPeriodCount)
        return;
    // CB_GETLBTEXT is given no buffer size, so a period text may have at most 63 characters plus
    // its closing zero.
    std::vector<char> text(64, '\0');
    sendItemMessage(ctl::incomeExpensePeriod::Periods, plat::CB_GETLBTEXT, static_cast<plat::WParam>(index),
                    reinterpret_cast<plat::LParam>(text.data()));
    m_text = text.data();
    m_period = periodMonths(static_cast<int>(index));
    closeWindow(plat::IDOK);
}

} // namespace ldg
