// The print service through libcups, on its default connection (the
// server of CUPS_SERVER, the client configuration or the local socket).
#include "platform/print/PrintService.h"

#include <cups/cups.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace ldg::print {

namespace {

// Asks CUPS about its queues and sends it PDF files as jobs. The query functions each make a fresh
// request and hand the returned destinations to this deleter, which needs their number to free
// them. A PrintServiceJob goes through create and then submitPdf, or cancel if no document
// follows; m_id and m_submitted record how far it got.
struct DestsDeleter {
    int count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};

// Call it right after the failed request, as a later CUPS call replaces the text. The null check
// is needed because a std::string cannot be built from null.
std::string lastError()
{
    const char* text = cupsLastErrorString();
    return text != nullptr ? text : std::string();
}

} // namespace

std::vector<std::string> printServiceQueues()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::unique_ptr<cups_dest_t, DestsDeleter> owner(dests, DestsDeleter{count});
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        // Instances are the user's option sets of a queue, not queues.
        if (dests[i].instance == nullptr && dests[i].name != nullptr)
            names.emplace_back(dests[i].name);
    // Sorting comes first because unique drops only neighbouring duplicates.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string printServiceDefaultQueue()
{
    // With a null name CUPS looks up the default destination.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    std::unique_ptr<cups_dest_t, DestsDeleter> owner(dest, DestsDeleter{1});
    return dest != nullptr && dest->name != nullptr ? std::string(dest->name) : std::string();
}

bool printServiceHasQueue(const std::string& queue)
{
    if (queue.empty())
        return false;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    std::unique_ptr<cups_dest_t, DestsDeleter> owner(dest, DestsDeleter{1});
    return dest != nullptr;
}

std::string printServicePaper(const std::string& queue)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    std::unique_ptr<cups_dest_t, DestsDeleter> owner(dest, DestsDeleter{1});
    if (dest == nullptr)
        return {};
    const char* media = cupsGetOption("media", dest->num_options, dest->options);
    if (media == nullptr)
        return {};
    // PWG and PPD names: "iso_a4_210x297mm", "na_letter_8.5x11in", "A4", "Letter" ...
    std::string lower(media);
    // The lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const char* const names[][2] = {
        {"a3", "A3"}, {"a4", "A4"}, {"a5", "A5"}, {"letter", "Letter"}, {"legal", "Legal"},
    };
    for (const auto& n : names) {
        // The name must match whole or stand between the prefix and an underscore:
        // "iso_a4_210x297mm" gives "A4", while "iso_a4-tab_225x297mm" matches nothing and the
        // result is empty.
        if (lower == n[0] || lower.rfind(std::string("iso_") + n[0] + "_", 0) == 0 ||
            lower.rfind(std::string("na_") + n[0] + "_", 0) == 0)
            return n[1];
    }
    return {};
}

// A job whose document was sent is left alone by cancel, so it goes on printing after this object
// is gone.
PrintServiceJob::~PrintServiceJob()
{
    cancel();
}

bool PrintServiceJob::create(const std::string& queue, const std::string& title)
{
    // Withdraws an earlier job still waiting for its document, before its id is overwritten.
    cancel();
    m_queue = queue;
    m_title = title;
    m_submitted = false;
    m_error.clear();
    m_id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
    if (m_id <= 0) {
        m_id = 0;
        m_error = lastError();
        return false;
    }
    return true;
}

bool PrintServiceJob::submitPdf(const std::string& path)
{
    // Needs a created job and sends one document at most. If opening the file or starting the
    // document fails, m_submitted stays false, so the call can be repeated or the job cancelled.
    if (m_id == 0 || m_submitted)
        return false;
    // The unique_ptr closes the file on every return path and skips fclose when the open failed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        m_error = std::strerror(errno);
        return false;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_id, m_title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        m_error = lastError();
        return false;
    }
    // From here on the job has its document, accepted or not.
    m_submitted = true;
    char buffer[32768];
    bool written = true;
    std::size_t n = 0;
    // Sends blocks of up to 32768 bytes, so a 70000 byte file goes out as 32768, 32768 and 4464.
    // The loop stops at the first block that is refused.
    while (written && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, n) == HTTP_STATUS_CONTINUE;
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    const bool read = std::ferror(file.get()) == 0;
    // Called even after a refused block, because the request that was started has to be finished
    // on the shared connection.
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_queue.c_str());
    // IPP status codes up to this one mean success; higher ones are redirections or errors.
    if (!written || !read || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        m_error = lastError();
        // A job that got only part of its document must not print.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_id, 0);
        return false;
    }
    return true;
}

void PrintServiceJob::cancel()
{
    if (m_id != 0 && !m_submitted)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_id, 0);
    // A submitted job keeps its id for id(); otherwise it becomes 0 and a second cancel does
    // nothing.
    m_id = m_submitted ? m_id : 0;
}

} // namespace ldg::print
