// What the layer keeps per window: class data, procedure, styles, text,
// extra slots, the Qt widgets that show it, its client surface and the
// region still to be painted. Internal to the layer.
#pragma once

#include "platform/qt/WinTypes.h"
#include "platform/qt/WindowClass.h"

#include <QImage>
#include <QRegion>

#include <string>
#include <vector>

class QWidget;
class QScrollBar;

namespace ldg::plat {

class HostWidget;

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int pos = 0;
    QScrollBar* bar = nullptr;
};

struct WindowRecord {
    Hwnd hwnd = 0;
    std::string className;
    WindowProc proc = nullptr;
    std::uint32_t style = 0;
    std::uint32_t classStyle = 0;
    Hbrush background = nullptr;
    int id = 0;
    Hwnd parent = 0;
    std::string text;                 // Windows-1252
    std::vector<LParam> extra;
    LParam userData = 0;
    Hmenu menu = nullptr;

    HostWidget* widget = nullptr;     // the client area
    QWidget* outer = nullptr;         // what moves: the widget, the top-level shell or the MDI frame
    bool mdiChild = false;
    bool destroying = false;
    bool created = false;             // WM_CREATE has run; WM_SIZE may be sent

    QImage surface;                   // the client pixels, painted by our device contexts
    // The client size. The surface is made to fit it only when it is next
    // drawn on or shown (fitSurface), not at every resize on the way there.
    QSize surfaceSize;
    QRegion updateRegion;
    bool eraseNeeded = false;
    // Contexts drawing on the surface now; they let go of it before it is replaced.
    std::vector<DeviceContext*> openContexts;

    ScrollBarState vscroll;
    ScrollBarState hscroll;
};

} // namespace ldg::plat
