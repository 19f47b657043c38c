// FrameHost: what the commands of every subsystem need from the main window,
// without knowing its class: the window that owns their dialogs, the open
// year and its cash book, the children of the MDI client, the status field
// and the command states. The frame implements it; tests may too.
#pragma once

#include "common/ui/CaptionStrip.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinTypes.h"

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

    // The open-items window while it exists, else nullptr.
    virtual plat::TWindow* openItemsWindow() = 0;
    // Makes `window` (a new object whose parent is the main window) an MDI
    // child and remembers it as the open-items window. False when it could
    // not be made; the object is then deleted.
    virtual bool openOpenItemsWindow(plat::TWindow* window) = 0;
    // Menu 2 with accelerator table 2 while the open items are shown, menu 1
    // with table 1 otherwise.
    virtual void useOpenItemsMenu(bool on) = 0;
    // PATH\ldg.op, built once at start.
    virtual std::string openItemsPath() const = 0;
    // The frame's strip bitmaps, for the caption strips of its children.
    virtual CaptionBitmaps captionBitmaps() const = 0;
    // The status-bar position read-out of the row lists.
    using PositionReadout = plat::MsgResult (*)(plat::Hwnd, plat::MsgId, plat::WParam, plat::LParam);
    virtual PositionReadout positionReadout() const = 0;
};

} // namespace ldg
