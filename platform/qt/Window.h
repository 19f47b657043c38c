// Windows by handle: creation by class name, destruction, procedures and
// subclassing, default processing, and the window operations (show, move,
// enable, focus, capture, rectangles, invalidation, scrolling, text, scroll
// bars, extra slots). Texts are Windows-1252.
#pragma once

#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/WinTypes.h"

#include <string>
#include <vector>

namespace ldg::plat {

// WM_CREATE's long parameter points to this.
struct CreateStruct {
    void* createParam = nullptr;
    Hwnd parent = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::uint32_t style = 0;
    int id = 0;
    const char* name = "";
    const char* className = "";
};

Hwnd createWindow(const std::string& className, const std::string& title, std::uint32_t style,
                  int x, int y, int width, int height, Hwnd parent, int id,
                  void* createParam = nullptr);
bool destroyWindow(Hwnd hwnd);
bool isWindow(Hwnd hwnd);

MsgResult defWindowProc(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);
// Subclassing: installs a procedure for this one window, returns the previous.
WindowProc setWindowProc(Hwnd hwnd, WindowProc proc);
WindowProc getWindowProc(Hwnd hwnd);
MsgResult callWindowProc(WindowProc proc, Hwnd hwnd, MsgId message, WParam wParam, LParam lParam);

LParam getWindowLong(Hwnd hwnd, int index);
LParam setWindowLong(Hwnd hwnd, int index, LParam value);
std::string getClassName(Hwnd hwnd);

Hwnd getParent(Hwnd hwnd);
int getDlgCtrlId(Hwnd hwnd);
Hwnd getDlgItem(Hwnd parent, int id);
std::vector<Hwnd> childWindows(Hwnd parent);

bool showWindow(Hwnd hwnd, int command);
bool isWindowVisible(Hwnd hwnd);
bool isIconic(Hwnd hwnd);
bool isZoomed(Hwnd hwnd);
bool moveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint);
// Returns true when the window was disabled before.
bool enableWindow(Hwnd hwnd, bool enable);
bool isWindowEnabled(Hwnd hwnd);

Hwnd setFocus(Hwnd hwnd);
Hwnd getFocus();
Hwnd setCapture(Hwnd hwnd);
void releaseCapture();
Hwnd getCapture();

Rect getClientRect(Hwnd hwnd);
Rect getWindowRect(Hwnd hwnd);   // screen coordinates
Point clientToScreen(Hwnd hwnd, Point p);
Point screenToClient(Hwnd hwnd, Point p);

void invalidateRect(Hwnd hwnd, const Rect* rect, bool erase);
void validateRect(Hwnd hwnd, const Rect* rect);
Rect getUpdateRect(Hwnd hwnd);
// Paints the invalid part now, if any.
void updateWindow(Hwnd hwnd);
// Moves the client pixels by (dx, dy); the uncovered part becomes invalid.
void scrollWindow(Hwnd hwnd, int dx, int dy);

void setWindowText(Hwnd hwnd, const std::string& text);
std::string getWindowText(Hwnd hwnd);

// Window scroll bars (SB_VERT, SB_HORZ); the range is at most 32767 wide. A
// bar with an empty range is hidden.
void setScrollRange(Hwnd hwnd, int bar, int min, int max, bool redraw);
void getScrollRange(Hwnd hwnd, int bar, int& min, int& max);
int setScrollPos(Hwnd hwnd, int bar, int pos, bool redraw);
int getScrollPos(Hwnd hwnd, int bar);

} // namespace ldg::plat
