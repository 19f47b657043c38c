// MDI client window and MDI children.
#include "platform/qt/MdiClient.h"

#include "platform/qt/Gdi.h"
#include "platform/qt/HostWidget.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/MdiLayout.h"
#include "platform/qt/Menu.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowClass.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QMdiArea>
#include <QStyle>

#include <algorithm>
#include <map>

namespace ldg::plat {

namespace {

// Joins the MDI messages of a client window to a QMdiArea, with one state per client found by its
// handle. createMdiClient makes the state and createMdiChild adds children to it. Activation,
// whether by message or by a click Qt reports, ends in `activated`, which records the active child
// and tells both children concerned. The order in `children` gives the numbers and command ids of
// the window menu, so the menu list is rebuilt when a child is added, removed or renamed.
struct MdiState {
    QMdiArea* area = nullptr;
    Hmenu windowMenu = nullptr;
    std::vector<Hwnd> children;   // creation order
    Hwnd active = 0;
};

std::map<Hwnd, MdiState>& states()
{
    static std::map<Hwnd, MdiState> s;
    return s;
}

// The icon of the child's window class, or the style's file icon when the
// class names none its module has.
QIcon classIcon(const std::string& className)
{
    const WindowClass* cls = ClassRegistry::instance().find(className);
    if (cls != nullptr && cls->iconId != 0) {
        if (Hbitmap picture = loadIcon(cls->instance, cls->iconId); picture != nullptr) {
            QIcon icon(QPixmap::fromImage(picture->image));
            // QPixmap::fromImage has made its own picture, so the bitmap can go.
            deleteObject(picture);
            return icon;
        }
    }
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

MdiState* stateOf(Hwnd client)
{
    auto it = states().find(client);
    return it == states().end() ? nullptr : &it->second;
}

// Null when the window is unknown or its outer widget is no MDI frame.
QMdiSubWindow* frameOf(Hwnd child)
{
    WindowRecord* rec = WindowTable::instance().find(child);
    return rec == nullptr ? nullptr : dynamic_cast<QMdiSubWindow*>(rec->outer);
}

// Lists at most nine children, so each number is one digit. The third gets MDI_FIRST_CHILD_ID + 2
// and a text beginning "&3 "; mdiHandleWindowListCommand turns the id back into the index.
void refreshWindowList(Hwnd client)
{
    MdiState* s = stateOf(client);
    if (s == nullptr || s->windowMenu == nullptr)
        return;
    std::vector<std::pair<unsigned, std::string>> list;
    int n = 0;
    for (Hwnd child : s->children) {
        if (n == 9)
            break;
        list.emplace_back(MDI_FIRST_CHILD_ID + static_cast<unsigned>(n),
                          "&" + std::to_string(n + 1) + " " + getWindowText(child));
        ++n;
    }
    s->windowMenu->setTrailingList(list);
}

void activated(Hwnd client, QMdiSubWindow* sub)
{
    MdiState* s = stateOf(client);
    if (s == nullptr)
        return;
    auto* frame = dynamic_cast<MdiChildFrame*>(sub);
    const Hwnd now = frame != nullptr ? frame->hwnd() : 0;
    const Hwnd before = s->active;
    // One activation can arrive twice, from Qt's signal and from WM_MDIACTIVATE; the second ends
    // here, so the children are told once.
    if (now == before)
        return;
    // Stored before the messages go out, so a handler asking for the active child already gets the
    // new one.
    s->active = now;
    // The child losing activation is told first, with wParam 0, then the new one with 1. Both get
    // the same lParam, made from the new and the old handle. The old window may be gone already,
    // hence the isWindow test.
    if (before != 0 && isWindow(before))
        sendMessage(before, WM_MDIACTIVATE, 0, makeLong(now, before));
    if (now != 0) {
        sendMessage(now, WM_MDIACTIVATE, 1, makeLong(now, before));
        setFocus(now);
    }
}

// Hidden children are left out, so they take no place in a layout.
std::vector<Hwnd> byState(const MdiState& s, bool minimised)
{
    std::vector<Hwnd> out;
    for (Hwnd h : s.children)
        if (isIconic(h) == minimised && isWindowVisible(h))
            out.push_back(h);
    return out;
}

void cascade(MdiState& s)
{
    const std::vector<Hwnd> kids = byState(s, false);
    const int step = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    const auto rects = cascadeLayout(s.area->viewport()->size(), static_cast<int>(kids.size()), step);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        QMdiSubWindow* f = frameOf(kids[i]);
        // A maximised child has to leave that state before it is given its rectangle.
        f->showNormal();
        f->setGeometry(rects[i]);
        // Raising in creation order leaves the newest child on top, and that one is activated
        // below.
        f->raise();
    }
    if (!kids.empty())
        s.area->setActiveSubWindow(frameOf(kids.back()));
}

void tile(MdiState& s)
{
    const std::vector<Hwnd> kids = byState(s, false);
    const auto rects = tileLayout(s.area->viewport()->size(), static_cast<int>(kids.size()));
    for (std::size_t i = 0; i < kids.size(); ++i) {
        QMdiSubWindow* f = frameOf(kids[i]);
        f->showNormal();
        f->setGeometry(rects[i]);
    }
}

void arrangeIcons(MdiState& s)
{
    const std::vector<Hwnd> icons = byState(s, true);
    if (icons.empty())
        return;
    // The first minimised frame gives the size used for all; the check for an empty list must come
    // before front().
    const QSize iconSize = frameOf(icons.front())->size();
    const auto rects = iconLayout(s.area->viewport()->size(), static_cast<int>(icons.size()), iconSize);
    for (std::size_t i = 0; i < icons.size(); ++i)
        frameOf(icons[i])->move(rects[i].topLeft());
}

MsgResult mdiClientProc(Hwnd hwnd, MsgId message, WParam wParam, LParam lParam)
{
    MdiState* s = stateOf(hwnd);
    switch (message) {
    case WM_SIZE:
        // A WM_SIZE during createWindow finds no state yet, as createMdiClient adds it afterwards.
        if (s != nullptr && s->area != nullptr)
            s->area->setGeometry(0, 0, loWord(static_cast<std::uintptr_t>(lParam)),
                                 hiWord(static_cast<std::uintptr_t>(lParam)));
        return 0;
    case WM_MDICASCADE:
        if (s != nullptr)
            cascade(*s);
        return 1;
    case WM_MDITILE:
        if (s != nullptr)
            tile(*s);
        return 1;
    case WM_MDIICONARRANGE:
        if (s != nullptr)
            arrangeIcons(*s);
        return 0;
    case WM_MDIGETACTIVE:
        return s != nullptr ? static_cast<MsgResult>(s->active) : 0;
    case WM_MDIACTIVATE:
        if (QMdiSubWindow* f = frameOf(static_cast<Hwnd>(wParam)); f != nullptr && s != nullptr) {
            s->area->setActiveSubWindow(f);
            // Called directly as well, because Qt sends no signal when the frame is already its
            // active one. If the signal did come, this call changes nothing.
            activated(hwnd, f);
        }
        return 0;
    case WM_MDIDESTROY:
        destroyWindow(static_cast<Hwnd>(wParam));
        return 0;
    case WM_NCDESTROY:
        states().erase(hwnd);
        return 0;
    default:
        return defWindowProc(hwnd, message, wParam, lParam);
    }
}

void registerClientClass()
{
    // Each new client calls this, but the class is registered only once.
    if (ClassRegistry::instance().find(kMdiClientClass) != nullptr)
        return;
    WindowClass cls;
    cls.name = kMdiClientClass;
    cls.proc = &mdiClientProc;
    registerClass(cls);
}

} // namespace

void mdiChildDestroyed(Hwnd client, Hwnd child)
{
    MdiState* s = stateOf(client);
    if (s == nullptr)
        return;
    // The child leaves the list first, so it cannot be picked as its own successor.
    s->children.erase(std::remove(s->children.begin(), s->children.end(), child), s->children.end());
    if (s->active == child) {
        // With no active child recorded, the activation below sends no message to the destroyed
        // window. The successor is the most recently created of those left.
        s->active = 0;
        if (!s->children.empty())
            sendMessage(client, WM_MDIACTIVATE, s->children.back(), 0);
    }
    refreshWindowList(client);
}

void mdiChildRenamed(Hwnd client)
{
    refreshWindowList(client);
}

Hwnd createMdiClient(Hwnd frame, Hmenu windowMenu, int x, int y, int width, int height)
{
    registerClientClass();
    const Hwnd client = createWindow(kMdiClientClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, x, y,
                                     width, height, frame, 0);
    if (client == 0)
        return 0;
    // Made only after createWindow has succeeded, so a failed client leaves no entry behind.
    MdiState& s = states()[client];
    s.windowMenu = windowMenu;
    QWidget* host = widgetOf(client);
    s.area = new QMdiArea(host);
    s.area->setGeometry(0, 0, host->width(), host->height());
    s.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s.area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s.area->show();
    // The lambda keeps the handle, not the state: once the entry is erased, `activated` finds
    // nothing and returns. With the area as context the connection ends with it.
    QObject::connect(s.area, &QMdiArea::subWindowActivated, s.area,
                     [client](QMdiSubWindow* sub) { activated(client, sub); });
    return client;
}

Hwnd createMdiChild(Hwnd client, const std::string& className, const std::string& title,
                    std::uint32_t style, int x, int y, int width, int height, void* createParam)
{
    MdiState* s = stateOf(client);
    if (s == nullptr)
        return 0;
    // The record comes first because frame and host widget need its handle; finishCreate runs
    // last, when both are in place.
    WindowRecord* rec = newWindowRecord(className, title, style | WS_CHILD, client, 0);
    if (rec == nullptr)
        return 0;
    const Hwnd h = rec->hwnd;
    rec->mdiChild = true;
    auto* frame = new MdiChildFrame(h);
    rec->widget = new HostWidget(h, nullptr);
    // Activating an MDI child gives it the keyboard focus, as clicks into it
    // do; its own children never take the focus by a click.
    rec->widget->setFocusPolicy(Qt::ClickFocus);
    frame->setWidget(rec->widget);
    frame->setWindowTitle(toQString(title));
    frame->setWindowIcon(classIcon(className));
    s->area->addSubWindow(frame);
    // frameOf reads this, so it has to be set before the child can be activated or arranged.
    rec->outer = frame;
    const QSize area = s->area->viewport()->size();
    const int step = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    // Default positions step down and right and start over after six: with a step of 28 the third
    // child goes to 56, 56 and the seventh to 0, 0.
    const int k = static_cast<int>(s->children.size()) % 6;
    // Three quarters of the visible area but at least 120: an area 800 wide gives 600, one 100
    // wide gives 120.
    const int w = width == CW_USEDEFAULT ? std::max(area.width() * 3 / 4, 120) : width;
    const int hgt = height == CW_USEDEFAULT ? std::max(area.height() * 3 / 4, 80) : height;
    const int px = x == CW_USEDEFAULT ? k * step : x;
    const int py = y == CW_USEDEFAULT ? k * step : y;
    frame->setGeometry(px, py, w, hgt);
    s->children.push_back(h);
    refreshWindowList(client);
    const Hwnd made = finishCreate(rec, px, py, w, hgt, createParam);
    // Only a child asked for as visible is activated, and only after its creation succeeded.
    if (made != 0 && (style & WS_VISIBLE) != 0)
        sendMessage(client, WM_MDIACTIVATE, made, 0);
    return made;
}

// Returns a copy, so a caller can destroy children while going through it.
std::vector<Hwnd> mdiChildren(Hwnd client)
{
    MdiState* s = stateOf(client);
    return s == nullptr ? std::vector<Hwnd>{} : s->children;
}

Hwnd mdiActiveChild(Hwnd client)
{
    return static_cast<Hwnd>(sendMessage(client, WM_MDIGETACTIVE, 0, 0));
}

void setMdiWindowMenu(Hwnd client, Hmenu windowMenu)
{
    if (MdiState* s = stateOf(client)) {
        // The menu being replaced loses its window list, as it would no longer be kept up to date.
        if (s->windowMenu != nullptr && s->windowMenu != windowMenu)
            s->windowMenu->setTrailingList({});
        s->windowMenu = windowMenu;
        refreshWindowList(client);
    }
}

bool mdiHandleWindowListCommand(Hwnd client, unsigned command)
{
    MdiState* s = stateOf(client);
    // The lower bound is tested before the subtraction, which is unsigned and would wrap. False
    // tells the caller that the command names no child.
    if (s == nullptr || command < MDI_FIRST_CHILD_ID)
        return false;
    const std::size_t index = command - MDI_FIRST_CHILD_ID;
    if (index >= s->children.size())
        return false;
    sendMessage(client, WM_MDIACTIVATE, s->children[index], 0);
    return true;
}

QMdiArea* mdiAreaOf(Hwnd client)
{
    MdiState* s = stateOf(client);
    return s == nullptr ? nullptr : s->area;
}

} // namespace ldg::plat
