/*
 * Fills the colour and font list boxes and turns the user's selection back into a colour or a
 * text. Colours are matched by position, fonts by their text, and a missing selection ends in the
 * first colour or an empty string.
 */
#include "evaluations/ui/ChartLists.h"

#include "common/ui/FontTable.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "resources/ldg/LdgIds.h"

#include <vector>

namespace ldg {

void fillColourList(plat::Hwnd list, plat::Hinstance module)
{
    // Entries are added in table order even if a name cannot be loaded, because chosenColour uses
    // the list index as the table index.
    for (int i = 0; i < kChartColourCount; ++i) {
        const std::string name = plat::loadString(module, str::ColourNames + i).value_or("");
        plat::sendMessage(list, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(name.c_str()));
    }
    plat::sendMessage(list, plat::LB_SETCURSEL, 0, 0);
}

ChartColour chosenColour(plat::Hwnd list)
{
    // LB_GETCURSEL is negative without a selection; the range check then yields the first colour.
    const auto index = plat::sendMessage(list, plat::LB_GETCURSEL, 0, 0);
    return index >= 0 && index < kChartColourCount ? kChartColours[static_cast<std::size_t>(index)]
                                                    : kChartColours[0];
}

void fillFaceList(plat::Hwnd list, plat::Hinstance module, const std::string& prefix)
{
    enumerateFonts(list, module, false, screenFontTable(), kScreenFontCapacity);
    // The start index -1 searches the whole list from the top. An empty prefix skips the search
    // and selects entry 0.
    const auto found = prefix.empty() ? plat::LB_ERR
                                      : plat::sendMessage(list, plat::LB_SELECTSTRING, static_cast<plat::WParam>(-1),
                                                          reinterpret_cast<plat::LParam>(prefix.c_str()));
    if (found == plat::LB_ERR)
        plat::sendMessage(list, plat::LB_SETCURSEL, 0, 0);
}

std::string selectedText(plat::Hwnd list)
{
    const auto index = plat::sendMessage(list, plat::LB_GETCURSEL, 0, 0);
    if (index < 0)
        return {};
    const auto length = plat::sendMessage(list, plat::LB_GETTEXTLEN, static_cast<plat::WParam>(index), 0);
    if (length < 0)
        return {};
    // LB_GETTEXTLEN does not count the terminator, hence the extra byte.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    plat::sendMessage(list, plat::LB_GETTEXT, static_cast<plat::WParam>(index),
                      reinterpret_cast<plat::LParam>(text.data()));
    return text.data();
}

} // namespace ldg
