// The one busy notice and its owner's disabling.
#include "common/ui/BusyNotice.h"

#include "platform/qt/Dialog.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"

namespace ldg {
namespace {

plat::Hwnd g_notice = 0;

} // namespace

void ShowBusyNotice(plat::Hwnd owner, plat::Hinstance instance, int dialogId)
{
    // A second notice replaces the first rather than leaving it behind.
    if (g_notice != 0 && plat::isWindow(g_notice))
        plat::destroyWindow(g_notice);
    g_notice = plat::createDialog(instance, dialogId, owner, nullptr);
    if (g_notice == 0)
        return;
    if (owner != 0)
        plat::enableWindow(owner, false);
    plat::showWindow(g_notice, plat::SW_SHOW);
    // Painted now: the work that follows keeps the loop from doing it.
    plat::updateWindow(g_notice);
    for (plat::Hwnd child : plat::childWindows(g_notice))
        plat::updateWindow(child);
}

void HideBusyNotice(plat::Hwnd owner)
{
    if (owner != 0)
        plat::enableWindow(owner, true);
    if (g_notice != 0 && plat::isWindow(g_notice))
        plat::destroyWindow(g_notice);
    g_notice = 0;
}

plat::Hwnd busyNoticeWindow()
{
    return g_notice;
}

} // namespace ldg
