// Page metrics and redirection to the running job.
#include "platform/print/PrinterSurface.h"

#include "platform/print/PrinterDriver.h"

#include <cmath>

namespace ldg::print {

// Stands in for the page while no job runs and passes painting on to the job's device once one
// does. Size and resolution come from the driver's stored values, so they can be asked for with or
// without a document.
QPaintEngine* PrinterSurface::paintEngine() const
{
    // Outside a document there is nothing to paint on.
    QPaintDevice* job = m_driver.jobDevice();
    return job != nullptr ? job->paintEngine() : nullptr;
}

QPaintDevice* PrinterSurface::redirected(QPoint* offset) const
{
    // The job's device shares this surface's origin, so painting needs no shift.
    if (offset != nullptr)
        *offset = QPoint();
    return m_driver.jobDevice();
}

QPainter* PrinterSurface::sharedPainter() const
{
    // Asking is not free of effects: after an ended page this call opens the next one.
    return m_driver.painterForDrawing();
}

int PrinterSurface::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth: return m_driver.pagePixels().width();
    case PdmHeight: return m_driver.pagePixels().height();
    // Metrics are whole numbers, so 215.9 mm is reported as 216.
    case PdmWidthMM: return static_cast<int>(std::lround(m_driver.pageMillimetres().width()));
    case PdmHeightMM: return static_cast<int>(std::lround(m_driver.pageMillimetres().height()));
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_driver.dpi();
    default: return QPaintDevice::metric(m);
    }
}

} // namespace ldg::print
