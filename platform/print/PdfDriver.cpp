// PDF files per print job, through QPdfWriter.
#include "platform/print/PdfDriver.h"

#include "platform/dos/DosMachine.h"
#include "platform/print/PdfFileName.h"
#include "platform/qt/TextCodec.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <filesystem>

namespace ldg::print {

namespace {

// Writes each print job to its own PDF file through QPdfWriter. create checks the port and
// measures the page, openJob claims a file and sets up the writer, newPage adds pages, and
// finishJob or discardJob ends the job. The layout is always Portrait because PaperFormat has
// already swapped its sides for landscape; a Landscape layout would turn them back.
QPageLayout layoutFor(const PaperFormat& paper)
{
    // Zero margins: the program owns the whole sheet, as its 0.1 mm frame expects.
    return QPageLayout(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

std::unique_ptr<PdfDriver> PdfDriver::create(const PrinterDevice& device)
{
    auto& machine = dos::DosMachine::instance();
    const auto absolute = machine.absolutePath(device.port);
    // Only a path with a drive letter passes, since that letter is looked up next.
    if (!absolute || absolute->size() < 2 || (*absolute)[1] != ':')
        return nullptr;
    const std::string drive = machine.driveFolder((*absolute)[0]);
    std::error_code ec;
    // Only the drive must exist here; the folder itself is created when a job opens.
    if (drive.empty() || !std::filesystem::is_directory(drive, ec))
        return nullptr;
    const auto host = machine.hostPath(*absolute);
    if (!host)
        return nullptr;
    const PaperFormat paper = configuredPaper(device.driver, device.port);
    const QSize pixels = layoutFor(paper).fullRectPixels(kDpi).size();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PdfDriver>(new PdfDriver(*host, paper, pixels));
}

PdfDriver::PdfDriver(std::string hostFolder, const PaperFormat& paper, QSize pixels)
    : PrinterDriver(kDpi, pixels, QSizeF(paper.widthMm, paper.heightMm)), m_folder(std::move(hostFolder)),
      m_paper(paper)
{
}

// The abort has to happen here: once the base destructor runs, the file and writer are gone and
// virtual calls no longer reach this class.
PdfDriver::~PdfDriver()
{
    if (inDocument())
        abortDoc();
}

QPaintDevice* PdfDriver::openJob(const std::string& documentName)
{
    // The folder lies on an existing drive (checked when the driver was made).
    std::error_code ec;
    // A failure is not checked here; it shows when claimPdfFile cannot create a file and returns
    // an empty path.
    std::filesystem::create_directories(m_folder, ec);
    m_path = claimPdfFile(m_folder, safeFileStem(documentName));
    if (m_path.empty())
        return nullptr;
    m_file = std::make_unique<QFile>(QString::fromStdString(m_path));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Removes the empty file that claimPdfFile left behind to hold the name.
        discardJob();
        return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(kDpi);
    m_writer->setPageLayout(layoutFor(m_paper));
    m_writer->setTitle(plat::toQString(documentName));
    m_writer->setCreator(QStringLiteral("Ledgora"));
    return m_writer.get();
}

bool PdfDriver::newPage()
{
    return m_writer && m_writer->newPage();
}

void PdfDriver::closeJob()
{
    // The writer points to the file without owning it, so it has to go first.
    m_writer.reset();
    if (m_file)
        m_file->close();
    m_file.reset();
}

bool PdfDriver::finishJob()
{
    // Read before closeJob, which destroys the file object. The path stays set for lastFile.
    const bool ok = m_file && m_file->error() == QFileDevice::NoError;
    closeJob();
    return ok;
}

void PdfDriver::discardJob()
{
    closeJob();
    if (!m_path.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
        // Leaves lastFile empty and keeps a second call from removing anything.
        m_path.clear();
    }
}

} // namespace ldg::print
