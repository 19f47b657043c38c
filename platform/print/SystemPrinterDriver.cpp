// Print jobs to a CUPS queue through Qt's print support.
#include "platform/print/SystemPrinterDriver.h"

#include "platform/qt/TextCodec.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace ldg::print {

std::unique_ptr<SystemPrinterDriver> SystemPrinterDriver::create(const PrinterDevice& device)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(plat::toQString(device.name));
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        return nullptr;
    // The origin at the sheet's corner, as with the PDF driver.
    printer->setFullPage(true);
    const int dpi = printer->resolution();
    const QPageLayout layout = printer->pageLayout();
    const QSize pixels = layout.fullRectPixels(dpi).size();
    const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
    return std::unique_ptr<SystemPrinterDriver>(new SystemPrinterDriver(std::move(printer), dpi, pixels, mm));
}

SystemPrinterDriver::SystemPrinterDriver(std::unique_ptr<QPrinter> printer, int dpi, QSize pixels, QSizeF mm)
    : PrinterDriver(dpi, pixels, mm), m_printer(std::move(printer))
{
}

SystemPrinterDriver::~SystemPrinterDriver()
{
    if (inDocument())
        abortDoc();
}

QPaintDevice* SystemPrinterDriver::openJob(const std::string& documentName)
{
    m_printer->setDocName(plat::toQString(documentName));
    return m_printer.get();
}

bool SystemPrinterDriver::newPage()
{
    return m_printer->newPage();
}

bool SystemPrinterDriver::finishJob()
{
    return m_printer->printerState() != QPrinter::Error;
}

void SystemPrinterDriver::cancelJob()
{
    m_printer->abort();
}

} // namespace ldg::print
