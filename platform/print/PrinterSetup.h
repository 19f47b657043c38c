// PrinterSetup: the printers of the emulated PC, kept in WIN.INI as the
// Control Panel kept them: section "devices" lists each printer as
// "name=driver,port", the "device" entry of section "windows" names the
// default one as "name,driver,port".
#pragma once

#include "platform/print/PrinterDevice.h"

#include <optional>
#include <string>
#include <vector>

namespace ldg::print {

inline constexpr const char* kPdfPrinterName = "PDF-Drucker";

// "name,driver,port".
std::string deviceEntry(const PrinterDevice& printer);
// As a list shows it: "PDF-Drucker an C:\PDF", "Buero an CUPS".
std::string printerLabel(const PrinterDevice& printer);
// Whether the printer's entries can be written and read back unchanged: a
// "device" entry of at most 63 characters, no comma or "=" in the name,
// Windows-1252 letters only.
bool fitsDeviceEntry(const PrinterDevice& printer);

// The printers to choose from: the PDF printer (its folder from section
// "devices", C:\PDF when none is written there), then each queue of the print
// service whose entry fits.
std::vector<PrinterDevice> availablePrinters();
// The printer "device" names now; none when the entry is missing or unusable.
std::optional<PrinterDevice> currentDefaultPrinter();
// Makes the printer the default and lists it in section "devices"; false
// when its entry does not fit or WIN.INI cannot be written.
bool setDefaultPrinter(const PrinterDevice& printer);
// At the first start, after WIN.INI got the PDF printer: the service's
// default queue becomes the default printer when there is one (and fits).
// Returns the queue chosen, empty when the PDF printer stays.
std::string adoptServiceDefaultPrinter();

} // namespace ldg::print
