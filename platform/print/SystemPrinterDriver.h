// SystemPrinterDriver: the printer driver "CUPS". The printer name is a
// queue of the system's print service; jobs go there through QPrinter.
#pragma once

#include "platform/print/PrinterDevice.h"
#include "platform/print/PrinterDriver.h"

#include <memory>

class QPrinter;

namespace ldg::print {

class SystemPrinterDriver : public PrinterDriver {
public:
    static constexpr const char* kName = "CUPS";

    // None when the system knows no queue of that name.
    static std::unique_ptr<SystemPrinterDriver> create(const PrinterDevice& device);
    ~SystemPrinterDriver() override;

protected:
    QPaintDevice* openJob(const std::string& documentName) override;
    bool newPage() override;
    bool finishJob() override;
    void cancelJob() override;
    void discardJob() override {}

private:
    SystemPrinterDriver(std::unique_ptr<QPrinter> printer, int dpi, QSize pixels, QSizeF mm);
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace ldg::print
