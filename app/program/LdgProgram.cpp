// LdgProgram: the start-up and end of LDG around TCashBookApp.
#include "app/program/LdgProgram.h"

#include "app/program/PrinterSetupDialog.h"
#include "app/ui/CashBookApp.h"
#include "platform/dos/DosMachine.h"
#include "platform/print/PrinterSetup.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"

namespace ldg {

namespace {

// The emulated PC at its first start, the program's resources and where
// its libraries are looked for.
void prepareMachine(std::string_view resourceScript)
{
    dos::DosMachine& pc = dos::DosMachine::instance();
    // The desktop's default printer, when it has one, serves from the start.
    if (pc.ensureFirstStart())
        print::adoptServiceDefaultPrinter();
    plat::registerResourceScript(plat::programInstance(), resourceScript);
    // Libraries not beside the program are looked for in the Windows directory.
    if (auto windows = pc.hostPath(dos::DosMachine::windowsDirectory()))
        plat::LibraryLoader::instance().addSearchDir(*windows);
}

} // namespace

int runPrinterSetup(std::string_view resourceScript)
{
    prepareMachine(resourceScript);
    plat::ensureApplication();
    plat::Hinstance bwcc = plat::loadLibrary("BWCC.DLL");
    if (bwcc == nullptr)
        return 255;
    int result = 0;
    {
        TPrinterSetupDialog dialog(0, plat::programInstance());
        result = dialog.execute();
    }
    plat::freeLibrary(bwcc);
    return result == plat::IDOK ? 0 : 1;
}

int runLdg(std::string_view resourceScript)
{
    prepareMachine(resourceScript);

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
