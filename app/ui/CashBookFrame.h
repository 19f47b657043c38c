// TCashBookFrame: the main window. An MDI frame with the tool band of
// fifteen picture buttons above the client and the status band below it;
// binds every command of the menus, accelerators and buttons to its handler
// and keeps buttons and menu items enabled as the open year allows.
#pragma once

#include "platform/qt/TMDIFrame.h"

#include <map>
#include <string>

namespace ldg {

class TCashBookWindow;

class TCashBookFrame : public plat::TMDIFrame {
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

    // The open year's window; nullptr while no year is open (the window
    // goes with its handle, so the frame keeps the handle).
    TCashBookWindow* cashBookWindow() const;
    void setCashBookWindow(TCashBookWindow* window);

    // Command 17 and every command whose handler comes later.
    void notAvailable();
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
};

} // namespace ldg
