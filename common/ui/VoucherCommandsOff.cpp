/*
 * Disables voucher buttons and menu items of the main window from two id tables; a command that
 * needs a voucher belongs in the table of each place where it appears.
 */
#include "common/ui/VoucherCommandsOff.h"

#include "platform/qt/Menu.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {
namespace {

constexpr int kVoucherButtons[] = {toolbar::NewVoucher, toolbar::CancelVoucher, toolbar::SearchVoucher,
                                   toolbar::ChangeVoucher};
constexpr unsigned kVoucherItems[] = {cmd::NewVoucher, cmd::SearchVoucher, cmd::CancelVoucher,
                                      cmd::ChangeVoucher, cmd::RepeatSearch, cmd::Import,
                                      cmd::Export, cmd::Renumber, cmd::Sort};

} // namespace

void switchVoucherCommandsOff(plat::Hwnd mainWindow, bool enablePrint)
{
    // Without a main window there is nothing to switch.
    if (mainWindow == 0)
        return;
    // False leaves the print button in its present state; it does not switch it off.
    if (enablePrint)
        plat::enableWindow(plat::getDlgItem(mainWindow, toolbar::Print), true);
    for (int id : kVoucherButtons)
        plat::enableWindow(plat::getDlgItem(mainWindow, id), false);
    // MF_GRAYED alone addresses items by command id, not by position.
    if (plat::Hmenu menu = plat::getMenu(mainWindow); menu != nullptr)
        for (unsigned id : kVoucherItems)
            plat::enableMenuItem(menu, id, plat::MF_GRAYED);
}

} // namespace ldg
