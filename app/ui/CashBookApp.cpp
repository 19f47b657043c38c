// TCashBookApp: start-up order, idle action and close check of LDG.
#include "app/ui/CashBookApp.h"

#include "app/core/CloseCheck.h"
#include "app/ui/CashBookFrame.h"
#include "app/ui/FrameCloseHost.h"
#include "common/core/Status.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FontTable.h"
#include "common/ui/MonthNames.h"
#include "exchange/core/InvoriaTransfer.h"
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/DataPath.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

namespace ldg {

TCashBookApp::TCashBookApp() : TApplication("Ledgora") {}

TCashBookApp::~TCashBookApp()
{
    // The frame goes before the menus it shows.
    setMainWindow(nullptr);
    // Deleting a null pointer does nothing, so this also works when the start ended before the
    // tables were loaded. The menus are tested for null instead.
    delete m_accelerators;
    delete m_openItemsAccelerators;
    if (m_openItemsMenu != nullptr)
        plat::destroyMenu(m_openItemsMenu);
    if (m_mainMenu != nullptr)
        plat::destroyMenu(m_mainMenu);
}

// The cast relies on initMainWindow being the place that sets the main window, always to a
// TCashBookFrame. A null main window stays null.
TCashBookFrame* TCashBookApp::frame() const
{
    return static_cast<TCashBookFrame*>(mainWindow());
}

// Prepares everything the frame needs but creates no window yet; initInstance does that and
// depends on the frame set here.
void TCashBookApp::initMainWindow()
{
    const plat::Hinstance instance = plat::programInstance();
    showWaitCursor();
    enumerateFonts(0, instance, false, screenFontTable(), kScreenFontCapacity);
    showArrowCursor();
    // The frame takes over both fonts and deletes them in its destructor.
    plat::Hfont clockFont = createFont("Helv", 3, 400);
    plat::Hfont statusFont = createFont("Helv", 3, 600);

    std::string directory = dataDirectory();
    m_settingsPath = directory + "\\ldg.in";
    m_openItemsPath = directory + "\\ldg.op";
    m_helpPath = directory + "\\ldg.hlp";

    m_mainMenu = plat::loadMenu(instance, menu::Main);
    auto frame = std::make_unique<TCashBookFrame>("Ledgora", m_mainMenu, clockFont, statusFont, m_helpPath);
    frame->setOpenItemsPath(m_openItemsPath);
    setMainWindow(std::move(frame));
    // Starts the idle interval now, so the first idle action comes a full interval after the
    // start.
    m_lastIdle = plat::tickCount();

    // Neither a repaired nor a missing settings file stops the start; the user is told and the
    // program goes on.
    const int settingsStatus = loadSettings(programSettings(), printOptions(), m_settingsPath);
    if (settingsStatus == kStatusSettingsRepaired)
        errorBox(0, instance, str::SettingsRepaired, "Ledgora");
    else if (settingsStatus != kStatusOk)
        errorBox(0, instance, str::SettingsFileMissing, "Ledgora");

    loadMonthNames(instance);
}

void TCashBookApp::initInstance()
{
    TCashBookFrame* main = frame();
    // Creating the window also runs the frame's setupWindow, with the About dialog and the
    // password question, so the answer is known on return.
    if (main == nullptr || !main->create()) {
        status = -4;
        return;
    }
    // The window exists by now and has not been shown by this method, so it is destroyed again
    // before the negative status is set.
    if (!main->passwordAccepted()) {
        plat::destroyWindow(main->hWindow);
        status = -1;
        return;
    }
    main->show(plat::SW_SHOW);
    m_accelerators = plat::loadAccelerators(plat::programInstance(), menu::Main);
    // The window is already visible here and is taken down again, since the program does not run
    // without its main accelerators.
    if (m_accelerators == nullptr) {
        status = -5;
        plat::destroyWindow(main->hWindow);
        return;
    }
    setAccelerators(m_accelerators);
    // The second menu and its keys are only loaded here; the frame's useOpenItemsMenu switches to
    // them later.
    m_openItemsMenu = plat::loadMenu(plat::programInstance(), menu::OpenItems);
    m_openItemsAccelerators = plat::loadAccelerators(plat::programInstance(), menu::OpenItems);
}

void TCashBookApp::idleAction()
{
    const std::uint32_t now = plat::tickCount();
    // The unsigned difference stays right when the tick counter wraps. With m_lastIdle at
    // 4294907296 and now at 500 it is 60500, so the action runs.
    if (now - m_lastIdle < kIdleInterval)
        return;
    // Set before the window is checked, so the next try waits a full interval even if there is
    // nothing to refresh.
    m_lastIdle = now;
    TCashBookFrame* main = frame();
    if (main == nullptr || main->hWindow == 0)
        return;
    main->refreshClock();
    // Only ever enabled here, and only over an open year that could take
    // the vouchers; closing a year grays it again.
    if (main->year().isOpen() && invoriaInterfaceFileExists())
        plat::enableMenuItem(main->frameMenu(), cmd::InvoriaTransfer, plat::MF_ENABLED);
}

bool TCashBookApp::canClose()
{
    TCashBookFrame* main = frame();
    if (main == nullptr)
        return true;
    // The check talks to the user through this host, which works on the frame and lives only for
    // this call. Without a frame there is nothing to save and closing is allowed.
    FrameCloseHost host(*main);
    return runCloseCheck(host, main->year(), main->openItems()) == 1;
}

} // namespace ldg
