/*
 * Looks the keyword up in the string table and opens the help file on it; when the string is
 * missing, help is still called, with an empty keyword.
 */
#include "common/ui/HelpKeyword.h"

#include "platform/helpview/WinHelp.h"
#include "platform/qt/ModuleResources.h"
#include "state/core/DataPath.h"

#include <optional>
#include <string>

namespace ldg {

void showHelpKeyword(plat::Hwnd window, plat::Hinstance instance, int keywordId)
{
    const std::optional<std::string> keyword = plat::loadString(instance, keywordId);
    plat::winHelp(window, dataFilePath("ldg.hlp"), plat::HELP_KEY, keyword.value_or(""));
}

} // namespace ldg
