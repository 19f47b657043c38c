// Dialog 18: list box 99, buttons 10 (new), 11 (delete), OK, Cancel and
// help 998; the new name comes from dialog 19.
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
#include "state/core/AccountFile.h"

#include <string>

namespace ldg {

namespace {
constexpr int kAccountsDialog = 18;
constexpr int kList = 99;
constexpr int kNewButton = 10;
constexpr int kDeleteButton = 11;
constexpr int kHelpButton = 998;
constexpr int kHelpKeyword = 104;
constexpr int kSaveFailed = 116;
} // namespace

TAccountsDialog::TAccountsDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, kAccountsDialog, module), m_module(module)
{
    bindCommand(kNewButton, [this](unsigned) { newAccount(); });
    bindCommand(kDeleteButton, [this](unsigned) { deleteAccount(); });
    bindCommand(kHelpButton, [this](unsigned) { showHelp(); });
}

void TAccountsDialog::setupWindow()
{
    LoadAccountList(item(kList), m_module);
    sendItemMessage(kList, plat::LB_SETCURSEL, 0);
}

void TAccountsDialog::ok()
{
    if (SaveAccountList())
        closeWindow(plat::IDOK);
}

bool TAccountsDialog::SaveAccountList()
{
    showWaitCursor();
    const bool written = writeAccountFile(accountFilePath(), plat::listBoxTexts(item(kList)));
    showArrowCursor();
    if (!written)
        errorBox(hWindow, m_module, kSaveFailed, "Ledgora");
    return written;
}

void TAccountsDialog::newAccount()
{
    TNewAccountDialog dialog(hWindow, m_module);
    if (dialog.execute() != plat::IDOK)
        return;
    sendItemMessage(kList, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(dialog.name().c_str()));
}

void TAccountsDialog::deleteAccount()
{
    // Without a selection nothing goes, and the first item becomes the
    // selected one.
    auto index = sendItemMessage(kList, plat::LB_GETCURSEL);
    if (index == plat::LB_ERR)
        index = 0;
    else
        sendItemMessage(kList, plat::LB_DELETESTRING, static_cast<plat::WParam>(index));
    sendItemMessage(kList, plat::LB_SETCURSEL, static_cast<plat::WParam>(index));
}

void TAccountsDialog::showHelp()
{
    showHelpKeyword(hWindow, m_module, kHelpKeyword);
}

void accountsCommand(FrameHost& host)
{
    TAccountsDialog dialog(host.window().hWindow, plat::programInstance());
    dialog.execute();
}

} // namespace ldg
