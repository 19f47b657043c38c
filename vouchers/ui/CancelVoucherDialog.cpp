// TCancelVoucherDialog: the two extra answers go to the ordinary OK and Cancel.
#include "vouchers/ui/CancelVoucherDialog.h"

#include "platform/qt/ControlMessages.h"

namespace ldg {

TCancelVoucherDialog::TCancelVoucherDialog(plat::TWindow* parent) : TDialog(parent, 9)
{
    bindCommand(plat::IDYES, [this](unsigned) { ok(); });
    bindCommand(plat::IDNO, [this](unsigned) { cancel(); });
}

} // namespace ldg
