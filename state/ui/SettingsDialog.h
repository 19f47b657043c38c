// The settings command: dialog 12 over the program's settings record, and
// the save of ldg.in with its wait cursor and write-error message.
#pragma once

#include "platform/qt/TDialog.h"
#include "state/core/SettingsForm.h"

namespace ldg {

class TSettingsDialog : public plat::TDialog {
public:
    TSettingsDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    // Takes the fields over; a refused check shows its message and keeps the
    // dialog open with the focus in the field to correct.
    void ok() override;

private:
    SettingsFields readFields() const;
    void showHelp();

    plat::Hinstance m_module;
};

// Command 7: runs the dialog, then repaints the window with the focus so
// that changed display options show at once.
void settingsCommand(plat::Hwnd frame, plat::Hinstance instance);

} // namespace ldg
