// TNewAccountDialog: dialog 19, one account name of at most 46 characters.
// An empty name ends the dialog as if it had been cancelled.
#pragma once

#include "platform/qt/TDialog.h"

#include <string>

namespace ldg {

class TNewAccountDialog : public plat::TDialog {
public:
    TNewAccountDialog(plat::Hwnd owner, plat::Hinstance module);

    void setupWindow() override;
    void ok() override;

    // The name as typed, once the dialog ended with OK.
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace ldg
