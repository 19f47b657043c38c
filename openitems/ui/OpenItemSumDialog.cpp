/*
 * Shows the sum of the open-item list: setupWindow computes it once as the dialog opens and writes
 * it as currency text. The list is held by reference and must outlive the dialog.
 */
#include "openitems/ui/OpenItemSumDialog.h"

#include "common/core/IntlSettings.h"
#include "common/ui/Cursor.h"
#include "openitems/core/OpenItemSum.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

TOpenItemSumDialog::TOpenItemSumDialog(plat::Hwnd owner, const OpenItemList& items)
    : TDialog(owner, dlg::OpenItemsSum), m_items(items)
{
}

void TOpenItemSumDialog::setupWindow()
{
    showWaitCursor();
    const float total = openItemsTotal(m_items);
    setItemText(ctl::openItemsSum::Total, openItemsTotalText(IntlCurrency(), total, IntlDecimalChar()));
    showArrowCursor();
}

} // namespace ldg
