// Registration of the standard control classes and the plain dialog class;
// the dialog keyboard is hooked into the message loop at the same time.
#include "platform/qt/StandardControls.h"

#include "platform/qt/Dialog.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/WindowClass.h"

namespace ldg::plat {

void registerStandardControls()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    struct Entry {
        const char* name;
        WindowProc proc;
        std::uint32_t style;
        CursorShape cursor;
    };
    const Entry entries[] = {
        {"STATIC", &staticControlProc, 0, CursorShape::Arrow},
        {"EDIT", &editControlProc, 0, CursorShape::IBeam},
        {"BUTTON", &buttonControlProc, CS_DBLCLKS, CursorShape::Arrow},
        {"LISTBOX", &listBoxControlProc, CS_DBLCLKS, CursorShape::Arrow},
        {"COMBOBOX", &comboBoxControlProc, 0, CursorShape::Arrow},
        {kDialogClassName, &defDlgProc, 0, CursorShape::Arrow},
    };
    for (const Entry& e : entries) {
        WindowClass cls;
        cls.name = e.name;
        cls.proc = e.proc;
        cls.style = e.style | CS_GLOBALCLASS;
        cls.cursor = e.cursor;
        cls.background = getStockObject(WHITE_BRUSH);
        // The system's own classes: a library whose initialisation happens
        // to register them first must not take them along when it is freed.
        ClassRegistry::instance().add(cls);
    }
    MessageLoop::instance().setKeyFilter(&isDialogMessage);
}

WindowProc classProc(const std::string& className)
{
    registerStandardControls();
    const WindowClass* cls = ClassRegistry::instance().find(className);
    return cls == nullptr ? nullptr : cls->proc;
}

} // namespace ldg::plat
