// Starting, driving and stopping a private cupsd.
#include "support/PrivateCups.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs a print scheduler of the test's own in a temporary folder and drives it with the CUPS
// command line tools. The constructor starts it and does not throw on failure but keeps a reason;
// the destructor stops it, puts CUPS_SERVER back and deletes the folder. Queue changes go through
// run(), whose child processes inherit this environment and so find the private socket. Jobs are
// listed through the CUPS library, while a job's document is read straight from the spool folder.
extern char** environ;

namespace ldg::test {

namespace {

// Looks in fixed folders because the PATH of an ordinary user often lacks the sbin ones. The first
// executable match wins; the result is empty when there is none.
std::string findProgram(const std::string& name)
{
    for (const char* dir : {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/sbin"}) {
        const std::string path = std::string(dir) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

// A socket file may exist before anyone listens on it, so only a successful connect counts as an
// answer.
bool socketAnswers(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; as the address was zeroed, the path stays
    // NUL-terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Returns the child's pid, or -1 when it could not be started; the caller has to wait for the
// child. The first element must be a full path, since posix_spawn does not search PATH.
int spawnProgram(const std::vector<std::string>& command, const std::string& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Has to follow the open of descriptor 1, so that error output lands in the same file as
    // normal output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

void writeFile(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scheduler is started.
    std::ofstream(path) << text;
}

} // namespace

PrivateCups::PrivateCups()
{
    // Saved before startDaemon() overwrites the variable. The flag tells a variable that was not
    // set from one that was set but empty.
    if (const char* server = std::getenv("CUPS_SERVER")) {
        m_hadServer = true;
        m_previousServer = server;
    }
    // Fills in a general reason when startDaemon() gave none, which happens when the process could
    // not be spawned.
    if (!startDaemon() && m_whyNot.empty())
        m_whyNot = "cupsd did not start";
}

bool PrivateCups::startDaemon()
{
    const std::string cupsd = findProgram("cupsd");
    if (cupsd.empty() || findProgram("lpadmin").empty()) {
        m_whyNot = "cupsd or lpadmin is not installed (packages cups, cups-client)";
        return false;
    }
    // Set as soon as the programs are found, so that a missing installation can be told from a
    // failed start.
    m_installed = true;
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/ledgora-cups-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        m_whyNot = "no private folder";
        return false;
    }
    m_folder = pattern;
    // As root the scheduler runs its filters as "lp", which must reach the spool.
    ::chmod(m_folder.c_str(), 0755);
    for (const char* sub : {"state", "cache", "spool", "tmp", "log"})
        std::filesystem::create_directories(m_folder + "/" + sub);
    m_socket = m_folder + "/cups.sock";

    // The socket in the private folder is the only Listen entry, so no network port is opened.
    // PreserveJobFiles keeps the documents for documentOf(), and PreserveJobHistory lets jobs()
    // still list finished jobs.
    writeFile(m_folder + "/cupsd.conf",
              "Listen " + m_socket + "\n"
              "LogLevel info\n"
              "Browsing No\n"
              "WebInterface No\n"
              "DefaultAuthType None\n"
              "PreserveJobFiles Yes\n"
              "PreserveJobHistory Yes\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    // RequestRoot is the spool folder that documentOf() reads. FileDevice allows queues with file:
    // addresses, the kind addQueue() creates.
    std::string files = "ServerRoot " + m_folder + "\n"
                        "StateDir " + m_folder + "/state\n"
                        "CacheDir " + m_folder + "/cache\n"
                        "RequestRoot " + m_folder + "/spool\n"
                        "TempDir " + m_folder + "/tmp\n"
                        "ErrorLog " + m_folder + "/log/error_log\n"
                        "AccessLog " + m_folder + "/log/access_log\n"
                        "PageLog " + m_folder + "/log/page_log\n"
                        "Printcap " + m_folder + "/printcap\n"
                        "FileDevice Yes\n";
    if (::geteuid() != 0) {
        // Without root the scheduler is its user's; that user administers it.
        if (const group* g = ::getgrgid(::getegid()))
            files += std::string("SystemGroup ") + g->gr_name + "\n";
    }
    writeFile(m_folder + "/cups-files.conf", files);

    ::setenv("CUPS_SERVER", m_socket.c_str(), 1);
    // The user's own default must not decide which queue is the default.
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    // The variable serves the child programs; this call sets the server for the CUPS library
    // inside this process.
    cupsSetServer(m_socket.c_str());

    // With -f the scheduler stays in the foreground, so this pid remains the one to wait for and
    // to signal.
    m_pid = spawnProgram({cupsd, "-f", "-c", m_folder + "/cupsd.conf", "-s", m_folder + "/cups-files.conf"},
                         m_folder + "/log/cupsd.out");
    if (m_pid <= 0) {
        m_pid = -1;
        return false;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (socketAnswers(m_socket))
            return true;
        int status = 0;
        // A successful wait also reaps the process, and its pid may then be given to another. It
        // is forgotten here so that the destructor does not signal a stranger.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            std::string text;
            // Early complaints go to the captured output, later ones to the error log. Both are
            // read now, because the folder is deleted with this object.
            for (const char* name : {"/log/cupsd.out", "/log/error_log"}) {
                std::ifstream log(m_folder + name);
                text.append((std::istreambuf_iterator<char>(log)), {});
            }
            m_whyNot = "cupsd ended at once: " + text;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_whyNot = "cupsd did not answer within 10 s";
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    return false;
}

PrivateCups::~PrivateCups()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The wait returns 0 while the scheduler is still running. It gets five seconds to end by
        // itself before it is killed.
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (m_hadServer)
        ::setenv("CUPS_SERVER", m_previousServer.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    // Null returns the library to its default server. This follows the restoring of the variable,
    // so that the default is looked up from the old value.
    cupsSetServer(nullptr);
    if (!m_folder.empty()) {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

bool PrivateCups::run(const std::vector<std::string>& command) const
{
    std::vector<std::string> full = command;
    // Callers give the bare program name as the first element, so the list must not be empty.
    full[0] = findProgram(command[0]);
    if (full[0].empty() || !running())
        return false;
    const int pid = spawnProgram(full, m_folder + "/log/tools.out");
    int status = 0;
    // True only for a normal exit with status 0; a tool ended by a signal counts as a failure.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PrivateCups::addQueue(const std::string& name)
{
    // The -E comes after -p on purpose: there it enables the queue and lets it accept jobs, while
    // before -p it would ask for encryption. The printed output goes to /dev/null.
    return run({"lpadmin", "-p", name, "-v", "file:///dev/null", "-E"});
}

bool PrivateCups::removeQueue(const std::string& name)
{
    return run({"lpadmin", "-x", name});
}

bool PrivateCups::setDefault(const std::string& name)
{
    return run({"lpadmin", "-d", name});
}

bool PrivateCups::refuseJobs(const std::string& name)
{
    // The queue stays in place and only turns new jobs away until acceptJobs() is called.
    return run({"cupsreject", name});
}

bool PrivateCups::acceptJobs(const std::string& name)
{
    return run({"cupsaccept", name});
}

std::vector<PrivateCups::Job> PrivateCups::jobs(const std::string& queue) const
{
    std::vector<Job> result;
    cups_job_t* list = nullptr;
    // The 0 asks for the jobs of all users, and the last argument includes finished ones. On an
    // error the count is negative, so the loop adds nothing and the result is empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    // The texts are copied into the result before the library's list is freed; a missing title
    // becomes an empty string.
    for (int i = 0; i < count; ++i)
        result.push_back(Job{list[i].id, list[i].title ? list[i].title : "", list[i].state == IPP_JSTATE_COMPLETED});
    cupsFreeJobs(count, list);
    // Ids rise with each new job, so this gives the order in which the jobs were sent.
    std::sort(result.begin(), result.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return result;
}

std::string PrivateCups::documentOf(int jobId) const
{
    char name[32];
    // The scheduler names a job's first document by the id padded to five digits: job 7 is
    // d00007-001. Further documents of the same job are not read, and a file that is not there
    // gives an empty string.
    std::snprintf(name, sizeof name, "/spool/d%05d-001", jobId);
    std::ifstream in(m_folder + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

} // namespace ldg::test
