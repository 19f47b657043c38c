// Window objects: creation, dispatch by number, paint and close handling.
#include "platform/qt/TWindow.h"

#include "platform/qt/MdiClient.h"
#include "platform/qt/Menu.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TMDIFrame.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace ldg::plat {

// Ties C++ window objects to window handles and routes messages to them. create registers the
// class with staticProc as its procedure and passes the object as creation parameter; WM_CREATE
// then stores that pointer in GWL_USERDATA, where later messages find it. From there windowProc
// tries the bound handlers, then builtIn, which ends in defaultProcessing. Child objects listed in
// m_children are created by their parent's setupWindow and deleted by its destructor, while MDI
// children stay out of that list and are deleted after their window is gone.
TWindow::TWindow(TWindow* parent, const std::string& title) : m_parent(parent), m_title(title)
{
    if (m_parent != nullptr && dynamic_cast<TMDIFrame*>(m_parent) == nullptr) {
        attr.style = WS_CHILD | WS_VISIBLE;
        m_parent->m_children.push_back(this);
    } else if (m_parent != nullptr) {
        // An MDI child lives until its window is closed.
        attr.style = WS_VISIBLE;
        m_deleteOnDestroy = true;
        m_mdiChild = true;
    }
}

TWindow::~TWindow()
{
    // The handle is unhooked before it is destroyed, so WM_DESTROY and WM_NCDESTROY go to
    // defWindowProc and not into an object whose derived part has already been torn down. After
    // WM_NCDESTROY hWindow is 0 and this block is skipped.
    if (hWindow != 0 && isWindow(hWindow)) {
        setWindowLong(hWindow, GWL_USERDATA, 0);
        setWindowProc(hWindow, &defWindowProc);
        destroyWindow(hWindow);
    }
    // Clearing m_parent first keeps the child's destructor from calling detachChild, which would
    // erase from the vector this loop is walking.
    for (TWindow* child : m_children) {
        child->m_parent = nullptr;
        delete child;
    }
    if (m_parent != nullptr && !m_mdiChild)
        m_parent->detachChild(this);
}

// Called when a child object is deleted before its parent, so that the parent doesn't delete it a
// second time.
void TWindow::detachChild(TWindow* child)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

// User data is a TWindow pointer only where staticProc is the procedure, so that is checked before
// the cast. The result is also null for an unknown handle and for a window whose procedure was
// replaced.
TWindow* TWindow::fromHandle(Hwnd hwnd)
{
    if (getWindowProc(hwnd) != &staticProc)
        return nullptr;
    return reinterpret_cast<TWindow*>(getWindowLong(hwnd, GWL_USERDATA));
}

// Overrides choose style, cursor and background here; create sets the name and procedure
// afterwards, so values given for those two are overwritten.
void TWindow::getWindowClass(WindowClass& cls) const
{
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.cursor = CursorShape::Arrow;
    cls.background = getStockObject(WHITE_BRUSH);
}

bool TWindow::create()
{
    if (hWindow != 0)
        return true;
    const std::string name = getClassName();
    // Registration happens once per class name: the first object to use a name settles the cursor
    // and background for later ones. A derived class that wants its own look needs its own
    // getClassName.
    if (ClassRegistry::instance().find(name) == nullptr) {
        WindowClass cls;
        getWindowClass(cls);
        cls.name = name;
        cls.proc = &staticProc;
        if (!registerClass(cls))
            return false;
    }
    if (auto* frame = dynamic_cast<TMDIFrame*>(m_parent)) {
        createMdiChild(frame->clientWnd, name, m_title, attr.style, attr.x, attr.y, attr.w, attr.h, this);
    } else {
        const Hwnd parentHandle = m_parent != nullptr ? m_parent->hWindow : 0;
        createWindow(name, m_title, attr.style, attr.x, attr.y, attr.w, attr.h, parentHandle, attr.id, this);
    }
    // The returned handles can be ignored because staticProc sets hWindow during WM_CREATE and
    // resets it to 0 on WM_NCDESTROY, which also covers a creation that was refused.
    return hWindow != 0;
}

MsgResult TWindow::staticProc(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    auto* self = reinterpret_cast<TWindow*>(getWindowLong(hwnd, GWL_USERDATA));
    // The object is unknown until WM_CREATE brings it in the CreateStruct; messages that arrive
    // earlier get default processing.
    if (self == nullptr && message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CreateStruct*>(lParam);
        self = static_cast<TWindow*>(cs->createParam);
        if (self != nullptr) {
            setWindowLong(hwnd, GWL_USERDATA, reinterpret_cast<LParam>(self));
            self->hWindow = hwnd;
        }
    }
    if (self == nullptr)
        return defWindowProc(hwnd, message, wParam, lParam);
    const MsgResult r = self->windowProc(message, wParam, lParam);
    // Runs only when WM_CREATE was accepted; with -1 finishCreate destroys the window, so no
    // children should be made in it.
    if (message == WM_CREATE && r != -1)
        self->setupWindow();
    if (message == WM_NCDESTROY) {
        self->hWindow = 0;
        if (self->m_deleteOnDestroy) {
            // Handlers further up the stack may still use the object.
            QTimer::singleShot(0, QCoreApplication::instance(), [self] { delete self; });
        }
    }
    return r;
}

