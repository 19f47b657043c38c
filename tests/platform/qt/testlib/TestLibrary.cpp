// A library loaded by its DOS name in the loading tests: its initialisation
// registers a window class and a bitmap resource through the function table
// it is handed; it links nothing of the window layer.
#include "platform/qt/PlatformApi.h"

namespace {

const ldg::plat::PlatformApi* g_api = nullptr;
int g_creates = 0;

ldg::plat::MsgResult testButtonProc(ldg::plat::Hwnd h, ldg::plat::MsgId m, ldg::plat::WParam w,
                                    ldg::plat::LParam l)
{
    using namespace ldg::plat;
    switch (m) {
    case WM_CREATE:
        ++g_creates;
        return 0;
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = g_api->beginPaint(h, ps);
        g_api->patBlt(dc, 0, 0, 10, 10, BLACKNESS);
        g_api->endPaint(h, ps);
        return 0;
    }
    case WM_LBUTTONUP:
        g_api->sendMessage(g_api->getParent(h), WM_COMMAND, static_cast<WParam>(g_api->getDlgCtrlId(h)),
                           makeLong(h, BN_CLICKED));
        return 0;
    case WM_USER:
        return g_creates;
    default:
        return g_api->defWindowProc(h, m, w, l);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int ldgLibraryInit(const ldg::plat::PlatformApi* api,
                                                                     ldg::plat::Hinstance self)
{
    if (api == nullptr || api->version != ldg::plat::kPlatformApiVersion)
        return 0;
    g_api = api;
    ldg::plat::WindowClass cls;
    cls.name = "LDGTestBtn";
    cls.proc = &testButtonProc;
    cls.style = ldg::plat::CS_GLOBALCLASS | ldg::plat::CS_DBLCLKS;
    cls.extraSlots = 5;
    api->registerClass(cls);
    const std::uint8_t checker[4] = {0, 15, 15, 0};
    api->addBitmap16(self, 100, nullptr, 2, 2, checker);
    api->addBitmap16(self, 0, "LEFT", 2, 2, checker);
    return 1;
}
