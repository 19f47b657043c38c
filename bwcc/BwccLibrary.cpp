// The library's initialisation: its brush and pictures, then its classes;
// at exit the drawing objects go again.
#include "bwcc/BwccClasses.h"
#include "bwcc/BwccDraw.h"
#include "bwcc/BwccPictures.h"

namespace {

// Checks the host's function table, then creates the drawing objects and registers five window
// classes. The order in ldgLibraryInit matters: setApi comes before whatever goes through the
// table, and the brush exists before addClass stores it as each class's background. A return of 0
// comes before the brush, pictures or classes are made.
void addClass(const char* name, ldg::plat::WindowProc proc, std::uint32_t style, int slotCount)
{
    using namespace ldg;
    plat::WindowClass cls;
    cls.name = name;
    cls.proc = proc;
    cls.style = plat::CS_GLOBALCLASS | style;
    cls.background = bwcc::greyBrush();
    cls.extraSlots = slotCount;
    cls.instance = bwcc::self();
    bwcc::api().registerClass(cls);
}

} // namespace

extern "C" int ldgLibraryInit(const ldg::plat::PlatformApi* api, ldg::plat::Hinstance self);
extern "C" void ldgLibraryExit();

extern "C" int ldgLibraryInit(const ldg::plat::PlatformApi* api, ldg::plat::Hinstance self)
{
    using namespace ldg;
    // Tested left to right: a null table is never read, and classProc is looked at only once the
    // version matches.
    if (api == nullptr || api->version != plat::kPlatformApiVersion || api->classProc == nullptr)
        return 0;
    bwcc::setApi(api, self);
    if (api->classProc("BUTTON") == nullptr)
        return 0;
    bwcc::makeBrushes();
    bwcc::makePictures();
    addClass("bordlg", &bwcc::borDialogProc, 0, 0);
    addClass("BorBtn", &bwcc::borButtonProc, plat::CS_DBLCLKS, 0);
    // The one slot holds the font handle that borShadeProc keeps at index 0.
    addClass("BorShade", &bwcc::borShadeProc, 0, 1);
    addClass("BorCheck", &bwcc::borCheckProc, plat::CS_DBLCLKS, 0);
    addClass("BorRadio", &bwcc::borCheckProc, plat::CS_DBLCLKS, 0);
    return 1;
}

extern "C" void ldgLibraryExit()
{
    ldg::bwcc::deletePictures();
    ldg::bwcc::deleteBrushes();
}
