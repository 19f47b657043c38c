// A window class: the name windows are created by, with the window procedure
// and the attributes every window of the class shares. The registry holds
// the classes by name (case-insensitive, as class names compare).
#pragma once

#include "platform/qt/WinTypes.h"

#include <map>
#include <string>

namespace ldg::plat {

enum class CursorShape { Arrow, Wait, IBeam, Cross };

struct WindowClass {
    std::string name;
    WindowProc proc = nullptr;
    std::uint32_t style = 0;           // CS_* bits
    CursorShape cursor = CursorShape::Arrow;
    Hbrush background = nullptr;       // nullptr or the hollow brush: never erased
    int iconId = 0;                    // resource number of the icon, 0 = none
    int extraSlots = 0;                // per-window slots for getWindowLong(index >= 0)
    Hinstance instance = nullptr;      // the module that registered the class
};

class ClassRegistry {
public:
    static ClassRegistry& instance();

    bool add(const WindowClass& cls);        // false when the name is taken
    bool remove(const std::string& name);
    const WindowClass* find(const std::string& name) const;
    // Drops every class a module registered (before the module is unloaded).
    void removeOwnedBy(Hinstance module);

private:
    static std::string key(const std::string& name);
    std::map<std::string, WindowClass> m_classes;
};

// Registration as the program and the libraries call it.
bool registerClass(const WindowClass& cls);
bool unregisterClass(const std::string& name);

} // namespace ldg::plat
