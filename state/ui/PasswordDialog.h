// The start-up password: dialog 6 (field 2256) asked only when a password is
// set; the caller ends the program when the check fails.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class TPasswordDialog : public plat::TDialog {
public:
    TPasswordDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    // A match ends the dialog with OK, anything else with Cancel.
    void ok() override;
};

// True when no password is set (no dialog then) or the typed one matches in
// any letter case; false on a wrong password or Cancel.
bool checkPassword(plat::Hwnd frame, plat::Hinstance instance);

} // namespace ldg
