// The application object: builds the main window, sets the instance up
// (creates and shows the main window), runs the message loop with the idle
// action and the accelerators, and asks the close check before the main
// window goes. One per process.
#pragma once

#include "platform/qt/TWindow.h"

#include <memory>
#include <string>

namespace ldg::plat {

class TApplication {
public:
    explicit TApplication(const std::string& name);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* current();

    virtual void initMainWindow();
    virtual void initInstance();
    // Called whenever no message waits.
    virtual void idleAction() {}
    virtual bool canClose();
    // initMainWindow, initInstance, then the loop until the main window is
    // gone; returns the status.
    int run();

    TWindow* mainWindow() const { return m_main.get(); }
    void setMainWindow(std::unique_ptr<TWindow> window) { m_main = std::move(window); }
    // The accelerators go to the main window; swappable at any time.
    void setAccelerators(Haccel table);
    Haccel accelerators() const { return m_accel; }

    std::string name;
    int status = 0;

private:
    std::unique_ptr<TWindow> m_main;
    Haccel m_accel = nullptr;
};

} // namespace ldg::plat
