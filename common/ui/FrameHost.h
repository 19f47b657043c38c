// FrameHost: what the commands of every subsystem need from the main window,
// without knowing its class: the window that owns their dialogs, the open
// year and its cash book, the children of the MDI client, the status field
// and the command states. The frame implements it; tests may too.
#pragma once

#include <string>

namespace ldg {

namespace plat {
class TWindow;
}

class OpenItemData;
class TListWindow;
class YearData;

class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The main window: owner of every dialog and message box.
    virtual plat::TWindow& window() = 0;
    // The program's one open year (all zero while none is open).
    virtual YearData& year() = 0;
    // The open items in memory.
    virtual OpenItemData& openItems() = 0;

    // The open year's cash book window and its row list; nullptr while
    // no year window is open.
    virtual plat::TWindow* cashBookWindow() = 0;
    virtual TListWindow* cashBookList() = 0;
    // Opens the cash book window of the open year as a child of the MDI
    // client.
    virtual void openCashBookWindow() = 0;
    // Makes `child` (whose parent is window()) a child of the MDI client;
    // the layer deletes it with its window. False, and the object deleted,
    // when it could not be made.
    virtual bool openChild(plat::TWindow* child) = 0;
    // The MDI child that is active, nullptr when none.
    virtual plat::TWindow* activeChild() const = 0;
    // False when a child refused to close.
    virtual bool closeChildren() = 0;
    virtual void cascadeChildren() = 0;
    virtual void tileChildren() = 0;

    // Writes `text` into the status field, erasing the previous text.
    virtual void showStatusText(const std::string& text) = 0;
    // A year was opened or closed: buttons and menu items follow.
    virtual void commandStatesChanged() = 0;
};

} // namespace ldg
