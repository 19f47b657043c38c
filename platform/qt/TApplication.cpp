// Application run sequence.
#include "platform/qt/TApplication.h"

#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"

namespace ldg::plat {

namespace {
// Runs the program from building the main window to the exit status. The constructor registers the
// object as current and hooks idleAction into the message loop; run then goes through
// initMainWindow, initInstance and the loop, and a non-zero status skips the steps that remain.
TApplication* g_current = nullptr;
}

TApplication::TApplication(const std::string& appName) : name(appName)
{
    ensureApplication();
    g_current = this;
    MessageLoop::instance().setIdleHook([this] {
        idleAction();
        return false;
    });
}

TApplication::~TApplication()
{
    // The hook captured this object, so it is removed before the object goes; the accelerators are
    // dropped before their window is destroyed.
    MessageLoop::instance().setIdleHook({});
    MessageLoop::instance().setAccelerators(nullptr, 0);
    m_main.reset();
    if (g_current == this)
        g_current = nullptr;
}

TApplication* TApplication::current()
{
    return g_current;
}

void TApplication::initMainWindow()
{
    m_main = std::make_unique<TWindow>(nullptr, name);
}

void TApplication::initInstance()
{
    if (!m_main || !m_main->create()) {
        status = -4;
        return;
    }
    m_main->show(SW_SHOW);
    // A table set before the window existed was registered with window 0; this repeats it with the
    // real handle.
    setAccelerators(m_accel);
}

bool TApplication::canClose()
{
    return !m_main || m_main->canClose();
}

void TApplication::setAccelerators(Haccel table)
{
    m_accel = table;
    MessageLoop::instance().setAccelerators(table, m_main ? m_main->hWindow : 0);
}

int TApplication::run()
{
    initMainWindow();
    if (status == 0)
        initInstance();
    if (status == 0 && m_main && m_main->hWindow != 0) {
        const int code = MessageLoop::instance().run();
        // A status set while the loop ran takes precedence over the loop's own exit code.
        if (status == 0)
            status = code;
    }
    return status;
}

} // namespace ldg::plat
