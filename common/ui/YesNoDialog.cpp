// TYesNoDialog: the answers go through the dialog's ordinary close.
#include "common/ui/YesNoDialog.h"

#include "platform/qt/ControlMessages.h"

namespace ldg {

TYesNoDialog::TYesNoDialog(plat::Hwnd owner, int resourceId, plat::Hinstance module)
    : TDialog(owner, resourceId, module)
{
    bindAnswers();
}

TYesNoDialog::TYesNoDialog(plat::TWindow* parent, int resourceId, plat::Hinstance module)
    : TDialog(parent, resourceId, module)
{
    bindAnswers();
}

// Shared by both constructors, so the answers work with either kind of owner. The handlers capture
// this and must not outlive the dialog.
void TYesNoDialog::bindAnswers()
{
    // The command argument is ignored; the button's own id becomes the dialog's result.
    bindCommand(plat::IDYES, [this](unsigned) { closeWindow(plat::IDYES); });
    bindCommand(plat::IDNO, [this](unsigned) { closeWindow(plat::IDNO); });
}

} // namespace ldg
