// Reading ldg.gr into a list box, and a list box's texts.
#include "evaluations/ui/AccountListBox.h"

#include "app/ui/CommonHelpers.h"
#include "app/ui/ErrorBox.h"
#include "evaluations/core/AccountFile.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"

namespace ldg {

namespace {
constexpr int kFileMissing = 115;
}

void LoadAccountList(plat::Hwnd listBox, plat::Hinstance instance)
{
    showWaitCursor();
    const auto names = readAccountFile(accountFilePath());
    showArrowCursor();
    if (!names) {
        errorBox(listBox, instance, kFileMissing, "Ledgora");
        return;
    }
    for (const std::string& name : *names)
        plat::sendMessage(listBox, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(name.c_str()));
}

std::vector<std::string> listBoxTexts(plat::Hwnd listBox)
{
    std::vector<std::string> texts;
    const auto count = plat::sendMessage(listBox, plat::LB_GETCOUNT, 0, 0);
    for (plat::MsgResult i = 0; i < count; ++i) {
        const auto index = static_cast<plat::WParam>(i);
        const auto length = plat::sendMessage(listBox, plat::LB_GETTEXTLEN, index, 0);
        if (length < 0)
            continue;
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        plat::sendMessage(listBox, plat::LB_GETTEXT, index, reinterpret_cast<plat::LParam>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace ldg
