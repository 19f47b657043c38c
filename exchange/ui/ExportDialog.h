// TExportDialog: dialog 22, the format of the export. OK writes every
// voucher of the open year into the format's file in the data directory,
// with the progress in the frame's status field, and names the file in
// dialog 47 afterwards.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;

class TExportDialog : public plat::TDialog {
public:
    explicit TExportDialog(FrameHost& host);

    void ok() override;

private:
    void showHelp();

    FrameHost& m_host;
    bool m_running = false;
};

} // namespace ldg
