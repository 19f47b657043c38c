// TCancelVoucherDialog: the two extra answers go to the ordinary OK and Cancel.
#include "vouchers/ui/CancelVoucherDialog.h"

#include "platform/qt/ControlMessages.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

TCancelVoucherDialog::TCancelVoucherDialog(plat::TWindow* parent) : TDialog(parent, dlg::CancelVoucher)
{
    bindCommand(plat::IDYES, [this](unsigned) { ok(); });
    bindCommand(plat::IDNO, [this](unsigned) { cancel(); });
}

} // namespace ldg
