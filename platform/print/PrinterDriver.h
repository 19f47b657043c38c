// PrinterDriver: one printer behind a printer device context. Holds the
// print job state common to all drivers (document open, page ended), the
// job's painter and the surface the context draws on; a driver supplies the
// paint device of a job. The context's own painter attaches to the job's
// painter for each stretch of drawing, so ending a page ends only that
// stretch, and drawing after it opens the next page.
#pragma once

#include "platform/qt/WinTypes.h"

#include <QSize>
#include <QSizeF>

#include <memory>
#include <string>

class QPaintDevice;
class QPainter;

namespace ldg::print {

class PrinterSurface;

class PrinterDriver {
public:
    virtual ~PrinterDriver();
    PrinterDriver(const PrinterDriver&) = delete;
    PrinterDriver& operator=(const PrinterDriver&) = delete;

    int dpi() const { return m_dpi; }
    QSize pagePixels() const { return m_pagePixels; }
    QSizeF pageMillimetres() const { return m_pageMm; }
    QPaintDevice* surface() const;
    // The device of the running job; none outside a document.
    QPaintDevice* jobDevice() const { return m_jobDevice; }

    // The context that draws through this driver's surface.
    void attach(plat::Hdc dc) { m_dc = dc; }

    bool startDoc(const std::string& documentName);
    bool startPage();
    bool endPage();
    bool endDoc();
    bool abortDoc();
    bool inDocument() const { return m_jobDevice != nullptr; }
    // The job's painter for the context to attach to; opens the next page
    // when the last one was ended. None outside a document.
    QPainter* painterForDrawing();

protected:
    PrinterDriver(int dpi, QSize pagePixels, QSizeF pageMm);

    // The paint device of a new job, or none when the job cannot start.
    virtual QPaintDevice* openJob(const std::string& documentName) = 0;
    virtual bool newPage() = 0;
    // After the painter ended: complete the output.
    virtual bool finishJob() = 0;
    // Abort: before the painter ends, then after it ended.
    virtual void cancelJob() {}
    virtual void discardJob() = 0;

private:
    void endJobPainter();

    int m_dpi;
    QSize m_pagePixels;
    QSizeF m_pageMm;
    std::unique_ptr<PrinterSurface> m_surface;
    QPaintDevice* m_jobDevice = nullptr;
    std::unique_ptr<QPainter> m_jobPainter;
    plat::Hdc m_dc = nullptr;
    bool m_pageEnded = false;
};

} // namespace ldg::print
