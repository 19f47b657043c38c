// TCashBookFrame: the main window. An MDI frame with the tool band of
// fifteen picture buttons above the client and the status band below it;
// binds every command of the menus, accelerators and buttons to its handler
// and keeps buttons and menu items enabled as the open year allows. Owns the
// open year and the open items, and is the host of every command.
#pragma once

#include "common/ui/FrameHost.h"
#include "openitems/core/OpenItemData.h"
#include "platform/qt/TMDIFrame.h"
#include "view/ui/CashBookWindow.h"
#include "year/core/YearData.h"

#include <map>
#include <string>

namespace ldg {

class TCashBookFrame : public plat::TMDIFrame, public FrameHost {
public:
    // Takes the two status fonts (deleted with the frame); `helpPath` is the
    // help file of the data directory.
    TCashBookFrame(const std::string& title, plat::Hmenu menu, plat::Hfont clockFont,
                   plat::Hfont statusFont, std::string helpPath);
    ~TCashBookFrame() override;

    std::string getClassName() const override { return "TCashBookFrame"; }
    void getWindowClass(plat::WindowClass& cls) const override;
    void setupWindow() override;
    void paint(plat::Hdc dc, plat::PaintStruct& ps) override;
    plat::MsgResult windowProc(plat::MsgId message, plat::WParam wParam, plat::LParam lParam) override;

    // Buttons and menu items as the open year and the interface file allow.
    void updateCommandStates();
    // Redraws the date and time in the status band.
    void refreshClock();

    // nullptr when the bitmap could not be loaded.
    plat::Hbitmap bandBitmap(const std::string& name) const;
    plat::Hfont clockFont() const { return m_clockFont; }
    plat::Hfont statusFont() const { return m_statusFont; }
    const std::string& helpPath() const { return m_helpPath; }
    // False when the start-up password was not given: the program must end.
    bool passwordAccepted() const { return m_passwordAccepted; }
    // The About dialog and the password check run in the set-up; tests of
    // the bare frame switch them off.
    void setStartDialogs(bool on) { m_startDialogs = on; }

    // FrameHost
    plat::TWindow& window() override { return *this; }
    YearData& year() override { return m_year; }
    OpenItemData& openItems() override { return m_openItems; }
    // The open year's window; nullptr while no year is open (the window
    // goes with its handle, so the frame keeps the handle).
    TCashBookWindow* cashBookWindow() override;
    TListWindow* cashBookList() override;
    void openCashBookWindow() override;
    bool openChild(plat::TWindow* child) override;
    plat::TWindow* activeChild() const override { return TMDIFrame::activeChild(); }
    bool closeChildren() override { return TMDIFrame::closeChildren(); }
    void cascadeChildren() override { TMDIFrame::cascadeChildren(); }
    void tileChildren() override { TMDIFrame::tileChildren(); }
    void showStatusText(const std::string& text) override;
    void commandStatesChanged() override { updateCommandStates(); }
    plat::TWindow* openItemsWindow() override;
    bool openOpenItemsWindow(plat::TWindow* window) override;
    void useOpenItemsMenu(bool on) override;
    std::string openItemsPath() const override { return m_openItemsPath; }
    CaptionBitmaps captionBitmaps() const override;
    PositionReadout positionReadout() const override;

    // PATH\ldg.op as the application built it at start.
    void setOpenItemsPath(std::string path) { m_openItemsPath = std::move(path); }

    // Command 3: prints what the active child window shows.
    void printCommand();
    void showAbout();
    void exitCommand();

private:
    void bindCommands();
    void menuSelect(plat::WParam id, plat::LParam flags);

    plat::Hfont m_clockFont;
    plat::Hfont m_statusFont;
    std::string m_helpPath;
    std::map<std::string, plat::Hbitmap> m_bands;
    bool m_passwordAccepted = true;
    bool m_startDialogs = true;
    plat::Hwnd m_cashBook = 0;
    plat::Hwnd m_openItemsWindow = 0;
    std::string m_openItemsPath;
    YearData m_year;
    OpenItemData m_openItems;
};

} // namespace ldg
