#include "common/ui/FloatField.h"

#include "common/core/IntlSettings.h"
#include "platform/qt/Dialog.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace ldg {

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

} // namespace ldg
