// TAccountsDialog: dialog 18, "Konten bearbeiten": the account list of
// ldg.gr in a sorting list box, new (10) and delete (11) buttons, OK writes
// the list back to the file, Cancel forgets every change. Command 10 runs it.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;

class TAccountsDialog : public plat::TDialog {
public:
    TAccountsDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    // SaveAccountList: closes only when the file was written.
    void ok() override;

    // Writes the list box to ldg.gr; message 116 and false when that fails.
    bool SaveAccountList();

private:
    void newAccount();
    void deleteAccount();
    void showHelp();

    plat::Hinstance m_module;
};

// Command 10.
void accountsCommand(FrameHost& host);

} // namespace ldg
