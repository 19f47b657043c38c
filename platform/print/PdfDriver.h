// PdfDriver: the printer driver "PDF". Every print job becomes one PDF file
// in the host folder of the port's DOS path, named after the document name.
#pragma once

#include "platform/print/PaperFormat.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/PrinterDriver.h"

#include <memory>
#include <string>

class QFile;
class QPdfWriter;

namespace ldg::print {

class PdfDriver : public PrinterDriver {
public:
    static constexpr const char* kName = "PDF";
    static constexpr int kDpi = 600;

    // None when the port is no DOS path on an existing drive.
    static std::unique_ptr<PdfDriver> create(const PrinterDevice& device);
    ~PdfDriver() override;

    // Host path of the running or last finished job's file.
    const std::string& lastFile() const { return m_path; }

protected:
    QPaintDevice* openJob(const std::string& documentName) override;
    bool newPage() override;
    bool finishJob() override;
    void discardJob() override;

private:
    PdfDriver(std::string hostFolder, const PaperFormat& paper, QSize pixels);
    void closeJob();

    std::string m_folder;
    PaperFormat m_paper;
    std::string m_path;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace ldg::print
