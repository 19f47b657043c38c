// LdgDesktop: display, installation and the program's start and end.
#include "LdgDesktop.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace ldg::test {

void LdgDesktop::SetUp()
{
    if (!haveTool("Xvfb") || !haveTool("xdotool") || !haveTool("xwd"))
        GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed";
    m_x = std::make_unique<Xvfb>();
    ASSERT_TRUE(m_x->running()) << "Xvfb did not start";
    m_desktop = std::make_unique<Desktop>(m_x->display());
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    std::filesystem::create_directories(pc.host("c/ldg"));
    m_env = {
        "LEDGORA_ROOT=" + pc.root(),
        "DISPLAY=" + m_x->display(),
        "QT_QPA_PLATFORM=xcb",
        "XDG_RUNTIME_DIR=" + pc.root(),
        "LSAN_OPTIONS=suppressions=" LDG_LSAN_SUPPRESSIONS,
    };
    // The settings come from the program itself, so no message 55 interrupts.
    ASSERT_EQ(waitFor(spawn({LDG_PROGRAM, "--write-demo-installation"}, m_env), std::chrono::seconds(60)), 0);
    ASSERT_TRUE(std::filesystem::exists(pc.host("c/ldg/ldg.in")));
}

void LdgDesktop::TearDown()
{
    // A failed step leaves no program behind.
    if (m_ldg > 0)
        waitFor(m_ldg, std::chrono::seconds(0));
    if (m_windowManager > 0)
        waitFor(m_windowManager, std::chrono::seconds(0));
}

void LdgDesktop::startWindowManager()
{
    ASSERT_TRUE(haveTool("twm")) << "twm is not installed (tools/deps.sh installs it)";
    // Windows go where they ask to, the others anywhere: no placing by hand.
    const std::string rc = pc.host("twmrc");
    pc.writeHostFile("twmrc", "RandomPlacement\nUsePPosition \"on\"\nNoGrabServer\n");
    m_windowManager = spawn({"twm", "-display", m_x->display(), "-f", rc}, m_env);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

void LdgDesktop::startProgram()
{
    m_ldg = spawn({LDG_PROGRAM}, m_env);
    const std::string about = desktop().window("^Info");
    ASSERT_FALSE(about.empty()) << "no About dialog at start";
    desktop().focus(about);
    desktop().key("Return");
}

int LdgDesktop::programEnded()
{
    const int code = waitFor(m_ldg, std::chrono::seconds(30));
    m_ldg = -1;
    return code;
}

} // namespace ldg::test
