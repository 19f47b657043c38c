// TInstallDialog: dialog 1, the installer's main window. It offers the
// target directory and the floppy drive; Start (8) runs the installation,
// reports it in the status line and ends with the closing dialog or the
// message of the failure. Cancel (2) ends without a change.
#pragma once

#include "installer/core/InstallObserver.h"
#include "platform/qt/TDialog.h"

#include <string>

namespace ldg::inst {

class TInstallDialog : public plat::TDialog, private InstallObserver {
public:
    explicit TInstallDialog(plat::Hwnd owner = 0);

    void setupWindow() override;
    void cancel() override;

private:
    void start();
    void copyStarts() override;
    void copying(const std::string& fileName) override;
    void showMessage(int stringId) const;

    bool m_copying = false;
};

} // namespace ldg::inst
