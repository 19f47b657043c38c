// Reading ldg.gr into a list box, and a list box's texts.
#include "common/ui/AccountListBox.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/AccountFile.h"

namespace ldg {

void LoadAccountList(plat::Hwnd listBox, plat::Hinstance instance)
{
    showWaitCursor();
    const auto names = readAccountFile(accountFilePath());
    // The arrow returns before the error box can open, so the box does not come up under the wait
    // cursor.
    showArrowCursor();
    if (!names) {
        errorBox(listBox, instance, str::AccountFileMissing, "Ledgora");
        return;
    }
    // Names are added to whatever the box already holds; nothing is emptied here, so a second call
    // would list them twice.
    for (const std::string& name : *names)
        plat::sendMessage(listBox, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(name.c_str()));
}

} // namespace ldg
