// The installation dialog.
#include "installer/ui/TInstallDialog.h"

#include "installer/core/Installation.h"
#include "installer/ui/InstallerMessage.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/System.h"
#include "platform/qt/Window.h"
#include "resources/installer/InstallerIds.h"

namespace ldg::inst {

TInstallDialog::TInstallDialog(plat::Hwnd owner) : TDialog(owner, dlg::Install)
{
    // Other notifications of the button arrive here too; only a click starts the installation.
    bindCommand(ctl::Start, [this](unsigned code) {
        if (code == plat::BN_CLICKED)
            start();
    });
}

void TInstallDialog::setupWindow()
{
    setItemText(ctl::Directory, defaultTargetDirectory());
    setItemText(ctl::Status, "");
}

void TInstallDialog::cancel()
{
    // Once copying runs, the installation ends by itself.
    if (!m_copying)
        TDialog::cancel();
}

void TInstallDialog::start()
{
    // copying() pumps messages while install() is still on the stack, so a second start could
    // arrive in the middle of the first. The flag turns it away.
    if (m_copying)
        return;
    plat::showWaitCursor();
    const std::string directory = targetDirectoryFromField(itemText(ctl::Directory));
    // Whenever drive A is not checked, the source is B.
    const char floppy = plat::isDlgButtonChecked(hWindow, ctl::DriveA) == plat::BST_CHECKED ? 'A' : 'B';
    // This call lasts for the whole installation and reports back to this object through
    // copyStarts and copying.
    const InstallResult result = install(directory, floppy, *this);
    // Reset for every result, so that cancel works again; for an invalid directory copyStarts was
    // never called and the flag was still false.
    m_copying = false;
    plat::showArrowCursor();
    switch (result) {
    // The dialog stays open. Because copyStarts has not run, Start and Cancel are still enabled
    // and the user can correct the directory and try again.
    case InstallResult::InvalidDirectory:
        showMessage(str::InvalidDirectory);
        return;
    case InstallResult::Done: {
        setItemText(ctl::Status, "");
        plat::TDialog installed(hWindow, dlg::Installed);
        installed.execute();
        closeWindow(plat::IDOK);
        return;
    }
    case InstallResult::NoMemory:
        showMessage(str::NoCopyMemory);
        break;
    case InstallResult::CopyError:
        showMessage(str::CopyFailed);
        break;
    }
    // Both copy failures end here after their message; only a finished installation closes with
    // IDOK.
    closeWindow(plat::IDCANCEL);
}

void TInstallDialog::copyStarts()
{
    // From here on cancel() and start() do nothing until install() has returned; disabling the two
    // buttons shows this to the user.
    m_copying = true;
    setItemText(ctl::Status, plat::loadString(plat::programInstance(), str::Installing).value_or(""));
    plat::enableWindow(item(ctl::Start), false);
    plat::enableWindow(item(plat::IDCANCEL), false);
}

void TInstallDialog::copying(const std::string& fileName)
{
    setItemText(ctl::Status, fileName);
    // The status line shows each name while the copy runs.
    plat::pumpMessages();
}

void TInstallDialog::showMessage(int stringId) const
{
    showInstallerMessage(hWindow, stringId);
}

} // namespace ldg::inst
