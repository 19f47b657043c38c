// The fixture: one registration of the LDG resources and one load of
// bwcc.dll for the whole program; a fresh PC and settings for each test.
#include "support/DialogOwnerFixture.h"

#include "platform/qt/LibraryLoader.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/testing/TestSupport.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"

#include <cstring>
#include <string_view>

namespace ldg::res {
// Gives every test of a dialog owner the same starting point. What is costly or can be done only
// once, the resources, the library and the frame's window class, is set up by prepareOnce() on the
// first test and kept for the process. The private PC, the settings record, the print options and
// the dialog script are renewed by each SetUp(), and TearDown() removes the window and the PC.
std::string_view ldgScriptForShellTests();
}

// fontconfig keeps a few allocations until the process ends (Qt never calls
// FcFini); they are not ours.
extern "C" const char* __lsan_default_suppressions();
// LeakSanitizer looks this function up by name, so it needs C linkage and exactly this spelling. A
// program can have only one definition, so this file cannot be linked together with
// LeakSuppressions.cpp.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace ldg::test {
namespace {

constexpr const char* kFrameClass = "ShellTestFrame";

plat::Hinstance g_bwcc = nullptr;

// The library goes at the end, as the program frees it at exit.
class LibraryEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (g_bwcc != nullptr)
            plat::freeLibrary(g_bwcc);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

void prepareOnce()
{
    static bool done = [] {
        plat::ensureApplication();
        std::vector<std::string> errors;
        plat::registerResourceScript(plat::programInstance(), res::ldgScriptForShellTests(), &errors);
        for (const auto& e : errors)
            ADD_FAILURE() << e;
        g_bwcc = plat::loadLibrary("BWCC.DLL");
        plat::WindowClass cls;
        cls.name = kFrameClass;
        cls.proc = plat::defWindowProc;
        plat::registerClass(cls);
        return true;
    }();
    (void)done;
}

} // namespace

void DialogOwnerTest::SetUp()
{
    prepareOnce();
    // The load is tried once, but its result is checked here for each test, so that all of them
    // fail with the reason.
    ASSERT_NE(g_bwcc, nullptr) << "bwcc.dll not found";
    pc = std::make_unique<TempPc>();
    pc->writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    pc->writeHostFile("c/windows/win.ini", "[intl]\r\nsDecimal=,\r\nsDate=.\r\nsTime=:\r\nsCurrency=DM\r\n");
    std::filesystem::create_directories(pc->host("c/ldg"));
    // Clearing the raw bytes also zeroes any padding, which lets tests compare whole records with
    // memcmp.
    std::memset(&programSettings(), 0, sizeof(ProgramSettings));
    programSettings().copies = 1;
    printOptions() = PrintOptions{};
    script().reset();
    script().enable();
    script().setUnansweredHandler([this](const std::string& what) { failures.push_back(what); });
    plat::runPending();
}

void DialogOwnerTest::TearDown()
{
    // The window goes first and its pending messages are run while the PC still exists; the PC is
    // given up last.
    if (m_frame != 0 && plat::isWindow(m_frame))
        plat::destroyWindow(m_frame);
    script().reset();
    plat::runPending();
    pc.reset();
}

plat::Hwnd DialogOwnerTest::frame()
{
    // Created on first use and then reused, so a test can call frame() repeatedly and get the same
    // owner.
    if (m_frame == 0) {
        m_frame = plat::createWindow(kFrameClass, "Ledgora", plat::WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0);
        plat::showWindow(m_frame, plat::SW_SHOW);
        plat::runPending();
    }
    return m_frame;
}

void DialogOwnerTest::type(const std::string& text)
{
    plat::typeAtFocus(text);
}

std::vector<std::string> DialogOwnerTest::boxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : script().messageBoxes())
        texts.push_back(box.text);
    return texts;
}

std::string ldgString(int id)
{
    return plat::loadString(plat::programInstance(), id).value_or("");
}

} // namespace ldg::test
