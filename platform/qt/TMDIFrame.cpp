// MDI frame: client layout, child operations and menu swap.
#include "platform/qt/TMDIFrame.h"

#include "platform/qt/MdiClient.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"

#include <algorithm>

namespace ldg::plat {

// Keeps an MDI client window fitted into a frame and passes work on to its children. setupWindow
// creates the client between the two reserved bands, and layoutClient refits it after a resize, a
// band change or a menu swap. Commands and focus the frame does not use itself move on to the
// active child. Until the window exists, menu and bands are merely stored, for setupWindow to use.
TMDIFrame::TMDIFrame(const std::string& title, Hmenu menu, int pos)
    : TWindow(nullptr, title), childMenuPos(pos), m_menu(menu)
{
    attr.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    attr.menu = menu;
}

void TMDIFrame::setupWindow()
{
    // The menu goes in before the client area is measured, as a menu bar takes its height from
    // that area.
    if (m_menu != nullptr)
        setMenu(hWindow, m_menu);
    const Rect r = getClientRect(hWindow);
    // With a client height of 400 and bands of 30 and 20, the MDI client starts at 30 and is 350
    // high; bands larger than the frame give height 0, not a negative one.
    clientWnd = createMdiClient(hWindow, getSubMenu(m_menu, childMenuPos), 0, m_topBand, r.width(),
                                std::max(0, r.height() - m_topBand - m_bottomBand));
    TWindow::setupWindow();
}

void TMDIFrame::setClientBands(int top, int bottom)
{
    m_topBand = top;
    m_bottomBand = bottom;
    layoutClient();
}

void TMDIFrame::layoutClient()
{
    if (hWindow == 0 || clientWnd == 0)
        return;
    const Rect r = getClientRect(hWindow);
    moveWindow(clientWnd, 0, m_topBand, r.width(), std::max(0, r.height() - m_topBand - m_bottomBand), true);
}

MsgResult TMDIFrame::defaultProcessing(MsgId message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_SIZE:
        layoutClient();
        return 0;
    case WM_COMMAND:
        // The window list gets the first look at a command, so picking a child there is not
        // forwarded to the active child.
        if (mdiHandleWindowListCommand(clientWnd, static_cast<unsigned>(wParam & 0xFFFF)))
            return 0;
        // Commands the frame does not bind go to the active child.
        if (Hwnd child = mdiActiveChild(clientWnd); child != 0 && lParam == 0)
            return sendMessage(child, message, wParam, lParam);
        return 0;
    case WM_SETFOCUS:
        // The frame does not keep the keyboard focus while a child is active.
        if (Hwnd child = mdiActiveChild(clientWnd))
            setFocus(child);
        return 0;
    default:
        return TWindow::defaultProcessing(message, wParam, lParam);
    }
}

void TMDIFrame::cascadeChildren()
{
    sendMessage(clientWnd, WM_MDICASCADE, 0, 0);
}

void TMDIFrame::tileChildren()
{
    sendMessage(clientWnd, WM_MDITILE, 0, 0);
}

void TMDIFrame::arrangeIcons()
{
    sendMessage(clientWnd, WM_MDIICONARRANGE, 0, 0);
}

bool TMDIFrame::canClose()
{
    for (Hwnd h : mdiChildren(clientWnd)) {
        TWindow* child = TWindow::fromHandle(h);
        // Child windows without a TWindow object have no check to ask and do not block closing.
        if (child != nullptr && !child->canClose())
            return false;
    }
    return TWindow::canClose();
}

bool TMDIFrame::closeChildren()
{
    // Works on its own copy of the list, since destroying children changes the client's. Asking
    // and destroying are separate passes: if the third of three children refuses, the first two
    // are still there.
    const std::vector<Hwnd> kids = mdiChildren(clientWnd);
    for (Hwnd h : kids) {
        TWindow* child = TWindow::fromHandle(h);
        if (child != nullptr && !child->canClose())
            return false;
    }
    for (Hwnd h : kids)
        destroyWindow(h);
    return true;
}

TWindow* TMDIFrame::activeChild() const
{
    return TWindow::fromHandle(mdiActiveChild(clientWnd));
}

bool TMDIFrame::createChild(TWindow* child)
{
    // A child with another parent is refused before anything is created.
    return child != nullptr && child->parent() == this && child->create();
}

void TMDIFrame::setFrameMenu(Hmenu menu)
{
    m_menu = menu;
    attr.menu = menu;
    if (hWindow == 0)
        return;
    setMenu(hWindow, menu);
    // The client must learn the new popup, or it would go on keeping its window list in the old
    // menu.
    setMdiWindowMenu(clientWnd, getSubMenu(menu, childMenuPos));
    // The new menu bar may differ in height, so the client is fitted again.
    layoutClient();
}

} // namespace ldg::plat
