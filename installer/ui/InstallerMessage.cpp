// Message boxes of the installer.
#include "installer/ui/InstallerMessage.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"

namespace ldg::inst {

// Task-modal blocks the program's other top-level windows even when owner is 0, as in
// runInstaller, which reports the absent library before it has made a dialog.
void showInstallerMessage(plat::Hwnd owner, int stringId)
{
    if (auto text = plat::loadString(plat::programInstance(), stringId))
        plat::messageBox(owner, *text, "Ledgora - Installation",
                         plat::MB_OK | plat::MB_ICONSTOP | plat::MB_TASKMODAL);
}

} // namespace ldg::inst
