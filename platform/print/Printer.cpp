// Printer contexts: the drivers by name and the job calls on a context.
#include "platform/print/Printer.h"

#include "platform/print/PdfDriver.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/SystemPrinterDriver.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/QtApp.h"

#include "platform/dos/Codepage.h"

#include <map>
#include <memory>

namespace ldg::plat {

namespace {

using print::PrinterDriver;

// Ties printer contexts to their drivers and forwards the job calls. createPrinterDC picks a
// driver by name, makes a context on its surface and stores the pair in this table, which owns the
// driver. The job calls look the driver up by context and return false, zero or empty when there
// is none. Deleting the context runs dropDriver, which aborts the job and removes the entry.
std::map<Hdc, std::unique_ptr<PrinterDriver>>& drivers()
{
    static std::map<Hdc, std::unique_ptr<PrinterDriver>> table;
    return table;
}

// The pointer is borrowed from the table and is valid only until the context is deleted.
PrinterDriver* driverOf(Hdc dc)
{
    const auto it = drivers().find(dc);
    return it == drivers().end() ? nullptr : it->second.get();
}

// An unfinished job ends without a file; the driver goes with its context.
void dropDriver(Hdc dc)
{
    const auto it = drivers().find(dc);
    if (it == drivers().end())
        return;
    // The abort comes while the driver is still attached to its context; erasing the entry then
    // destroys the driver.
    it->second->abortDoc();
    it->second->attach(nullptr);
    drivers().erase(it);
}

} // namespace

Hdc createPrinterDC(const std::string& driver, const std::string& device, const std::string& port)
{
    // Fonts and print support need the application object.
    ensureApplication();
    // The device name comes first here, unlike in the parameter list.
    const print::PrinterDevice printer{device, driver, port};
    std::unique_ptr<PrinterDriver> made;
    if (dos::equalsIgnoreCase(driver, print::PdfDriver::kName))
        made = print::PdfDriver::create(printer);
    else if (dos::equalsIgnoreCase(driver, print::SystemPrinterDriver::kName))
        made = print::SystemPrinterDriver::create(printer);
    // Covers both an unknown driver name and a driver that could not be made for this port.
    if (!made)
        return nullptr;
    Hdc dc = createDeviceContext(made->surface(), made->dpi());
    // The driver is still owned by the local pointer and is destroyed on this return.
    if (dc == nullptr)
        return nullptr;
    made->attach(dc);
    // Deleting the context in any way ends its job and drops its driver.
    setDeviceContextDeleteHook(&dropDriver);
    // Needed for every later job call, as they find the driver only through this entry.
    drivers()[dc] = std::move(made);
    return dc;
}

Hdc defaultPrinterDC()
{
    const auto device = print::defaultPrinterDevice();
    if (!device)
        return nullptr;
    return createPrinterDC(device->driver, device->name, device->port);
}

bool deletePrinterDC(Hdc dc)
{
    // Refuses contexts that are not in the table, so an ordinary drawing context is not deleted by
    // mistake.
    if (drivers().find(dc) == drivers().end())
        return false;
    // The table entry is not erased here; the delete hook set in createPrinterDC does that.
    deleteDC(dc);
    return true;
}

bool isPrinterDC(Hdc dc)
{
    return driverOf(dc) != nullptr;
}

bool startDoc(Hdc dc, const std::string& documentName)
{
    PrinterDriver* d = driverOf(dc);
    return d != nullptr && d->startDoc(documentName);
}

bool startPage(Hdc dc)
{
    PrinterDriver* d = driverOf(dc);
    return d != nullptr && d->startPage();
}

bool endPage(Hdc dc)
{
    PrinterDriver* d = driverOf(dc);
    return d != nullptr && d->endPage();
}

bool endDoc(Hdc dc)
{
    PrinterDriver* d = driverOf(dc);
    return d != nullptr && d->endDoc();
}

bool abortDoc(Hdc dc)
{
    PrinterDriver* d = driverOf(dc);
    return d != nullptr && d->abortDoc();
}

Size physicalPageSize(Hdc dc)
{
    PrinterDriver* d = driverOf(dc);
    // Size{} stands for a context without a driver.
    return d == nullptr ? Size{} : Size{d->pagePixels().width(), d->pagePixels().height()};
}

int printerResolution(Hdc dc)
{
    PrinterDriver* d = driverOf(dc);
    return d == nullptr ? 0 : d->dpi();
}

std::string lastPrintFile(Hdc dc)
{
    // The cast gives null both for a context without a driver and for a driver of another kind, so
    // one check covers the two.
    const auto* pdf = dynamic_cast<const print::PdfDriver*>(driverOf(dc));
    return pdf == nullptr ? std::string() : pdf->lastFile();
}

} // namespace ldg::plat
