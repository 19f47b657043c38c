// Window creation, destruction, default processing and window operations.
#include "platform/qt/Window.h"

#include "platform/qt/FrameShell.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/HostWidget.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"

#include <QMdiArea>

#include <algorithm>
#include <cstring>

namespace ldg::plat {

namespace {

// Implements handle-based windows on top of Qt widgets. Each handle names a WindowRecord in the
// WindowTable; its widget is the client side, and its outer is the widget that is moved, shown and
// titled, which for a child window is the same one. createWindow makes the record and widgets, and
// finishCreate then sends WM_CREATE and WM_SIZE and shows the window; destroyWindow undoes this.
// Message handlers may destroy windows, so a record pointer has to be looked up again after a
// message is sent.
WindowRecord* rec(Hwnd hwnd)
{
    return WindowTable::instance().find(hwnd);
}

// CW_USEDEFAULT is the smallest int and would otherwise be taken as a far negative coordinate.
int orZero(int v) { return v == CW_USEDEFAULT ? 0 : v; }

} // namespace

QWidget* widgetOf(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? nullptr : r->widget;
}

// Makes the record only: the caller must set widget and outer before finishCreate. Null when the
// class isn't registered or a nonzero parent has no record. The procedure is copied from the
// class, so setWindowProc later affects this one window.
WindowRecord* newWindowRecord(const std::string& className, const std::string& title,
                              std::uint32_t style, Hwnd parent, int id)
{
    ensureApplication();
    const WindowClass* cls = ClassRegistry::instance().find(className);
    if (cls == nullptr || (parent != 0 && rec(parent) == nullptr))
        return nullptr;
    auto r = std::make_unique<WindowRecord>();
    r->className = cls->name;
    r->proc = cls->proc;
    r->classStyle = cls->style;
    r->background = cls->background;
    r->style = style;
    r->parent = parent;
    r->id = id;
    r->text = title;
    // Extra slots start at 0, and a negative count is treated as none.
    r->extra.assign(static_cast<std::size_t>(std::max(cls->extraSlots, 0)), 0);
    return WindowTable::instance().add(std::move(r));
}

// Second half of creation, which needs a record with its widgets set. Returns 0 when WM_CREATE is
// refused or a handler destroys the window on the way.
Hwnd finishCreate(WindowRecord* r, int x, int y, int width, int height, void* createParam)
{
    const Hwnd h = r->hwnd;
    const std::uint32_t style = r->style;
    r->widget->createScrollBars((style & WS_VSCROLL) != 0, (style & WS_HSCROLL) != 0);
    if ((style & WS_DISABLED) != 0)
        r->widget->setEnabled(false);
    if (const WindowClass* cls = ClassRegistry::instance().find(r->className)) {
        // Indexed by the class cursor's value, so the order here has to match the CursorShape
        // enumeration.
        static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::WaitCursor, Qt::IBeamCursor,
                                                 Qt::CrossCursor};
        r->widget->setCursor(shapes[static_cast<int>(cls->cursor)]);
    }
    r->widget->relayout();

