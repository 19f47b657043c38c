// Dialog 18: the account list, new, delete, OK, Cancel and help; the new
// name comes from dialog 19.
#include "evaluations/ui/AccountsDialog.h"

#include "common/ui/AccountListBox.h"
#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FrameHost.h"
#include "common/ui/HelpKeyword.h"
#include "evaluations/ui/NewAccountDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TWindow.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/AccountFile.h"

#include <string>

namespace ldg {

// Only the dialog's own buttons are bound here; OK arrives through the override of ok().
TAccountsDialog::TAccountsDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, dlg::Accounts, module), m_module(module)
{
    bindCommand(ctl::accounts::New, [this](unsigned) { newAccount(); });
    bindCommand(ctl::accounts::Delete, [this](unsigned) { deleteAccount(); });
    bindCommand(plat::IDHELP, [this](unsigned) { showHelp(); });
}

// The box is filled before the selection is set, since item 0 must exist to be selected.
void TAccountsDialog::setupWindow()
{
    LoadAccountList(item(ctl::accounts::Accounts), m_module);
    sendItemMessage(ctl::accounts::Accounts, plat::LB_SETCURSEL, 0);
}

// After a failed save the dialog stays open with the edited list, so the user can try again or
// cancel.
void TAccountsDialog::ok()
{
    if (SaveAccountList())
        closeWindow(plat::IDOK);
}

// The list box is the only copy of the edited list; its items go to the file in the order shown.
bool TAccountsDialog::SaveAccountList()
{
    showWaitCursor();
    const bool written =
        writeAccountFile(accountFilePath(), plat::listBoxTexts(item(ctl::accounts::Accounts)));
    // Restored on success and failure alike, and before the message appears.
    showArrowCursor();
    if (!written)
        errorBox(hWindow, m_module, str::AccountFileNotSaved, "Ledgora");
    return written;
}

// The name goes into the box only; the file changes when OK saves, which is why Cancel can drop
// it.
void TAccountsDialog::newAccount()
{
    TNewAccountDialog dialog(hWindow, m_module);
    if (dialog.execute() != plat::IDOK)
        return;
    sendItemMessage(ctl::accounts::Accounts, plat::LB_ADDSTRING, 0,
                    reinterpret_cast<plat::LParam>(dialog.name().c_str()));
}

void TAccountsDialog::deleteAccount()
{
    // Without a selection nothing goes, and the first item becomes the
    // selected one.
    auto index = sendItemMessage(ctl::accounts::Accounts, plat::LB_GETCURSEL);
    if (index == plat::LB_ERR)
        index = 0;
    else
        sendItemMessage(ctl::accounts::Accounts, plat::LB_DELETESTRING, static_cast<plat::WParam>(index));
    // After a deletion the next item has moved up to this index and becomes selected: with item 1
    // of four deleted, the former item 2 is chosen, so repeated deletes work down the list.
    sendItemMessage(ctl::accounts::Accounts, plat::LB_SETCURSEL, static_cast<plat::WParam>(index));
}

void TAccountsDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, str::HelpAccounts);
}

void accountsCommand(FrameHost& host)
{
    TAccountsDialog dialog(host.window().hWindow, plat::programInstance());
    // The result is not needed: on OK the dialog has already written the file before it closes.
    dialog.execute();
}

} // namespace ldg
