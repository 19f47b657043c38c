// The print job sequence shared by the drivers.
#include "platform/print/PrinterDriver.h"

#include "platform/print/PrinterSurface.h"
#include "platform/qt/DeviceContext.h"

namespace ldg::print {

PrinterDriver::PrinterDriver(int dpi, QSize pagePixels, QSizeF pageMm)
    : m_dpi(dpi), m_pagePixels(pagePixels), m_pageMm(pageMm), m_surface(std::make_unique<PrinterSurface>(*this))
{
}

PrinterDriver::~PrinterDriver() = default;

QPaintDevice* PrinterDriver::surface() const
{
    return m_surface.get();
}

bool PrinterDriver::startDoc(const std::string& documentName)
{
    if (inDocument() || m_dc == nullptr)
        return false;
    // A painter left open outside a document has no target; start afresh.
    m_dc->endPainter();
    m_jobDevice = openJob(documentName);
    m_pageEnded = false;
    return m_jobDevice != nullptr;
}

bool PrinterDriver::startPage()
{
    if (!inDocument())
        return false;
    if (!m_pageEnded)
        return true;   // the first page opens with the document
    m_pageEnded = false;
    // A new page needs a painter on the job, even after a blank page.
    if (m_dc == nullptr || !m_dc->painter().isActive())
        return false;
    return newPage();
}

bool PrinterDriver::endPage()
{
    if (!inDocument())
        return false;
    m_pageEnded = true;
    return true;
}

void PrinterDriver::endPainting()
{
    if (m_dc != nullptr)
        m_dc->endPainter();
    m_jobDevice = nullptr;
}

bool PrinterDriver::endDoc()
{
    if (!inDocument())
        return false;
    // A job without drawing still becomes one blank page.
    if (m_dc != nullptr)
        m_dc->painter();
    endPainting();
    return finishJob();
}

bool PrinterDriver::abortDoc()
{
    if (!inDocument())
        return false;
    cancelJob();
    endPainting();
    discardJob();
    return true;
}

} // namespace ldg::print
