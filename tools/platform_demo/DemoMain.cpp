// Demo program of the window layer: an MDI frame with two children, menus
// and accelerators (Insert: new child, Ctrl+Q: exit). "--screenshot FILE"
// saves the frame as PNG and ends; "--save-on-exit FILE" saves it at exit.
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Menu.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/testing/TestSupport.h"
#include "tools/platform_demo/DemoFrame.h"

#include <cstring>
#include <string>

namespace {

using namespace ldg::plat;

// Startup runs in two steps: initMainWindow installs the frame, initInstance then opens the
// children in it. The menu handle is borrowed from main, which keeps the owning pointer.
class DemoApp : public TApplication {
public:
    DemoApp(Hmenu menu, std::string saveOnExit)
        : TApplication("Ledgora Demo"), m_menu(menu), m_saveOnExit(std::move(saveOnExit))
    {
    }
    void initMainWindow() override
    {
        auto frame = std::make_unique<demo::DemoFrame>(m_menu);
        frame->saveOnExit(m_saveOnExit);
        setMainWindow(std::move(frame));
    }
    void initInstance() override
    {
        // The base step runs first, then the children are opened, and tiling comes last so that it
        // finds both of them. The cast holds because initMainWindow installs a DemoFrame.
        TApplication::initInstance();
        auto* frame = static_cast<demo::DemoFrame*>(mainWindow());
        frame->openChild("Jahrgang 1994", 80);
        frame->openChild("Jahrgang 1995", 30);
        frame->tileChildren();
    }

private:
    Hmenu m_menu;
    std::string m_saveOnExit;
};

MenuTemplate demoMenu()
{
    // The text after \t is only shown; the Insert key itself works through the accelerator table
    // in main. \xDC is Ü in Windows-1252, and the & behind it makes the b the mnemonic.
    return MenuTemplate{{
        {"&Datei", 0, MF_POPUP,
         {{"&Neues Fenster\tEinfg", demo::CM_NEWCHILD, 0, {}},
          {"", 0, MF_SEPARATOR, {}},
          {"&Beenden", demo::CM_EXIT, 0, {}}}},
        {"&Fenster", 0, MF_POPUP,
         {{"\xDC&" "berlappend", demo::CM_CASCADE, 0, {}},
          {"&Nebeneinander", demo::CM_TILE, 0, {}},
          {"&Symbole anordnen", demo::CM_ARRANGE, 0, {}}}},
    }};
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    std::string saveOnExit;
    // Stopping one short of argc keeps argv[i + 1] valid, so an option given last without a value
    // is ignored. A repeated option takes its last value.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0)
            screenshot = argv[i + 1];
        if (std::strcmp(argv[i], "--save-on-exit") == 0)
            saveOnExit = argv[i + 1];
    }
    std::unique_ptr<Menu> menu(loadMenu(demoMenu()));
    // Menu and key table are declared before the application and so are destroyed after it, which
    // only holds pointers to them.
    AcceleratorTable keys{{VK_INSERT, 0, demo::CM_NEWCHILD}, {'Q', ACC_CONTROL, demo::CM_EXIT}};
    DemoApp app(menu.get(), saveOnExit);
    app.setAccelerators(&keys);
    if (!screenshot.empty()) {
        // A screenshot does the two startup steps by hand and never enters run(). The exit code is
        // 1 when the PNG could not be saved.
        app.initMainWindow();
        app.initInstance();
        const Hwnd frame = app.mainWindow()->hWindow;
        const bool saved = savePng(grabWindow(frame), screenshot);
        return saved ? 0 : 1;
    }
    return app.run();
}
