// TImportDialog: dialog 7. The user picks a dBase table in a directory
// list, sees its fields and names in seven mapping fields which field feeds
// which part of the vouchers; OK adds a voucher per record to the open year.
#pragma once

#include "exchange/core/DbfImport.h"
#include "platform/qt/TDialog.h"

#include <string>

namespace ldg {

class FrameHost;

class TImportDialog : public plat::TDialog {
public:
    explicit TImportDialog(FrameHost& host);

    void setupWindow() override;
    void ok() override;
    void cancel() override;

    // The table chosen last; it outlives the dialog, so that OK without a
    // new choice imports it again.
    static std::string& chosenPath();

private:
    void fileListNotified(unsigned code);
    void fieldListNotified(unsigned code);
    void clearMapping();
    void showHelp();
    // Message `id` with the details of where the import stopped.
    void showStop(const ImportOutcome& outcome);

    FrameHost& m_host;
    DbfImport m_import;
    bool m_running = false;
};

} // namespace ldg
