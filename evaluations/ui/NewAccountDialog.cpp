// Dialog 19: the name field; OK ends with it, unless it is empty.
#include "evaluations/ui/NewAccountDialog.h"

#include "platform/qt/ControlMessages.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/AccountFile.h"

namespace ldg {

TNewAccountDialog::TNewAccountDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, dlg::NewAccount, module)
{
}

void TNewAccountDialog::setupWindow()
{
    sendItemMessage(ctl::newAccount::Name, plat::EM_LIMITTEXT, static_cast<plat::WParam>(kAccountNameMax));
}

void TNewAccountDialog::ok()
{
    std::string name = itemText(ctl::newAccount::Name);
    // The field's limit holds for typing; a text set otherwise is cut here.
    if (name.size() > kAccountNameMax)
        name.resize(kAccountNameMax);
    m_name = name;
    closeWindow(name.empty() ? plat::IDCANCEL : plat::IDOK);
}

} // namespace ldg
