// TOpenItemsWindow: the MDI child "Offene Posten" of open-items mode: the
// caption strip on top, the open-item rows below. Forwards keys to the rows,
// puts the toolbar into open-items state when it gets the focus, and on
// closing asks whether a changed list is to be saved, then returns to the
// cash book of the open year.
#pragma once

#include "openitems/ui/OpCap.h"
#include "openitems/ui/OpenItemsList.h"
#include "platform/qt/TWindow.h"

#include <string>

namespace ldg {

class FrameHost;

class TOpenItemsWindow : public plat::TWindow {
public:
    TOpenItemsWindow(FrameHost& host, const std::string& title);

    void getWindowClass(plat::WindowClass& cls) const override;

    TOpCap* caption = nullptr;
    TOpenItemsList* list = nullptr;
    // The cash book window hidden while this one is open, 0 when none.
    plat::Hwnd cashBookHandle = 0;

    // Statistics, open and close year and change voucher off; the buttons
    // that capture, cancel and search open items on.
    static void toolbarForOpenItems(plat::Hwnd mainWindow);

private:
    void sized(plat::TMessage& m);
    // The closing sequence; the window stays when the user cancels or the
    // save fails.
    void closing();

    FrameHost& m_host;
};

} // namespace ldg
