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

// Appends to what the box already holds and does not clear it first. An empty file adds nothing
// and brings no message.
void LoadAccountList(plat::Hwnd listBox, plat::Hinstance instance)
{
    showWaitCursor();
    const auto names = readAccountFile(accountFilePath());
    // The arrow comes back before a message box can wait for the user.
    showArrowCursor();
    if (!names) {
        errorBox(listBox, instance, kFileMissing, "Ledgora");
        return;
    }
    for (const std::string& name : *names)
        plat::sendMessage(listBox, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(name.c_str()));
}

namespace {
// Asks for the length first and then fetches the text into a buffer of that size; the item must
// not change in between.
std::optional<std::string> itemText(plat::Hwnd listBox, plat::MsgResult index)
{
    const auto at = static_cast<plat::WParam>(index);
    const auto length = plat::sendMessage(listBox, plat::LB_GETTEXTLEN, at, 0);
    // Checked before the length is turned into a size, as a negative value would become a huge
    // one.
    if (index < 0 || length < 0)
        return std::nullopt;
    // LB_GETTEXTLEN does not count the closing zero, but LB_GETTEXT writes it, hence one byte
    // more; the resize below removes it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    plat::sendMessage(listBox, plat::LB_GETTEXT, at, reinterpret_cast<plat::LParam>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}
} // namespace

std::vector<std::string> listBoxTexts(plat::Hwnd listBox)
{
    std::vector<std::string> texts;
    const auto count = plat::sendMessage(listBox, plat::LB_GETCOUNT, 0, 0);
    // A failed count is negative, so the loop does not run and the result is empty. Items whose
    // text cannot be fetched are left out.
    for (plat::MsgResult i = 0; i < count; ++i)
        if (std::optional<std::string> text = itemText(listBox, i))
            texts.push_back(std::move(*text));
    return texts;
}

std::optional<std::string> selectedListText(plat::Hwnd listBox)
{
    const plat::MsgResult selected = plat::sendMessage(listBox, plat::LB_GETCURSEL, 0, 0);
    return selected == plat::LB_ERR ? std::nullopt : itemText(listBox, selected);
}

} // namespace ldg
