// PrinterSurface: the paint device a printer context is made on. It answers
// the page's size and resolution at any time (fonts are measured before a
// document starts) and hands painters the running job's painter to attach
// to, so one context serves page after page and job after job.
#pragma once

#include <QPaintDevice>

namespace ldg::print {

class PrinterDriver;

class PrinterSurface : public QPaintDevice {
public:
    explicit PrinterSurface(PrinterDriver& driver) : m_driver(driver) {}
    ~PrinterSurface() override = default;

    QPaintEngine* paintEngine() const override;
    QPaintDevice* redirected(QPoint* offset) const override;
    QPainter* sharedPainter() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    PrinterDriver& m_driver;
};

} // namespace ldg::print
