// Steps of window creation shared by plain and MDI windows, and the hooks
// the Qt widgets call back into. Internal to the layer.
#pragma once

#include "platform/qt/WindowRecord.h"

namespace ldg::plat {

// A record filled from the class; nullptr when the class is unknown.
WindowRecord* newWindowRecord(const std::string& className, const std::string& title,
                              std::uint32_t style, Hwnd parent, int id);
// Sends WM_CREATE, shows the window when its style says so; returns the
// handle, or 0 when WM_CREATE refused (the window is destroyed then).
Hwnd finishCreate(WindowRecord* rec, int x, int y, int width, int height, void* createParam);
// Makes the surface the size of the client area, keeping what it showed;
// contexts drawing on the old one let go of it first.
void fitSurface(WindowRecord* rec);
// Qt moved the keyboard focus to this window.
void focusArrivedFromQt(Hwnd hwnd);
QWidget* widgetOf(Hwnd hwnd);
// The MDI client keeps its list of children and the window menu current.
void mdiChildDestroyed(Hwnd client, Hwnd child);
void mdiChildRenamed(Hwnd client);

} // namespace ldg::plat
