// StartedProgramFixture: set-up and tear-down of the shell tests.
#include "support/StartedProgramFixture.h"

#include "common/core/Clock.h"
#include "platform/helpview/WinHelp.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WindowClass.h"
#include "platform/testing/TestSupport.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProcessState.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "year/core/YearData.h"

#include <cstring>
#include <filesystem>

namespace ldg::res {
std::string_view ldgResourceScript();
}

namespace ldg::test {

namespace {

// Loaded once, freed at the end as the program does at exit.
class LibraryEnvironment : public ::testing::Environment {
public:
    // Google Test runs this once before the first test. A failed assertion here keeps the tests
    // from running, but TearDown is still called.
    void SetUp() override
    {
        plat::ensureApplication();
        plat::registerResourceScript(plat::programInstance(), res::ldgResourceScript());
        m_bwcc = plat::loadLibrary("BWCC.DLL");
        m_buttons = plat::loadLibrary("LDGBTN.DLL");
        ASSERT_NE(m_bwcc, nullptr);
        ASSERT_NE(m_buttons, nullptr);
    }
    void TearDown() override
    {
        // A library that failed to load leaves its handle null, hence the checks. The libraries
        // are freed in the reverse order of loading.
        if (m_buttons != nullptr)
            plat::freeLibrary(m_buttons);
        if (m_bwcc != nullptr)
            plat::freeLibrary(m_bwcc);
    }

private:
    plat::Hinstance m_bwcc = nullptr;
    plat::Hinstance m_buttons = nullptr;
};

// Google Test takes ownership of the environment and deletes it itself. The variable exists so
// that the registration runs during static initialisation, before the tests start.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

} // namespace

void StartedProgramTest::SetUp()
{
    // The private PC comes first because its constructor points the DOS machine at the fresh
    // folder; the files written below must land there.
    pc = std::make_unique<TempPc>();
    dos::DosMachine::instance().ensureFirstStart();
    pc->writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    std::filesystem::create_directories(pc->host("c/ldg"));
    // Process state and script are shared by all tests of the process, so each test starts them
    // afresh.
    processState() = ProcessState{};
    script().reset();
    script().enable();
    script().setUnansweredHandler([this](const std::string& what) { unanswered.push_back(what); });
}

void StartedProgramTest::TearDown()
{
    // The program goes first, while its PC and the dialog script still exist, so that dialogs
    // raised while it closes can still be answered or recorded. The PC goes last because its
    // destructor deletes the folder.
    app.reset();
    plat::winHelp(0, "", plat::HELP_QUIT);
    plat::runPending();
    script().reset();
    setClockForTesting({});
    processState() = ProcessState{};
    pc.reset();
}

YearData& StartedProgramTest::year() const
{
    // Needs a successful start(): unlike frameWindow(), it does not check for a missing program or
    // frame.
    return app->frame()->year();
}

void StartedProgramTest::writeSettings(const std::string& password)
{
    ProgramSettings s;
    std::memset(&s, 0, sizeof s);
    // Copying one byte less than the field holds keeps the final zero from the memset, so a longer
    // password is cut and stays terminated.
    std::strncpy(s.oldPassword, password.c_str(), sizeof s.oldPassword - 1);
    ASSERT_EQ(saveSettings(s, PrintOptions{}, "C:\\LDG\\ldg.in"), 1);
}

TCashBookApp& StartedProgramTest::start()
{
    app = std::make_unique<TCashBookApp>();
    // The answer must be in place before initMainWindow, because the dialog may open inside the
    // calls below.
    script().onDialog(100, {plat::DialogScript::press(1)});
    app->initMainWindow();
    if (app->status == 0)
        app->initInstance();
    plat::runPending();
    return *app;
}

plat::Hwnd StartedProgramTest::frameWindow() const
{
    return app && app->frame() ? app->frame()->hWindow : 0;
}

std::vector<std::string> StartedProgramTest::boxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : plat::DialogScript::instance().messageBoxes())
        texts.push_back(box.text);
    return texts;
}

} // namespace ldg::test
