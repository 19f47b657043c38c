// The real program on a display of its own: an Xvfb server, processes
// started with a given environment, and xdotool/xwd driving and reading the
// windows. Every wait is bounded, so a test never hangs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace ldg::test {

bool haveTool(const char* name);
// Output of a shell command, trailing newlines and blanks removed.
std::string capture(const std::string& command);
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env);
// The exit status, or -1 when the process did not end in time (it is killed).
int waitFor(pid_t pid, std::chrono::seconds limit);

class Xvfb {
public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    bool running() const { return m_pid > 0; }
    const std::string& display() const { return m_display; }

private:
    void stop();
    pid_t m_pid = -1;
    std::string m_display;
};

// xdotool on one display. Without a window manager the keyboard focus
// follows the pointer, so a window is focused by moving the pointer in.
class Desktop {
public:
    explicit Desktop(std::string display) : m_display(std::move(display)) {}

    // The visible windows whose name matches the regular expression,
    // waiting up to 20 s for one to appear.
    std::vector<std::string> windows(const std::string& name) const;
    // The newest such window, "" when none appeared.
    std::string window(const std::string& name) const;
    // One not in `except`, "" when none appeared.
    std::string windowOtherThan(const std::string& name, const std::string& except) const;
    // True when no visible window has the name within 20 s.
    bool gone(const std::string& name) const;
    // Moves the pointer to (x, y) of the window and gives it the focus.
    void focus(const std::string& window, int x = 4, int y = 4) const;
    // Keys in xdotool's names ("Return", "alt+d", "Tab"), one after another.
    void key(const std::string& keys) const;
    void type(const std::string& text) const;
    // The window's pixels as rows of 32-bit values (xwd), empty on failure.
    std::vector<std::vector<std::uint32_t>> grab(const std::string& window) const;

private:
    std::string xdo() const;
    std::string m_display;
};

} // namespace ldg::test
