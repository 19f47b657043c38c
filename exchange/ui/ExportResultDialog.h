// TExportResultDialog: dialog 47, the path of the file the export wrote, in
// capital letters.
#pragma once

#include "platform/qt/TDialog.h"

#include <string>

namespace ldg {

class TExportResultDialog : public plat::TDialog {
public:
    TExportResultDialog(plat::Hwnd owner, std::string path);

    void setupWindow() override;

private:
    std::string m_path;
};

} // namespace ldg
