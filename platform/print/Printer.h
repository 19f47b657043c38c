// Printing through device contexts of the window layer: the printer context
// made from WIN.INI's "device" entry (drivers "PDF" and "CUPS"), and the job
// calls that the program's printouts make on it. Drawing on a printer
// context uses the ordinary drawing calls; MM_LOMETRIC maps 0.1 mm through
// the page's resolution.
//
// A job: startDoc, then per page [startPage,] drawing, endPage (the new
// frame); then endDoc (or abortDoc on failure). The first page opens with the
// document; after endPage the next page opens at startPage or at the first
// drawing, so no blank page follows the last frame.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg::plat {

// A context for a printer, or none when the driver is unknown or cannot be
// made (no such queue, a port that is no folder on a drive).
Hdc createPrinterDC(const std::string& driver, const std::string& device, const std::string& port);
// The context of WIN.INI's default printer; none when the entry is missing.
Hdc defaultPrinterDC();
// Ends a running job (as abortDoc) and deletes the context.
bool deletePrinterDC(Hdc dc);
bool isPrinterDC(Hdc dc);

// Document name as Windows-1252 text; false when the printer refuses.
bool startDoc(Hdc dc, const std::string& documentName);
bool startPage(Hdc dc);
bool endPage(Hdc dc);
bool endDoc(Hdc dc);
bool abortDoc(Hdc dc);

// The whole sheet in device units (pixels at the printer's resolution).
Size physicalPageSize(Hdc dc);
// The printer's resolution in dots per inch (also getDeviceCaps LOGPIXELSX).
int printerResolution(Hdc dc);
// Host path of the PDF driver's last job file; empty for other drivers.
std::string lastPrintFile(Hdc dc);

} // namespace ldg::plat
