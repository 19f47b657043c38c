/*
 * Holds the month strings in one array shared by the whole program. Its entries are empty until
 * loadMonthNames has run, so that call must come before the names are used.
 */
#include "common/ui/MonthNames.h"

#include "platform/qt/ModuleResources.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {

namespace {
std::array<std::string, 13> g_monthNames;
} // namespace

const std::array<std::string, 13>& monthNames()
{
    return g_monthNames;
}

void loadMonthNames(plat::Hinstance instance)
{
    // A missing string falls back to " " for entry 0 and to an empty name for a month.
    g_monthNames[0] = plat::loadString(instance, str::MonthNames).value_or(" ");
    for (int month = 1; month <= 12; ++month)
        g_monthNames[static_cast<std::size_t>(month)] = plat::loadString(instance, str::MonthNames + month).value_or("");
}

} // namespace ldg
