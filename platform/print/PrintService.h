// PrintService: the system's print service (CUPS), asked through its
// client library: which queues there are, which is the default, and the
// submission of a print job whose fate the service answers.
#pragma once

#include <string>
#include <vector>

namespace ldg::print {

// The queues of the service, sorted by name; empty when no service answers.
std::vector<std::string> printServiceQueues();
// The service's default queue (the user's choice first); empty when there
// is none or no service answers.
std::string printServiceDefaultQueue();
bool printServiceHasQueue(const std::string& queue);
// The queue's default paper as a name of PaperFormat ("A4", "Letter" ...);
// empty when the service does not say.
std::string printServicePaper(const std::string& queue);

// One job on a queue: created at start, so a queue that refuses jobs says
// so before anything is drawn; the document follows at the end.
class PrintServiceJob {
public:
    PrintServiceJob() = default;
    ~PrintServiceJob();
    PrintServiceJob(const PrintServiceJob&) = delete;
    PrintServiceJob& operator=(const PrintServiceJob&) = delete;

    // False when the service refuses the job (no such queue, not accepting
    // jobs, no service); the reason is in error().
    bool create(const std::string& queue, const std::string& title);
    // Sends the PDF file as the job's only document; true only when the
    // service has accepted it.
    bool submitPdf(const std::string& path);
    // Withdraws a created job that got no document.
    void cancel();

    int id() const { return m_id; }
    const std::string& error() const { return m_error; }

private:
    std::string m_queue;
    std::string m_title;
    int m_id = 0;
    bool m_submitted = false;
    std::string m_error;
};

} // namespace ldg::print
