// The MDI frame window: its menu, the MDI client below an optional tool
// band and above an optional status band (both painted by the frame), the
// window list in one popup of the menu, and the child operations: cascade,
// tile, arrange icons, the active child, closing all children, swapping the
// menu at run time.
#pragma once

#include "platform/qt/TWindow.h"

namespace ldg::plat {

class TMDIFrame : public TWindow {
public:
    TMDIFrame(const std::string& title, Hmenu menu, int childMenuPos);

    void setupWindow() override;
    bool canClose() override;
    MsgResult defaultProcessing(MsgId message, WParam wParam, LParam lParam) override;

    // Reserves bands at the top and bottom of the client area for the frame.
    void setClientBands(int top, int bottom);
    void layoutClient();

    void cascadeChildren();
    void tileChildren();
    void arrangeIcons();
    // Asks every child's close check; destroys them all when each agrees.
    bool closeChildren();
    TWindow* activeChild() const;
    // Makes and shows a child (its parent must be this frame).
    bool createChild(TWindow* child);
    // Swaps the menu bar; the window list moves to the new menu's popup.
    void setFrameMenu(Hmenu menu);
    Hmenu frameMenu() const { return m_menu; }

    Hwnd clientWnd = 0;
    int childMenuPos;

private:
    Hmenu m_menu;
    int m_topBand = 0;
    int m_bottomBand = 0;
};

} // namespace ldg::plat
