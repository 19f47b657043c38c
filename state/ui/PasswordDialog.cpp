// Dialog 6 against the password of the program's settings record.
#include "state/ui/PasswordDialog.h"

#include "platform/qt/ControlMessages.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/Password.h"
#include "state/core/ProgramSettings.h"

#include <string>

namespace ldg {
namespace {

constexpr int kReadLength = 31;

} // namespace

TPasswordDialog::TPasswordDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, dlg::Password, module)
{
}

void TPasswordDialog::setupWindow()
{
    sendItemMessage(ctl::password::Password, plat::EM_LIMITTEXT, kReadLength);
}

void TPasswordDialog::ok()
{
    std::string typed = itemText(ctl::password::Password);
    // Keeps the compared text within the limit set on the entry field, whatever length itemText
    // returns.
    if (typed.size() > kReadLength)
        typed.resize(kReadLength);
    // SettingsForm stores a password in capitals, so the typed text is raised the same way before
    // comparing. A mismatch closes the dialog at once, without a second try.
    closeWindow(passwordMatches(programSettings(), toCapitals(typed)) ? plat::IDOK : plat::IDCANCEL);
}

bool checkPassword(plat::Hwnd frame, plat::Hinstance instance)
{
    // Reads the record in memory, so the settings must be loaded before this call.
    if (!passwordIsSet(programSettings()))
        return true;
    TPasswordDialog dialog(frame, instance);
    return dialog.execute() == plat::IDOK;
}

} // namespace ldg