    // Lives only for the WM_CREATE call, and its strings point into the record; a handler that
    // needs them later has to copy them.
    CreateStruct cs;
    cs.createParam = createParam;
    cs.parent = r->parent;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = style;
    cs.id = r->id;
    cs.name = r->text.c_str();
    cs.className = r->className.c_str();
    if (sendMessage(h, WM_CREATE, 0, reinterpret_cast<LParam>(&cs)) == -1) {
        destroyWindow(h);
        return 0;
    }
    // The WM_CREATE handler may have destroyed the window, which would leave the old pointer
    // dangling. The same holds after WM_SIZE below.
    if ((r = rec(h)) == nullptr)
        return 0;
    r->created = true;
    const QSize client = r->widget->clientSize();
    // The first size message comes after WM_CREATE, when the window's object is attached and can
    // work out its page sizes.
    sendMessage(h, WM_SIZE, SIZE_RESTORED,
                makeLong(static_cast<unsigned>(client.width()), static_cast<unsigned>(client.height())));
    if ((r = rec(h)) == nullptr)
        return 0;
    if ((style & WS_VISIBLE) != 0) {
        // With the bit cleared, showWindow takes the window as hidden, sets the bit again and
        // invalidates the whole client area for the first paint.
        r->style &= ~WS_VISIBLE;
        showWindow(h, (style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
    return h;
}

Hwnd createWindow(const std::string& className, const std::string& title, std::uint32_t style,
                  int x, int y, int width, int height, Hwnd parent, int id, void* createParam)
{
    WindowRecord* r = newWindowRecord(className, title, style, parent, id);
    if (r == nullptr)
        return 0;
    // WS_CHILD without a parent still gives a top-level window with a frame.
    const bool child = (style & WS_CHILD) != 0 && parent != 0;
    if (child) {
        r->widget = new HostWidget(r->hwnd, rec(parent)->widget);
        r->outer = r->widget;
        // A child has no default size: CW_USEDEFAULT becomes 0, and negative sizes are raised to
        // 0.
        r->widget->setGeometry(orZero(x), orZero(y), std::max(orZero(width), 0),
                               std::max(orZero(height), 0));
    } else {
        r->widget = new HostWidget(r->hwnd, nullptr);
        // The shell is the outer widget and carries the title, while the host widget inside it
        // stays the client area.
        auto* shell = new FrameShell(r->hwnd, r->widget);
        r->outer = shell;
        shell->setWindowTitle(toQString(title));
        // Only a top-level window has a default size, 640 by 480, and it is at least 1 by 1.
        const int w = width == CW_USEDEFAULT ? 640 : width;
        const int hgt = height == CW_USEDEFAULT ? 480 : height;
        shell->setGeometry(orZero(x), orZero(y), std::max(w, 1), std::max(hgt, 1));
    }
    return finishCreate(r, x, y, width, height, createParam);
}

// Tears down in a fixed order: WM_DESTROY to the window, then the children, then WM_NCDESTROY, and
// only then the record and widget. Handlers can therefore still use the handle during both
// messages, and child windows during the first.
bool destroyWindow(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    // The destroying flag turns a nested call from a handler into a no-op, so neither message is
    // sent twice.
    if (r == nullptr || r->destroying)
        return false;
    r->destroying = true;
    WindowTable& table = WindowTable::instance();
    // Capture and focus are dropped straight in the table, so no WM_KILLFOCUS goes to the dying
    // window.
    if (table.capture() == hwnd)
        table.setCaptureHandle(0);
    if (table.focus() == hwnd)
        table.setFocusHandle(0);
    if (r->outer != nullptr)
        r->outer->hide();
    sendMessage(hwnd, WM_DESTROY, 0, 0);
    for (Hwnd child : table.childrenOf(hwnd))
        destroyWindow(child);
    sendMessage(hwnd, WM_NCDESTROY, 0, 0);
    if ((r = rec(hwnd)) == nullptr)
        return true;
    // Copied out because the record must not be read once it has left the table.
    QWidget* outer = r->outer;
    const bool mdi = r->mdiChild;
    const Hwnd parent = r->parent;
    if (auto* sub = dynamic_cast<QMdiSubWindow*>(outer)) {
        if (QMdiArea* area = sub->mdiArea())
            area->removeSubWindow(sub);
    }
    table.remove(hwnd);
    // Deferred, since an event handler of this very widget may be further up the stack.
    if (outer != nullptr)
        outer->deleteLater();
    if (mdi)
        mdiChildDestroyed(parent, hwnd);
    return true;
}

// Already false while the window is being destroyed, although its record can still be found.
// TWindow's destructor relies on this to avoid destroying it again.
bool isWindow(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r != nullptr && !r->destroying;
}

// The fallback for messages a window doesn't handle itself; those without a case here give 0.
MsgResult defWindowProc(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_PAINT: {
        PaintStruct ps;
        beginPaint(hwnd, ps);
        endPaint(hwnd, ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        WindowRecord* r = rec(hwnd);
        // A result of 0 says that nothing was erased, here because the class has no brush or a
        // hollow one.
        if (r == nullptr || r->background == nullptr || isHollowBrush(r->background))
            return 0;
        Hdc dc = reinterpret_cast<Hdc>(wParam);
        const Rect client = getClientRect(hwnd);
        fillRect(dc, client, r->background);
        return 1;
    }
    case WM_CLOSE:
        destroyWindow(hwnd);
        return 0;
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window, wherever inside it the focus is.
        if (wParam == VK_F1 + 3) {
            // Climbs from the focused window through its child-style ancestors; the first window
            // without WS_CHILD, or without a parent, gets the command.
            Hwnd top = hwnd;
            while ((static_cast<std::uint32_t>(getWindowLong(top, GWL_STYLE)) & WS_CHILD) != 0 && getParent(top) != 0)
                top = getParent(top);
            // Posted, not sent, so the key message is finished before the window may be destroyed.
            postMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_SYSCOMMAND:
        // Drops the low four bits before comparing: 0xF063 counts as SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: sendMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: showWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: showWindow(hwnd, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: showWindow(hwnd, SW_RESTORE); break;
        default: break;
        }
        return 0;
    case WM_SETTEXT:
        setWindowText(hwnd, lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    case WM_GETTEXT: {
        // A size of 0 has to be refused here, as wParam - 1 is unsigned and would wrap to a huge
        // count.
        if (wParam == 0 || lParam == 0)
            return 0;
        const std::string text = getWindowText(hwnd);
        // Leaves room for the terminator: with a buffer of 5 and the text "Ledger", n is 4 and the
        // caller gets "Ledg".
        const std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
        reinterpret_cast<char*>(lParam)[n] = '\0';
        return static_cast<MsgResult>(n);
    }
    default:
        return 0;
    }
}

// Returns the previous procedure, so that the new one can pass messages on through callWindowProc.
// A null procedure is refused and changes nothing.
WindowProc setWindowProc(Hwnd hwnd, WindowProc proc)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || proc == nullptr)
        return nullptr;
    WindowProc old = r->proc;
    r->proc = proc;
    return old;
}

WindowProc getWindowProc(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? nullptr : r->proc;
}

MsgResult callWindowProc(WindowProc proc, Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    return proc == nullptr ? 0 : proc(hwnd, message, wParam, lParam);
}

// An unknown handle or index gives 0, which can't be told from a stored 0.
LParam getWindowLong(Hwnd hwnd, int index)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return 0;
    switch (index) {
    case GWL_ID: return r->id;
    case GWL_STYLE: return static_cast<LParam>(r->style);
    case GWL_USERDATA: return r->userData;
    default:
        if (index >= 0 && static_cast<std::size_t>(index) < r->extra.size())
            return r->extra[static_cast<std::size_t>(index)];
        return 0;
    }
}

// Returns the previous value. Setting GWL_STYLE changes only the recorded bits; the widgets are
// not shown, hidden or enabled by it.
LParam setWindowLong(Hwnd hwnd, int index, LParam value)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return 0;
    LParam old = getWindowLong(hwnd, index);
    switch (index) {
    case GWL_ID: r->id = static_cast<int>(value); break;
    case GWL_STYLE: r->style = static_cast<std::uint32_t>(value); break;
    case GWL_USERDATA: r->userData = value; break;
    default:
        if (index >= 0 && static_cast<std::size_t>(index) < r->extra.size())
            r->extra[static_cast<std::size_t>(index)] = value;
        break;
    }
    return old;
}

