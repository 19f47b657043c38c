// The installer's start and end.
#include "installer/ui/InstallerProgram.h"

#include "installer/ui/InstallerMessage.h"
#include "installer/ui/TInstallDialog.h"
#include "platform/dos/DosMachine.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"
#include "resources/installer/InstallerIds.h"

namespace ldg::inst {

int runInstaller(std::string_view resourceScript)
{
    dos::DosMachine& pc = dos::DosMachine::instance();
    pc.ensureFirstStart();
    plat::ensureApplication();
    // This must come before the first message or dialog, since both take their resources from the
    // program instance.
    plat::registerResourceScript(plat::programInstance(), resourceScript);
    // BWCC.DLL is then also searched for in the host directory that stands for the Windows
    // directory; without such a path the step is skipped.
    if (auto windows = pc.hostPath(dos::DosMachine::windowsDirectory()))
        plat::LibraryLoader::instance().addSearchDir(*windows);

    plat::Hinstance bwcc = plat::loadLibrary("BWCC.DLL");
    if (bwcc == nullptr) {
        showInstallerMessage(0, str::BwccMissing);
        return 255;
    }
    {
        // The inner block destroys the dialog before the library is freed.
        TInstallDialog dialog;
        dialog.execute();
    }
    plat::freeLibrary(bwcc);
    // The result of execute is not looked at, so a cancelled or failed installation also ends with
    // 0.
    return 0;
}

} // namespace ldg::inst
