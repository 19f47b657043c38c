// The window helpers, on the layer's pump, cursor, dialog items and printing.
#include "app/ui/CommonHelpers.h"

#include "app/core/DataPath.h"
#include "platform/helpview/WinHelp.h"
#include "platform/print/Printer.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/System.h"
#include "view/core/IntlSettings.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>

namespace ldg {

void pumpMessages()
{
    plat::pumpLongLoop();
}

void showHelpKeyword(plat::Hwnd window, plat::Hinstance instance, int keywordId)
{
    const std::optional<std::string> keyword = plat::loadString(instance, keywordId);
    plat::winHelp(window, dataFilePath("ldg.hlp"), plat::HELP_KEY, keyword.value_or(""));
}

void showWaitCursor()
{
    plat::showWaitCursor();
}

void showArrowCursor()
{
    plat::showArrowCursor();
}

float readFloatField(plat::Hwnd dialog, int id)
{
    std::string text = plat::getDlgItemText(dialog, id);
    if (text.size() > 23)
        text.resize(23);
    const char decimal = IntlDecimalChar();
    for (char& c : text) {
        if (c == decimal)
            c = '.';
    }
    // Read with the C locale: Qt sets the process locale from the
    // environment, whose decimal point may be a comma.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return static_cast<float>(strtod_l(text.c_str(), nullptr, cLocale));
}

plat::Hdc defaultPrinterDC()
{
    return plat::defaultPrinterDC();
}

} // namespace ldg
