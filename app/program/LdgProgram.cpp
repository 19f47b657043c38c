// LdgProgram: the start-up and end of LDG around TCashBookApp.
#include "app/program/LdgProgram.h"

#include "app/ui/CashBookApp.h"
#include "platform/dos/DosMachine.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"

namespace ldg {

int runLdg(std::string_view resourceScript)
{
    dos::DosMachine& pc = dos::DosMachine::instance();
    pc.ensureFirstStart();
    plat::registerResourceScript(plat::programInstance(), resourceScript);
    // Libraries not beside the program are looked for in the Windows directory.
    if (auto windows = pc.hostPath(dos::DosMachine::windowsDirectory()))
        plat::LibraryLoader::instance().addSearchDir(*windows);

    auto app = std::make_unique<TCashBookApp>();
    plat::Hinstance bwcc = plat::loadLibrary("BWCC.DLL");
    if (bwcc == nullptr)
        return 255;
    plat::Hinstance buttons = plat::loadLibrary("LDGBTN.DLL");
    if (buttons == nullptr) {
        plat::freeLibrary(bwcc);
        return 255;
    }
    const int status = app->run();
    app.reset();
    plat::freeLibrary(buttons);
    plat::freeLibrary(bwcc);
    return status;
}

} // namespace ldg
