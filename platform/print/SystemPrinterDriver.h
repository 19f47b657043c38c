// SystemPrinterDriver: the printer driver "CUPS". The printer name is a
// queue of the system's print service. A job is created on the queue when
// the document starts and gets the pages as one PDF when it ends; a queue
// that refuses the job fails the start or the end, never silently.
#pragma once

#include "platform/print/PaperFormat.h"
#include "platform/print/PrintService.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/PrinterDriver.h"

#include <memory>
#include <string>

class QPdfWriter;
class QTemporaryFile;

namespace ldg::print {

class SystemPrinterDriver : public PrinterDriver {
public:
    static constexpr const char* kName = "CUPS";
    // As the PDF driver, so a page comes out the same on both.
    static constexpr int kDpi = 600;

    // None when the service knows no queue of that name (or does not answer).
    static std::unique_ptr<SystemPrinterDriver> create(const PrinterDevice& device);
    ~SystemPrinterDriver() override;

    // The service's id of the running or last job, 0 when it had none.
    int lastJobId() const { return m_job.id(); }

protected:
    QPaintDevice* openJob(const std::string& documentName) override;
    bool newPage() override;
    bool finishJob() override;
    void discardJob() override;

private:
    SystemPrinterDriver(std::string queue, const PaperFormat& paper, QSize pixels);
    void closeWriter();

    std::string m_queue;
    PaperFormat m_paper;
    PrintServiceJob m_job;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace ldg::print
