// PrinterSurface: the paint device a printer context is made on. It answers
// the page's size and resolution at any time (fonts are measured before a
// document starts) and sends painting to the device of the running job, so
// one context serves job after job.
#pragma once

#include <QPaintDevice>

namespace ldg::print {

class PrinterDriver;

class PrinterSurface : public QPaintDevice {
public:
    explicit PrinterSurface(const PrinterDriver& driver) : m_driver(driver) {}
    ~PrinterSurface() override = default;

    QPaintEngine* paintEngine() const override;
    QPaintDevice* redirected(QPoint* offset) const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const PrinterDriver& m_driver;
};

} // namespace ldg::print
