// The print job sequence shared by the drivers.
#include "platform/print/PrinterDriver.h"

#include "platform/print/PrinterSurface.h"
#include "platform/qt/DeviceContext.h"

#include <QPainter>

namespace ldg::print {

// Runs a print job as a fixed sequence: startDoc opens the driver's paint device and one painter
// on it, drawing reaches that painter through painterForDrawing, and endDoc or abortDoc takes both
// down. A non-null job device is what marks a document as open. Ending a page merely sets a flag,
// so no blank page follows the last one.
PrinterDriver::PrinterDriver(int dpi, QSize pagePixels, QSizeF pageMm)
    : m_dpi(dpi), m_pagePixels(pagePixels), m_pageMm(pageMm), m_surface(std::make_unique<PrinterSurface>(*this))
{
}

PrinterDriver::~PrinterDriver() = default;

QPaintDevice* PrinterDriver::surface() const
{
    return m_surface.get();
}

QPainter* PrinterDriver::painterForDrawing()
{
    if (!m_jobPainter)
        return nullptr;
    // The flag is cleared first, so one ended page leads to a single newPage call however many
    // drawings follow.
    if (m_pageEnded) {
        m_pageEnded = false;
        newPage();
    }
    return m_jobPainter.get();
}

bool PrinterDriver::startDoc(const std::string& documentName)
{
    if (inDocument() || m_dc == nullptr)
        return false;
    // A painter left open outside a document has no target; start afresh.
    m_dc->endPainter();
    m_jobDevice = openJob(documentName);
    if (m_jobDevice == nullptr)
        return false;
    m_jobPainter = std::make_unique<QPainter>();
    if (!m_jobPainter->begin(m_jobDevice)) {
        m_jobPainter.reset();
        // inDocument() tests this pointer, so a failed start must clear it or the next startDoc
        // would be refused.
        m_jobDevice = nullptr;
        discardJob();
        return false;
    }
    m_pageEnded = false;
    return true;
}

bool PrinterDriver::startPage()
{
    if (!inDocument())
        return false;
    if (!m_pageEnded)
        return true;   // the first page opens with the document
    m_pageEnded = false;
    return newPage();
}

bool PrinterDriver::endPage()
{
    if (!inDocument())
        return false;
    // The next drawing attaches afresh and so finds the page ended.
    if (m_dc != nullptr)
        m_dc->endPainter();
    m_pageEnded = true;
    return true;
}

void PrinterDriver::endJobPainter()
{
    if (m_dc != nullptr)
        m_dc->endPainter();
    // The painter has to end while its device still exists; the driver deletes that device later,
    // in finishJob or discardJob.
    if (m_jobPainter && m_jobPainter->isActive())
        m_jobPainter->end();
    m_jobPainter.reset();
    m_jobDevice = nullptr;
}

bool PrinterDriver::endDoc()
{
    if (!inDocument())
        return false;
    endJobPainter();
    return finishJob();
}

bool PrinterDriver::abortDoc()
{
    if (!inDocument())
        return false;
    if (m_dc != nullptr)
        m_dc->endPainter();
    // The order matters: cancelJob still finds the job painter open, discardJob runs after it has
    // ended.
    cancelJob();
    endJobPainter();
    discardJob();
    return true;
}

} // namespace ldg::print
