// Processes, the Xvfb server, and xdotool/xwd through the shell.
#include "XSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace ldg::test {

// `command -v` exits with 0 when the shell finds the name. The name goes into the command
// unquoted, so it has to be a plain word without blanks or shell characters.
bool haveTool(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The command runs through the shell, so quotes, redirections and a leading DISPLAY= assignment
// work in it. Its exit status is dropped: a failed command and one that printed nothing can both
// come back as an empty string.
std::string capture(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr)
            out += buffer;
        ::pclose(p);
    }
    // Line breaks inside the output stay; windows() splits its ids on them.
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

// The child adds `env` to the environment it inherits and reads from /dev/null, so it can't wait
// for terminal input. It ends with 126 when the redirection fails and with 127 when the program
// can't be run; the caller learns of both through waitFor(). `args` must hold at least the
// program's name.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // putenv keeps the pointer itself instead of copying. The strings lie in the child's own
        // copy of memory and last until execvp replaces it.
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (::freopen("/dev/null", "r", stdin) == nullptr)
            ::_exit(126);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Polls every 100 ms instead of blocking, which is what makes the limit possible. A process ended
// by a signal gives 128 plus its number, as in a shell: SIGTERM, 15, gives 143.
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
    // The blocking waitpid after SIGKILL collects the child, so no zombie stays behind. -1 can't
    // be mistaken for an exit code, which lies between 0 and 255.
    return -1;
}

// The search starts between 90 and 139 depending on the process id, so that tests running side by
// side tend to try different displays: process 1234 starts at 90 + 34 = 124. It ends with the
// first server that comes up. If none does before 200, m_pid stays -1 and running() is false.
Xvfb::Xvfb()
{
    for (int n = 90 + ::getpid() % 50; n < 200 && m_pid <= 0; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            continue;
        m_display = ":" + std::to_string(n);
        m_pid = spawn({"Xvfb", m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
        // The server accepts clients through this socket, so its appearance marks the display as
        // usable. The wait is at most about 10 s.
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!std::filesystem::exists(socket)) {
            stop();
            // Resetting the id keeps the loop condition true, so the next number is tried; it also
            // keeps the destructor from signalling a process that has already been collected.
            m_pid = -1;
        }
    }
}

Xvfb::~Xvfb()
{
    stop();
}

// SIGTERM gives the server the chance to remove its socket and lock file, which would otherwise
// block this display number for later runs. waitFor() kills it after 10 s.
void Xvfb::stop()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        waitFor(m_pid, std::chrono::seconds(10));
    }
}

// A prefix ending in a blank, to which the callers append the subcommand. `timeout 20` bounds the
// calls that use --sync.
std::string Desktop::xdo() const
{
    return "DISPLAY=" + m_display + " timeout 20 xdotool ";
}

// With --sync xdotool waits for a match; when the timeout cuts it off, the output is empty and so
// is the result. The name stands in single quotes and must not contain one.
std::vector<std::string> Desktop::windows(const std::string& name) const
{
    std::istringstream ids(capture(xdo() + "search --sync --onlyvisible --name '" + name + "' 2>/dev/null"));
    std::vector<std::string> out;
    for (std::string id; std::getline(ids, id);)
        if (!id.empty())
            out.push_back(id);
    return out;
}

std::string Desktop::window(const std::string& name) const
{
    const std::vector<std::string> ids = windows(name);
    return ids.empty() ? std::string() : ids.back();
}

// The excepted window usually matches the name as well, so --sync returns at once and doesn't wait
// for a second window. Hence the polling here, with 100 pauses of 200 ms.
std::string Desktop::windowOtherThan(const std::string& name, const std::string& except) const
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (const std::string& id : windows(name))
            if (id != except)
                return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

// Builds its own command because xdo() is meant for calls that wait, and --sync would wait for a
// window to appear, the opposite of what is asked here.
bool Desktop::gone(const std::string& name) const
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (capture("DISPLAY=" + m_display + " xdotool search --onlyvisible --name '" + name + "' 2>/dev/null").empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

void Desktop::focus(const std::string& window, int x, int y) const
{
    capture(xdo() + "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " 2>/dev/null");
    capture(xdo() + "windowfocus --sync " + window + " 2>/dev/null");
}

void Desktop::key(const std::string& keys) const
{
    // A short pause between keys lets a menu or dialog that a key opens
    // take the next one.
    std::istringstream in(keys);
    for (std::string k; in >> k;) {
        capture(xdo() + "key " + k + " 2>/dev/null");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
}

// The text is put in single quotes for the shell and must not contain one. The 30 ms between
// characters give the program time to take them.
void Desktop::type(const std::string& text) const
{
    capture(xdo() + "type --delay 30 '" + text + "' 2>/dev/null");
}

namespace {
std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}
} // namespace

// The dump goes through a temporary file with the process id in its name, so that test processes
// running at once don't overwrite each other's.
std::vector<std::vector<std::uint32_t>> Desktop::grab(const std::string& window) const
{
    const std::string file = std::filesystem::temp_directory_path() / ("ldg-grab-" + std::to_string(::getpid()) + ".xwd");
    capture("DISPLAY=" + m_display + " timeout 20 xwd -silent -id " + window + " -out " + file + " 2>/dev/null");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    // The header's words are big-endian; the pixels 32 bits each in the
    // byte order the header names.
    if (bytes.size() < 100)
        return {};
    const std::uint32_t headerSize = bigEndian(bytes, 0);
    const std::uint32_t height = bigEndian(bytes, 5 * 4);
    const std::uint32_t width = bigEndian(bytes, 4 * 4);
    const std::uint32_t byteOrder = bigEndian(bytes, 7 * 4);
    const std::uint32_t bitsPerPixel = bigEndian(bytes, 11 * 4);
    const std::uint32_t bytesPerLine = bigEndian(bytes, 12 * 4);
    const std::uint32_t colours = bigEndian(bytes, 19 * 4);
    // Behind the header, whose size includes the window's name, comes the colour map with 12 bytes
    // an entry; the pixels start after it.
    const std::size_t data = headerSize + std::size_t{colours} * 12;
    if (bitsPerPixel != 32 || data + std::size_t{height} * bytesPerLine > bytes.size())
        return {};
    std::vector<std::vector<std::uint32_t>> rows(height, std::vector<std::uint32_t>(width));
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            // A line may be padded beyond its pixels, so rows are stepped by bytesPerLine and not
            // by width * 4.
            const std::size_t at = data + std::size_t{y} * bytesPerLine + std::size_t{x} * 4;
            std::uint32_t v = bigEndian(bytes, at);
            if (byteOrder == 0) // least significant byte first
                v = (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
            // The top byte is not part of the 24-bit colour; without the mask equal colours could
            // compare as different.
            rows[y][x] = v & 0xFFFFFF;
        }
    return rows;
}

} // namespace ldg::test
