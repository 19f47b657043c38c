// TCashBookApp: the application object of LDG. Builds the main frame with
// the fonts, data paths, settings and month names it needs, sets up the
// accelerators and the open-items menu, refreshes the clock when idle and
// asks the close check before the program ends.
#pragma once

#include "platform/qt/TApplication.h"

#include <array>
#include <memory>
#include <string>

namespace ldg {

class TCashBookFrame;

class TCashBookApp : public plat::TApplication {
public:
    TCashBookApp();
    ~TCashBookApp() override;

    void initMainWindow() override;
    void initInstance() override;
    void idleAction() override;
    bool canClose() override;

    TCashBookFrame* frame() const;
    // The data file paths built once at start from "PATH".
    const std::string& settingsPath() const { return m_settingsPath; }
    const std::string& openItemsPath() const { return m_openItemsPath; }
    const std::string& helpPath() const { return m_helpPath; }
    plat::Hmenu mainMenu() const { return m_mainMenu; }
    plat::Hmenu openItemsMenu() const { return m_openItemsMenu; }
    // Accelerator tables 1 and 2.
    plat::Haccel mainAccelerators() const { return m_accelerators; }
    plat::Haccel openItemsAccelerators() const { return m_openItemsAccelerators; }
    // Tests run the idle action as if a minute had passed.
    void forceIdleAction() { m_lastIdle -= kIdleInterval; idleAction(); }

    static constexpr std::uint32_t kIdleInterval = 60000;

private:
    plat::Hmenu m_mainMenu = nullptr;
    plat::Hmenu m_openItemsMenu = nullptr;
    plat::Haccel m_accelerators = nullptr;
    plat::Haccel m_openItemsAccelerators = nullptr;
    std::string m_settingsPath;
    std::string m_openItemsPath;
    std::string m_helpPath;
    std::uint32_t m_lastIdle = 0;
};


} // namespace ldg
