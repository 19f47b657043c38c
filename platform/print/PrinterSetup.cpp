// The printer entries of WIN.INI and the queues of the print service.
#include "platform/print/PrinterSetup.h"

#include "platform/dos/Codepage.h"
#include "platform/dos/ProfileFile.h"
#include "platform/print/PdfDriver.h"
#include "platform/print/PrintService.h"
#include "platform/print/SystemPrinterDriver.h"

namespace ldg::print {

namespace {

// Translates between printers and their WIN.INI entries, and gathers the printers to choose from.
// The PDF printer comes first, then those queues whose entry passes fitsDeviceEntry. That same
// test guards setDefaultPrinter, so an entry that could not be read back is not written.
constexpr const char* kDefaultPdfPort = "C:\\PDF";

PrinterDevice queuePrinter(const std::string& queue)
{
    // A queue has no port, so its entry ends in a comma: "Buero,CUPS,".
    return PrinterDevice{queue, SystemPrinterDriver::kName, ""};
}

} // namespace

std::string deviceEntry(const PrinterDevice& printer)
{
    return printer.name + "," + printer.driver + "," + printer.port;
}

std::string printerLabel(const PrinterDevice& printer)
{
    return printer.name + " an " + (printer.port.empty() ? printer.driver : printer.port);
}

bool fitsDeviceEntry(const PrinterDevice& printer)
{
    // With the driver "CUPS" and no port, 6 characters go to ",CUPS,", which leaves 57 for the
    // queue name. The test for an empty name also keeps front() and back() below valid.
    if (printer.name.empty() || printer.driver.empty() || deviceEntry(printer).size() > kDeviceEntryLength)
        return false;
    for (unsigned char c : printer.name)
        // Queue names come as UTF-8: only plain letters survive WIN.INI's code page.
        if (c == ',' || c == '=' || c == ';' || c < 0x20 || c >= 0x7F)
            return false;
    // A leading "[" would look like a section header, and blanks at the ends would be lost to
    // trimming when the entry is parsed.
    return printer.name.front() != '[' && printer.name.front() != ' ' && printer.name.back() != ' ';
}

std::vector<PrinterDevice> availablePrinters()
{
    std::vector<PrinterDevice> printers;
    PrinterDevice pdf{kPdfPrinterName, PdfDriver::kName, kDefaultPdfPort};
    // The listed value is only "driver,port"; the name is put in front so that parsePrinterDevice
    // can split it. A missing entry gives "PDF-Drucker,", which has one comma, fails to parse and
    // leaves the default folder.
    const std::string listed = dos::getProfileString("devices", kPdfPrinterName, "", kDeviceEntryLength);
    if (auto parsed = parsePrinterDevice(std::string(kPdfPrinterName) + "," + listed);
        parsed && dos::equalsIgnoreCase(parsed->driver, PdfDriver::kName) && !parsed->port.empty())
        pdf.port = parsed->port;
    printers.push_back(pdf);
    for (const std::string& queue : printServiceQueues()) {
        PrinterDevice printer = queuePrinter(queue);
        if (fitsDeviceEntry(printer))
            printers.push_back(printer);
    }
    return printers;
}

std::optional<PrinterDevice> currentDefaultPrinter()
{
    return defaultPrinterDevice();
}

bool setDefaultPrinter(const PrinterDevice& printer)
{
    if (!fitsDeviceEntry(printer))
        return false;
    // Listed first, so the default never names a printer the list lacks.
    return dos::writeProfileString("devices", printer.name, printer.driver + "," + printer.port) &&
           dos::writeProfileString("windows", "device", deviceEntry(printer));
}

std::string adoptServiceDefaultPrinter()
{
    const std::string queue = printServiceDefaultQueue();
    // A missing or unfit queue returns before anything is written, so the earlier default stays.
    if (queue.empty() || !setDefaultPrinter(queuePrinter(queue)))
        return {};
    return queue;
}

} // namespace ldg::print
