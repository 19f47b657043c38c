// PrivateCups: a CUPS scheduler of the test's own, started from the
// machine's cupsd in a private folder with its own configuration and
// socket. While it runs, CUPS_SERVER points this process and the tools it
// starts (lpadmin, cupsreject ...) at it; nothing of the machine's printing
// setup is touched. Queues discard their output but keep each job and its
// document, so tests read what reached the service.
#pragma once

#include <string>
#include <vector>

namespace ldg::test {

class PrivateCups {
public:
    struct Job {
        int id = 0;
        std::string title;
        bool completed = false;
    };

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool running() const { return m_pid > 0; }
    // Whether the machine has cupsd and lpadmin at all; when it has them,
    // a scheduler that does not run is a fault, not a reason to skip.
    bool installed() const { return m_installed; }
    // Why it does not run.
    const std::string& whyNot() const { return m_whyNot; }

    // A queue accepting jobs and printing them to nothing.
    bool addQueue(const std::string& name);
    bool removeQueue(const std::string& name);
    bool setDefault(const std::string& name);
    bool refuseJobs(const std::string& name);    // cupsreject
    bool acceptJobs(const std::string& name);    // cupsaccept
    // Every job the queue got, the oldest first.
    std::vector<Job> jobs(const std::string& queue) const;
    // The document of a job, as the service keeps it.
    std::string documentOf(int jobId) const;
    const std::string& folder() const { return m_folder; }

private:
    bool run(const std::vector<std::string>& command) const;
    bool startDaemon();

    std::string m_folder;
    std::string m_socket;
    std::string m_whyNot;
    std::string m_previousServer;
    bool m_hadServer = false;
    bool m_installed = false;
    int m_pid = -1;
};

} // namespace ldg::test
