// The application object: builds and shows its main window, runs the loop
// with the idle action, asks the close check before the main window goes,
// ends the loop when it is gone, and sends accelerators to the main window.
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/VirtualKeys.h"
#include "tests/platform/qt/PlatformFixture.h"

namespace ldg::plat::test {
namespace {

class MainWindow : public TWindow {
public:
    MainWindow() : TWindow(nullptr, "Ledgora")
    {
        attr.style = WS_OVERLAPPED | WS_VISIBLE;
        attr.w = 320;
        attr.h = 200;
        bindCommand(118, [this](TMessage&) { ++helpCommands; });
    }
    int helpCommands = 0;
};

class TestApp : public TApplication {
public:
    TestApp() : TApplication("Ledgora") {}
    void initMainWindow() override { setMainWindow(std::make_unique<MainWindow>()); }
    void idleAction() override
    {
        ++idles;
        const Hwnd main = mainWindow()->hWindow;
        if (idles == 1)
            MessageLoop::instance().postKey(main, VK_F1, 0, 0);
        if (idles <= 3 && main != 0)
            postMessage(main, WM_CLOSE, 0, 0);
    }
    bool canClose() override
    {
        ++closeChecks;
        return closeChecks >= 2;   // the first close is refused, as Cancel in a save prompt
    }
    int idles = 0;
    int closeChecks = 0;
};

class ApplicationTest : public PlatformTest {};

TEST_F(ApplicationTest, RunsUntilTheMainWindowClosesAfterTheCloseCheck)
{
    TestApp app;
    AcceleratorTable keys{{VK_F1, 0, 118}};
    app.setAccelerators(&keys);
    const int status = app.run();
    EXPECT_EQ(status, 0);
    EXPECT_GE(app.idles, 2);
    EXPECT_EQ(app.closeChecks, 2);
    auto* main = static_cast<MainWindow*>(app.mainWindow());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->hWindow, 0u);   // the window went, the object stays with the application
    EXPECT_EQ(main->helpCommands, 1);
    EXPECT_EQ(TApplication::current(), &app);
}

TEST_F(ApplicationTest, FailedMainWindowEndsWithAStatus)
{
    class NoWindowApp : public TApplication {
    public:
        NoWindowApp() : TApplication("Ledgora") {}
        void initMainWindow() override {}
    };
    NoWindowApp app;
    EXPECT_EQ(app.run(), -4);
}

} // namespace
} // namespace ldg::plat::test
