/*
 * Forwards to the platform's printer layer and keeps nothing of the context.
 */
#include "common/ui/PrinterContext.h"

#include "platform/print/Printer.h"

namespace ldg {

plat::Hdc defaultPrinterDC()
{
    return plat::defaultPrinterDC();
}

} // namespace ldg
