/*
 * Writes the shared settings and print options to disk under a wait cursor and reports a failure
 * itself, so callers only need the status.
 */
#include "common/ui/SettingsSave.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/DataPath.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"

namespace ldg {

int saveSettings(plat::Hwnd window, plat::Hinstance instance)
{
    showWaitCursor();
    // This is the three-argument overload, not a recursion.
    const int status = saveSettings(programSettings(), printOptions(), dataFilePath("ldg.in"));
    // Any status but 1 counts as a failure.
    if (status != 1)
        errorBox(window, instance, str::WriteError, "Ledgora");
    showArrowCursor();
    return status;
}

} // namespace ldg
