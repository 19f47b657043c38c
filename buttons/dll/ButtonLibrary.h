// ButtonLibrary: what the loaded library remembers from its initialisation:
// the platform's function table and its own module (instance), which carries
// the picture resources.
#pragma once

#include "platform/qt/PlatformApi.h"

namespace ldg::btn {

class ButtonLibrary {
public:
    static ButtonLibrary& instance();

    // Remembers the table and the module, adds the pictures to the module and
    // registers the class "LDGBtn". Always succeeds, as the library's loading
    // must not fail over the class.
    int initialise(const plat::PlatformApi* api, plat::Hinstance self);

    const plat::PlatformApi& api() const { return *m_api; }
    plat::Hinstance self() const { return m_self; }

private:
    const plat::PlatformApi* m_api = nullptr;
    plat::Hinstance m_self = nullptr;
};

} // namespace ldg::btn
