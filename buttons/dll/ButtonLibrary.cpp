// ButtonLibrary: the library's initialisation and its entry point.
#include "buttons/dll/ButtonLibrary.h"

#include "buttons/core/PictureResource.h"
#include "buttons/dll/ButtonWindowProc.h"

namespace ldg::btn {

namespace {

// Slots of a button window: the state word and the two picture handles.
constexpr int kButtonWindowSlots = 3;

} // namespace

ButtonLibrary& ButtonLibrary::instance() {
    static ButtonLibrary library;
    return library;
}

int ButtonLibrary::initialise(const plat::PlatformApi* api, plat::Hinstance self) {
    m_api = api;
    m_self = self;
    for (const int id : pictureResourceIds()) {
        const auto picture = pictureResource(id);
        api->addBitmap16(self, id, nullptr, picture->width, picture->height, picture->pixels);
    }
    plat::WindowClass cls;
    cls.name = "LDGBtn";
    cls.proc = &BBTNPROC;
    cls.style = plat::CS_GLOBALCLASS | plat::CS_DBLCLKS | plat::CS_HREDRAW | plat::CS_VREDRAW;
    cls.cursor = plat::CursorShape::Arrow;
    cls.background = nullptr;
    cls.iconId = 0;
    cls.extraSlots = kButtonWindowSlots;
    cls.instance = self;
    api->registerClass(cls); // a class already taken still leaves the library usable
    return 1;
}

} // namespace ldg::btn

extern "C" int ldgLibraryInit(const ldg::plat::PlatformApi* api, ldg::plat::Hinstance self) {
    return ldg::btn::ButtonLibrary::instance().initialise(api, self);
}
