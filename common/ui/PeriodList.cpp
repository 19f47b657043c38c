/*
 * Fills a drop-down list with the evaluation periods and turns its selection back into months.
 * Both functions treat the item position as the period index, so the box must keep the order of
 * insertion.
 */
#include "common/ui/PeriodList.h"

#include "common/ui/MonthNames.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"

#include <string>

namespace ldg {

void fillPeriodList(plat::Hwnd combo, plat::Hinstance instance)
{
    for (int index = 0; index < kPeriodCount; ++index) {
        const int id = periodStringId(index);
        // Entries 0 to 4 have a string id; from 5 on the id is 0 and index - 4 picks the month, so
        // 5 reads element 1 and 16 element 12.
        const std::string text = id != 0 ? plat::loadString(instance, id).value_or("")
                                         : monthNames()[static_cast<std::size_t>(index - 4)];
        plat::sendMessage(combo, plat::CB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(text.c_str()));
    }
    plat::sendMessage(combo, plat::CB_SETCURSEL, 0, 0);
}

MonthRange chosenPeriod(plat::Hwnd combo)
{
    return periodMonths(static_cast<int>(plat::sendMessage(combo, plat::CB_GETCURSEL, 0, 0)));
}

} // namespace ldg
