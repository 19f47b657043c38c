// The digit and decimal filters: a table of filtered edits with their
// previous procedure and accepted decimal character.
#include "common/ui/EntryFilters.h"

#include "platform/qt/System.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/Window.h"

#include <unordered_map>

namespace ldg {
namespace {

struct Filtered {
    plat::WindowProc previous = nullptr;
    char decimal = 0; // 0 for the digit filter
};

// One table serves both filters. It is built on the first call, so code running during static
// initialisation elsewhere can already use it.
std::unordered_map<plat::Hwnd, Filtered>& filtered()
{
    static std::unordered_map<plat::Hwnd, Filtered> table;
    return table;
}

int g_refused = 0;

// A second attach must do nothing: it would save the filter itself as the previous procedure, and
// passing a message on would then recurse without end.
void attach(plat::Hwnd edit, plat::WindowProc filter, char decimal)
{
    if (!plat::isWindow(edit) || filtered().count(edit) != 0)
        return;
    const plat::WindowProc previous = plat::setWindowProc(edit, filter);
    if (previous == nullptr)
        return;
    filtered()[edit] = Filtered{previous, decimal};
}

// Backspace, tab, return and escape arrive as characters 8, 9, 13 and 27 and must pass, or the
// field could not be corrected or left by key. With ',' as the decimal character 44 passes and '.'
// (46) is refused, as is a minus sign.
bool passes(unsigned character, char decimal)
{
    switch (character) {
    case 8: case 9: case 13: case 27:
        return true;
    default:
        break;
    }
    if (character >= '0' && character <= '9')
        return true;
    // The cast keeps a decimal character above 127 from being sign-extended, which would make it
    // compare unequal to the typed code.
    return decimal != 0 && character == static_cast<unsigned char>(decimal);
}

plat::MsgResult filterProc(plat::Hwnd window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    auto it = filtered().find(window);
    if (it == filtered().end())
        return plat::defWindowProc(window, message, wParam, lParam);
    // A copy, not a reference: the erase below destroys the table's element, while the last call
    // still needs the previous procedure.
    const Filtered entry = it->second;
    if (message == plat::WM_CHAR && !passes(static_cast<unsigned>(wParam), entry.decimal)) {
        ++g_refused;
        plat::messageBeep();
        return 0;
    }
    // Forgotten also on WM_NCDESTROY: the handle may be reused.
    if (message == plat::WM_CLOSE || message == plat::WM_NCDESTROY) {
        plat::setWindowProc(window, entry.previous);
        filtered().erase(window);
    }
    return plat::callWindowProc(entry.previous, window, message, wParam, lParam);
}

} // namespace

void AttachDigitFilter(plat::Hwnd edit, plat::Hinstance)
{
    attach(edit, &__WNDNUM, 0);
}

void AttachDecimalFilter(plat::Hwnd edit, plat::Hinstance, char decimal)
{
    // A NUL decimal character would let nothing extra through: digits only.
    attach(edit, &__WNDFLOAT, decimal);
}

plat::MsgResult __WNDNUM(plat::Hwnd window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    return filterProc(window, message, wParam, lParam);
}

plat::MsgResult __WNDFLOAT(plat::Hwnd window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam)
{
    return filterProc(window, message, wParam, lParam);
}

int refusedKeystrokes()
{
    return g_refused;
}

} // namespace ldg