std::string getClassName(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? std::string() : r->className;
}

Hwnd getParent(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? 0 : r->parent;
}

int getDlgCtrlId(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? 0 : r->id;
}

// Searches direct children only; when an id occurs twice, the first in table order wins.
Hwnd getDlgItem(Hwnd parent, int id)
{
    for (Hwnd h : WindowTable::instance().childrenOf(parent))
        if (rec(h)->id == id)
            return h;
    return 0;
}

std::vector<Hwnd> childWindows(Hwnd parent)
{
    return WindowTable::instance().childrenOf(parent);
}

// Returns whether the window was visible before, not whether the call worked.
bool showWindow(Hwnd hwnd, int command)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || r->outer == nullptr)
        return false;
    const bool wasVisible = (r->style & WS_VISIBLE) != 0;
    switch (command) {
    case SW_HIDE:
        r->style &= ~WS_VISIBLE;
        r->outer->hide();
        return wasVisible;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: r->outer->showMinimized(); break;
    case SW_SHOWMAXIMIZED: r->outer->showMaximized(); break;
    case SW_RESTORE: r->outer->showNormal(); break;
    default: r->outer->show(); break;
    }
    r->widget->show();
    r->style |= WS_VISIBLE;
    // Only the change from hidden to visible asks for a repaint; minimizing or restoring a visible
    // window doesn't.
    if (!wasVisible)
        invalidateRect(hwnd, nullptr, true);
    return wasVisible;
}

// Checks the window and its parents up to the first one without WS_CHILD: a visible child of a
// hidden parent counts as not visible.
bool isWindowVisible(Hwnd hwnd)
{
    for (WindowRecord* r = rec(hwnd); r != nullptr; r = rec(r->parent)) {
        if ((r->style & WS_VISIBLE) == 0)
            return false;
        if ((r->style & WS_CHILD) == 0)
            break;
    }
    // The loop also ends at once for an unknown handle, which must give false.
    return rec(hwnd) != nullptr;
}

bool isIconic(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r != nullptr && r->outer != nullptr && r->outer->isMinimized();
}

bool isZoomed(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r != nullptr && r->outer != nullptr && r->outer->isMaximized();
}

bool moveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || r->outer == nullptr)
        return false;
    r->outer->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    // Looked up again, as the geometry change can run handlers that destroy the window.
    if ((r = rec(hwnd)) != nullptr && repaint)
        invalidateRect(hwnd, nullptr, true);
    return true;
}

