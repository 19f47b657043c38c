// LDG end to end: the real program on its own Xvfb display with a demo
// installation; the About dialog answered with Enter, the main window found,
// closed with Alt+F4, the exit code and the placement in "ldg.ini" checked.
// Every wait is bounded; without Xvfb or xdotool the test is skipped.
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace ldg::test {

namespace {

bool haveTool(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Output of a shell command, trimmed.
std::string capture(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr)
            out += buffer;
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::freopen("/dev/null", "r", stdin);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The exit status, or -1 when the process did not end in time (it is killed).
int waitFor(pid_t pid, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

class Xvfb {
public:
    Xvfb()
    {
        for (int n = 90 + ::getpid() % 50; n < 200 && m_pid <= 0; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            m_display = ":" + std::to_string(n);
            m_pid = spawn({"Xvfb", m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!std::filesystem::exists(socket)) {
                stop();
                m_pid = -1;
            }
        }
    }
    ~Xvfb() { stop(); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    bool running() const { return m_pid > 0; }
    const std::string& display() const { return m_display; }

private:
    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            waitFor(m_pid, std::chrono::seconds(10));
        }
    }
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace

TEST(LdgOnXvfb, StartsShowsTheFrameAndClosesWithAltF4)
{
    if (!haveTool("Xvfb") || !haveTool("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    Xvfb x;
    ASSERT_TRUE(x.running()) << "Xvfb did not start";
    TempPc pc;
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    std::filesystem::create_directories(pc.host("c/ldg"));
    const std::vector<std::string> env = {
        "LEDGORA_ROOT=" + pc.root(),
        "DISPLAY=" + x.display(),
        "QT_QPA_PLATFORM=xcb",
        "XDG_RUNTIME_DIR=" + pc.root(),
        "LSAN_OPTIONS=suppressions=" LDG_LSAN_SUPPRESSIONS,
    };
    // The settings come from the program itself, so no message 55 interrupts.
    ASSERT_EQ(waitFor(spawn({LDG_PROGRAM, "--write-demo-installation"}, env), std::chrono::seconds(60)), 0);
    ASSERT_TRUE(std::filesystem::exists(pc.host("c/ldg/ldg.in")));

    const pid_t ldg = spawn({LDG_PROGRAM}, env);
    // A failed step leaves no program behind.
    struct Reaper {
        pid_t pid;
        bool done = false;
        ~Reaper()
        {
            if (!done)
                waitFor(pid, std::chrono::seconds(0));
        }
    } reaper{ldg};
    const std::string xdo = "DISPLAY=" + x.display() + " timeout 20 xdotool ";
    auto findWindow = [&](const std::string& name) {
        const std::string ids = capture(xdo + "search --sync --onlyvisible --name '" + name + "' 2>/dev/null");
        return ids.substr(ids.rfind('\n') == std::string::npos ? 0 : ids.rfind('\n') + 1);
    };
    auto pressEnterIn = [&](const std::string& window) {
        // No window manager: the focus follows the pointer.
        capture(xdo + "mousemove --window " + window + " 20 20 2>/dev/null");
        capture(xdo + "windowfocus --sync " + window + " 2>/dev/null");
        capture(xdo + "key Return 2>/dev/null");
    };

    const std::string about = findWindow("^Info");
    ASSERT_FALSE(about.empty()) << "no About dialog at start";
    pressEnterIn(about);
    const std::string frame = findWindow("^Ledgora$");
    ASSERT_FALSE(frame.empty()) << "no main window";
    capture(xdo + "mousemove --window " + frame + " 500 400 2>/dev/null");
    capture(xdo + "windowfocus --sync " + frame + " 2>/dev/null");
    capture(xdo + "key alt+F4 2>/dev/null");
    const std::string closingAbout = findWindow("^Info");
    ASSERT_FALSE(closingAbout.empty()) << "Alt+F4 did not show the About dialog";
    pressEnterIn(closingAbout);

    reaper.done = true;
    EXPECT_EQ(waitFor(ldg, std::chrono::seconds(30)), 0);
    const std::string ini = pc.readHostFile("c/windows/ldg.ini");
    EXPECT_NE(ini.find("X=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Y=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("W=1024"), std::string::npos) << ini;
    EXPECT_NE(ini.find("H=768"), std::string::npos) << ini;
}

} // namespace ldg::test
