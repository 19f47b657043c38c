// Dialog 19: field 102 takes the name; OK ends with it, unless it is empty.
#include "evaluations/ui/NewAccountDialog.h"

#include "platform/qt/ControlMessages.h"
#include "state/core/AccountFile.h"

namespace ldg {

namespace {
constexpr int kNameField = 102;
constexpr int kNewAccountDialog = 19;
} // namespace

TNewAccountDialog::TNewAccountDialog(plat::Hwnd owner, plat::Hinstance module)
    : TDialog(owner, kNewAccountDialog, module)
{
}

void TNewAccountDialog::setupWindow()
{
    sendItemMessage(kNameField, plat::EM_LIMITTEXT, static_cast<plat::WParam>(kAccountNameMax));
}

void TNewAccountDialog::ok()
{
    std::string name = itemText(kNameField);
    // The field's limit holds for typing; a text set otherwise is cut here.
    if (name.size() > kAccountNameMax)
        name.resize(kAccountNameMax);
    m_name = name;
    closeWindow(name.empty() ? plat::IDCANCEL : plat::IDOK);
}

} // namespace ldg
