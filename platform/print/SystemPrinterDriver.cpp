// Print jobs to a CUPS queue: the pages go into a temporary PDF, which is
// the job's document; the service's answers decide success.
#include "platform/print/SystemPrinterDriver.h"

#include "platform/dos/ProfileFile.h"
#include "platform/qt/TextCodec.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace ldg::print {

namespace {

// Prints to a queue by writing all pages into a temporary PDF and submitting it at the end.
// openJob creates the service's job first, then the file, then the writer on that file; closing
// goes the other way round. finishJob hands the file over, while discardJob cancels the job, and
// both remove the file. The same layout serves create, for the page size in pixels, and openJob,
// for the writer.
QPageLayout layoutFor(const PaperFormat& paper)
{
    return QPageLayout(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// WIN.INI's paper for the printer when it names one, else the queue's.
PaperFormat paperFor(const PrinterDevice& device)
{
    // A queue's port is empty, so the section is then named "CUPS,", with the comma.
    const std::string section = device.driver + "," + device.port;
    std::string paper = dos::getProfileString(section, "paper", "", 20);
    if (paper.empty())
        paper = printServicePaper(device.name);
    return paperFormat(paper, dos::getProfileString(section, "orientation", "portrait", 20));
}

} // namespace

std::unique_ptr<SystemPrinterDriver> SystemPrinterDriver::create(const PrinterDevice& device)
{
    if (!printServiceHasQueue(device.name))
        return nullptr;
    const PaperFormat paper = paperFor(device);
    const QSize pixels = layoutFor(paper).fullRectPixels(kDpi).size();
    return std::unique_ptr<SystemPrinterDriver>(new SystemPrinterDriver(device.name, paper, pixels));
}

SystemPrinterDriver::SystemPrinterDriver(std::string queue, const PaperFormat& paper, QSize pixels)
    : PrinterDriver(kDpi, pixels, QSizeF(paper.widthMm, paper.heightMm)), m_queue(std::move(queue)),
      m_paper(paper)
{
}

SystemPrinterDriver::~SystemPrinterDriver()
{
    // This must happen here: once the base destructor runs, the virtual calls of abortDoc no
    // longer reach this class.
    if (inDocument())
        abortDoc();
}

QPaintDevice* SystemPrinterDriver::openJob(const std::string& documentName)
{
    const QString title = plat::toQString(documentName);
    // The service names the job; a refusal ends the start here.
    if (!m_job.create(m_queue, title.toStdString()))
        return nullptr;
    m_file = std::make_unique<QTemporaryFile>();
    if (!m_file->open()) {
        // The service already has the job at this point, so it must be cancelled and not just
        // forgotten.
        discardJob();
        return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    // Resolution and layout are set before the device is returned, since startDoc begins painting
    // on it at once.
    m_writer->setResolution(kDpi);
    m_writer->setPageLayout(layoutFor(m_paper));
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Ledgora"));
    return m_writer.get();
}

bool SystemPrinterDriver::newPage()
{
    return m_writer && m_writer->newPage();
}

void SystemPrinterDriver::closeWriter()
{
    // The writer goes first because it writes to the file through a plain pointer.
    m_writer.reset();
    if (m_file)
        m_file->close();
}

bool SystemPrinterDriver::finishJob()
{
    closeWriter();
    // Checked after closing, when buffered bytes have been written out; a file error keeps the PDF
    // from being submitted and cancels the job.
    const bool written = m_file && m_file->error() == QFileDevice::NoError;
    const bool accepted = written && m_job.submitPdf(m_file->fileName().toStdString());
    if (!accepted)
        m_job.cancel();
    // Deleting the object removes the temporary file, so it has to outlive submitPdf, which is
    // given only its name.
    m_file.reset();
    return accepted;
}

void SystemPrinterDriver::discardJob()
{
    // Also reached from a start that failed halfway, where file or writer may not exist yet.
    closeWriter();
    m_file.reset();
    m_job.cancel();
}

} // namespace ldg::print