void TWindow::setupWindow()
{
    // A child window gets no menu, and neither does an MDI child, although it lacks WS_CHILD in
    // attr.style.
    if (attr.menu != nullptr && (attr.style & WS_CHILD) == 0 && dynamic_cast<TMDIFrame*>(m_parent) == nullptr)
        setMenu(hWindow, attr.menu);
    for (TWindow* child : m_children)
        child->create();
    if (scroller)
        scroller->setBars();
}

void TWindow::paint(Hdc, PaintStruct&) {}

// Asks down the tree of child objects and stops at the first refusal; without children the answer
// is true. MDI children are not in m_children, so this check doesn't reach them.
bool TWindow::canClose()
{
    return std::all_of(m_children.begin(), m_children.end(), [](TWindow* c) { return c->canClose(); });
}

// For the main window the application is asked instead, since closing it ends the message loop
// through WM_DESTROY.
void TWindow::closeWindow()
{
    TApplication* app = TApplication::current();
    const bool isMain = app != nullptr && app->mainWindow() == this;
    const bool mayClose = isMain ? app->canClose() : canClose();
    if (mayClose && hWindow != 0)
        destroyWindow(hWindow);
}

void TWindow::show(int command)
{
    if (hWindow != 0)
        showWindow(hWindow, command);
}

// Before the window exists the title is only stored, and create passes it on.
void TWindow::setTitle(const std::string& title)
{
    m_title = title;
    if (hWindow != 0)
        setWindowText(hWindow, title);
}

// A second binding for the same number replaces the first.
void TWindow::bindMessage(MsgId message, Handler handler)
{
    m_messages[message] = std::move(handler);
}

void TWindow::bindCommand(unsigned command, Handler handler)
{
    m_commands[command] = std::move(handler);
}

// A bound handler replaces the built-in step completely, and its result is 0 unless it sets one.
// Binding WM_SIZE, for instance, means setPageSize isn't called unless the handler does so itself.
MsgResult TWindow::windowProc(MsgId message, WParam wParam, LParam lParam)
{
    if (auto it = m_messages.find(message); it != m_messages.end()) {
        TMessage m{message, wParam, lParam, 0};
        it->second(m);
        return m.result;
    }
    if (message == WM_COMMAND) {
        if (auto it = m_commands.find(static_cast<unsigned>(wParam & 0xFFFF)); it != m_commands.end()) {
            TMessage m{message, wParam, lParam, 0};
            it->second(m);
            return m.result;
        }
    }
    return builtIn(message, wParam, lParam);
}

MsgResult TWindow::builtIn(MsgId message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_PAINT: {
        PaintStruct ps;
        Hdc dc = beginPaint(hWindow, ps);
        // The origin has to be shifted before paint draws, and endView has to run while the paint
        // is still open.
        if (scroller)
            scroller->beginView(dc);
        paint(dc, ps);
        if (scroller)
            scroller->endView();
        endPaint(hWindow, ps);
        return 0;
    }
    case WM_SIZE:
        if (scroller)
            scroller->setPageSize();
        return defaultProcessing(message, wParam, lParam);
    case WM_VSCROLL:
        if (scroller) {
            scroller->vScroll(static_cast<unsigned>(wParam), loWord(static_cast<std::uintptr_t>(lParam)));
            return 0;
        }
        break;
    case WM_HSCROLL:
        if (scroller) {
            scroller->hScroll(static_cast<unsigned>(wParam), loWord(static_cast<std::uintptr_t>(lParam)));
            return 0;
        }
        break;
    // Must not reach defWindowProc, which destroys the window without asking canClose.
    case WM_CLOSE:
        closeWindow();
        return 0;
    case WM_DESTROY: {
        TApplication* app = TApplication::current();
        if (app != nullptr && app->mainWindow() == this)
            postQuitMessage(0);
        break;
    }
    case WM_COMMAND:
        // Unbound commands of a child go on to its parent, as menu commands
        // of the frame reach the frame.
        if (m_parent != nullptr && m_parent->hWindow != 0 && lParam == 0)
            return sendMessage(m_parent->hWindow, message, wParam, lParam);
        break;
    default:
        break;
    }
    return defaultProcessing(message, wParam, lParam);
}

// The last stop of builtIn; an override changes the fallback for the messages that end here.
MsgResult TWindow::defaultProcessing(MsgId message, WParam wParam, LParam lParam)
{
    return defWindowProc(hWindow, message, wParam, lParam);
}

} // namespace ldg::plat
