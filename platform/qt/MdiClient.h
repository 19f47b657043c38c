// The MDI client window: the area of an MDI frame that holds the children.
// It answers the MDI messages (cascade, tile, arrange icons, get and set
// the active child, destroy a child), keeps the window list at the end of
// the frame's window popup, and activates the child chosen there.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>
#include <vector>

class QMdiArea;

namespace ldg::plat {

inline constexpr const char* kMdiClientClass = "MDICLIENT";

// Creates the client as a child of the frame; windowMenu (may be null) gets
// the list of children appended.
Hwnd createMdiClient(Hwnd frame, Hmenu windowMenu, int x, int y, int width, int height);
Hwnd createMdiChild(Hwnd client, const std::string& className, const std::string& title,
                    std::uint32_t style, int x, int y, int width, int height, void* createParam = nullptr);
// Children in creation order.
std::vector<Hwnd> mdiChildren(Hwnd client);
Hwnd mdiActiveChild(Hwnd client);
void setMdiWindowMenu(Hwnd client, Hmenu windowMenu);
// For the frame's default processing: a command from the window list
// activates that child (true when it was one).
bool mdiHandleWindowListCommand(Hwnd client, unsigned command);
QMdiArea* mdiAreaOf(Hwnd client);

} // namespace ldg::plat