// Returns whether the window was disabled before the call.
bool enableWindow(Hwnd hwnd, bool enable)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return false;
    const bool wasDisabled = (r->style & WS_DISABLED) != 0;
    // Already in the wanted state, so no WM_ENABLE is sent. Enabling an enabled window compares
    // false with false and returns false.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        r->style &= ~WS_DISABLED;
    else
        r->style |= WS_DISABLED;
    // A top-level window takes its menu bar along: a disabled frame (the
    // owner of a modal dialog) opens no menu.
    QWidget* shown = (r->style & WS_CHILD) == 0 && r->outer != nullptr ? r->outer : r->widget;
    shown->setEnabled(enable);
    // A disabled window gives up the focus, but only if it holds it itself; a focused child isn't
    // looked at.
    if (!enable && WindowTable::instance().focus() == hwnd)
        setFocus(0);
    sendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

bool isWindowEnabled(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r != nullptr && (r->style & WS_DISABLED) == 0;
}

// Returns the previous focus window. A handle of 0 takes the focus away without giving it to
// another window; an unknown one changes nothing.
Hwnd setFocus(Hwnd hwnd)
{
    WindowTable& table = WindowTable::instance();
    const Hwnd old = table.focus();
    if (old == hwnd || (hwnd != 0 && rec(hwnd) == nullptr))
        return old;
    // Recorded before any message or Qt call, so that when Qt reports the same focus back,
    // focusArrivedFromQt finds nothing to do and the calls don't recurse.
    table.setFocusHandle(hwnd);
    if (old != 0)
        sendMessage(old, WM_KILLFOCUS, hwnd, 0);
    // The WM_KILLFOCUS handler may have moved the focus elsewhere; then this window gets neither
    // the Qt focus nor WM_SETFOCUS.
    if (hwnd != 0 && table.focus() == hwnd) {
        if (WindowRecord* r = rec(hwnd))
            r->widget->setFocus(Qt::OtherFocusReason);
        sendMessage(hwnd, WM_SETFOCUS, old, 0);
    }
    return old;
}

// Brings in focus changes that began in Qt, such as a click, and ignores the echo of setFocus.
void focusArrivedFromQt(Hwnd hwnd)
{
    if (WindowTable::instance().focus() != hwnd)
        setFocus(hwnd);
}

Hwnd getFocus()
{
    return WindowTable::instance().focus();
}

// Returns the previous capture window; an unknown handle, 0 included, leaves the capture as it is.
Hwnd setCapture(Hwnd hwnd)
{
    WindowTable& table = WindowTable::instance();
    const Hwnd old = table.capture();
    if (rec(hwnd) != nullptr)
        table.setCaptureHandle(hwnd);
    return old;
}

void releaseCapture()
{
    WindowTable::instance().setCaptureHandle(0);
}

Hwnd getCapture()
{
    return WindowTable::instance().capture();
}

Rect getClientRect(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return {};
    const QSize s = r->widget->clientSize();
    return Rect{0, 0, s.width(), s.height()};
}

Rect getWindowRect(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr || r->outer == nullptr)
        return {};
    QWidget* o = r->outer;
    // A top-level window's rectangle is the one it was placed at: inside any
    // decoration a window manager adds, so saved and restored ones agree.
    QRect g = o->isWindow() ? o->geometry() : QRect(o->mapToGlobal(QPoint(0, 0)), o->size());
    // Built from width and height because QRect::right() is left + width - 1, while this layer's
    // right and bottom are exclusive.
    return Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Measured from the client widget, not the outer frame. An unknown handle gives the point back
// unchanged, as in screenToClient.
Point clientToScreen(Hwnd hwnd, Point p)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return p;
    const QPoint g = r->widget->mapToGlobal(QPoint(p.x, p.y));
    return Point{g.x(), g.y()};
}

Point screenToClient(Hwnd hwnd, Point p)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return p;
    const QPoint l = r->widget->mapFromGlobal(QPoint(p.x, p.y));
    return Point{l.x(), l.y()};
}

// The record keeps the program's own bytes, which getWindowText returns; only the Qt title is
// converted. A child whose outer is its own widget has no title to set.
void setWindowText(Hwnd hwnd, const std::string& text)
{
    WindowRecord* r = rec(hwnd);
    if (r == nullptr)
        return;
    r->text = text;
    if (r->outer != nullptr && r->outer != r->widget)
        r->outer->setWindowTitle(toQString(text));
    if (r->mdiChild)
        mdiChildRenamed(r->parent);
}

std::string getWindowText(Hwnd hwnd)
{
    WindowRecord* r = rec(hwnd);
    return r == nullptr ? std::string() : r->text;
}

} // namespace ldg::plat
