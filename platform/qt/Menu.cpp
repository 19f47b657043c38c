// Menu model and its Qt menus.
#include "platform/qt/Menu.h"

#include "platform/qt/FrameShell.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/WindowTable.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace ldg::plat {

// Keeps a tree of menu items and mirrors it in Qt widgets that are built on first request. The
// item flags are the lasting state; an action is a view of them that may not exist yet, so changes
// go to the flags first and then to the action if there is one. menuBar and qmenu set the owner
// for the whole tree and then build through fill and makeAction, which calls qmenu again for
// sub-popups. The handle functions at the end wrap this for callers and tie a menu to a window
// record.
Menu::~Menu()
{
    delete m_bar.data();
    delete m_menu.data();
}

std::unique_ptr<Menu> Menu::fromTemplate(const std::vector<MenuItemTemplate>& items)
{
    auto menu = std::make_unique<Menu>();
    for (const MenuItemTemplate& t : items) {
        // Either sign makes a popup, so an entry flagged MF_POPUP with no children still becomes
        // an empty submenu. Its id is dropped.
        if (!t.popup.empty() || (t.flags & MF_POPUP) != 0)
            menu->appendPopup(t.text, fromTemplate(t.popup), t.flags & ~MF_POPUP);
        else
            menu->appendItem(t.flags, t.id, t.text);
    }
    return menu;
}

void Menu::appendItem(unsigned flags, unsigned id, const std::string& text)
{
    Item item;
    item.text = text;
    item.id = id;
    item.flags = flags;
    m_items.push_back(std::move(item));
    // A built bar just gets the new action at its end. A built popup is refilled instead, because
    // its trailing list has to stay below the items.
    if (m_bar)
        makeAction(m_bar.data(), m_items.back(), m_owner);
    else if (m_menu)
        fill(m_menu.data(), m_owner);
}

void Menu::appendPopup(const std::string& text, std::unique_ptr<Menu> popup, unsigned flags)
{
    Item item;
    item.text = text;
    item.flags = flags | MF_POPUP;
    item.popup = std::move(popup);
    m_items.push_back(std::move(item));
    if (m_bar)
        makeAction(m_bar.data(), m_items.back(), m_owner);
    else if (m_menu)
        fill(m_menu.data(), m_owner);
}

Menu* Menu::subMenu(int position) const
{
    if (position < 0 || position >= itemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(position)].popup.get();
}

// Popups report 0 as well as positions out of range, since appendPopup sets no id.
unsigned Menu::itemId(int position) const
{
    if (position < 0 || position >= itemCount())
        return 0;
    return m_items[static_cast<std::size_t>(position)].id;
}

std::string Menu::itemText(int position) const
{
    if (position < 0 || position >= itemCount())
        return {};
    return m_items[static_cast<std::size_t>(position)].text;
}

// Searches depth first, and the first match wins. A popup's own id is not compared, and separators
// are skipped so that a search for id 0 does not stop at one.
Menu::Item* Menu::find(unsigned id)
{
    for (Item& item : m_items) {
        if (item.popup) {
            if (Item* inner = item.popup->find(id))
                return inner;
        } else if (item.id == id && (item.flags & MF_SEPARATOR) == 0) {
            return &item;
        }
    }
    return nullptr;
}

const Menu::Item* Menu::find(unsigned id) const
{
    return const_cast<Menu*>(this)->find(id);
}

// A plain enabled item can yield 0, so only -1 means not found.
int Menu::itemState(unsigned id) const
{
    const Item* item = find(id);
    return item == nullptr ? -1 : static_cast<int>(item->flags);
}

int Menu::enableItem(unsigned id, unsigned flags)
{
    Item* item = find(id);
    if (item == nullptr)
        return -1;
    const int old = static_cast<int>(item->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together and the other flags stay, so passing neither bit enables the
    // item. Without an action yet, makeAction applies the flags later.
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    if (item->action)
        item->action->setEnabled((item->flags & (MF_GRAYED | MF_DISABLED)) == 0);
    return old;
}

int Menu::checkItem(unsigned id, bool checked)
{
    Item* item = find(id);
    if (item == nullptr)
        return -1;
    const int old = static_cast<int>(item->flags & MF_CHECKED);
    item->flags = checked ? (item->flags | MF_CHECKED) : (item->flags & ~MF_CHECKED);
    if (item->action) {
        // The action must be checkable before it can show a check. It stays checkable after
        // unchecking.
        item->action->setCheckable(checked || item->action->isCheckable());
        item->action->setChecked(checked);
    }
    return old;
}

void Menu::setTrailingList(const std::vector<std::pair<unsigned, std::string>>& entries)
{
    // Stored even when no popup is built yet; fill then adds it when qmenu first creates one.
    m_trailing = entries;
    if (m_menu)
        fill(m_menu.data(), m_owner);
}

// The action handlers read m_owner when they fire, so a new owner takes effect throughout the tree
// without a rebuild.
void Menu::setOwner(Hwnd owner)
{
    m_owner = owner;
    for (Item& item : m_items)
        if (item.popup)
            item.popup->setOwner(owner);
}

QAction* Menu::makeAction(QWidget* target, Item& item, Hwnd owner)
{
    QAction* action = nullptr;
    if ((item.flags & MF_SEPARATOR) != 0) {
        action = new QAction(target);
        action->setSeparator(true);
    } else if (item.popup) {
        // The submenu's action belongs to its own QMenu and not to target, which matters when fill
        // clears the target.
        QMenu* sub = item.popup->qmenu(owner);
        sub->setTitle(toQString(item.text));
        action = sub->menuAction();
    } else {
        action = new QAction(toQString(item.text), target);
        // The id is copied because Item objects move when m_items grows; the handler must not
        // refer to the item.
        const unsigned id = item.id;
        // Posted, so the command runs later from the message queue and not inside Qt's trigger
        // handling. The highlight message below is sent and handled at once.
        QObject::connect(action, &QAction::triggered, action, [this, id] {
            if (m_owner != 0)
                postMessage(m_owner, WM_COMMAND, id, 0);
        });
        QObject::connect(action, &QAction::hovered, action, [this, id] {
            if (m_owner != 0)
                sendMessage(m_owner, WM_MENUSELECT, id, makeLong(0, 0));
        });
        if ((item.flags & MF_CHECKED) != 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    action->setEnabled((item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
    item.action = action;
    target->addAction(action);
    return action;
}

void Menu::fill(QWidget* target, Hwnd owner)
{
    for (QAction* a : target->actions()) {
        target->removeAction(a);
        // Only actions made for this target are deleted. A submenu's action has its QMenu as
        // parent and is added again by makeAction.
        if (a->parent() == target)
            delete a;
    }
    m_trailingActions.clear();
    for (Item& item : m_items)
        makeAction(target, item, owner);
    if (!m_trailing.empty()) {
        auto* sep = new QAction(target);
        sep->setSeparator(true);
        target->addAction(sep);
        for (const auto& [id, text] : m_trailing) {
            auto* a = new QAction(toQString(text), target);
            const unsigned cmd = id;
            QObject::connect(a, &QAction::triggered, a, [this, cmd] {
                if (m_owner != 0)
                    postMessage(m_owner, WM_COMMAND, cmd, 0);
            });
            target->addAction(a);
            m_trailingActions.push_back(a);
        }
    }
}

QMenuBar* Menu::menuBar(Hwnd owner)
{
    ensureApplication();
    // Done on each call, even when the bar exists, so a menu shown on another window sends its
    // commands there.
    setOwner(owner);
    // The QPointer turns null if Qt has deleted the bar, for instance with its window; the next
    // call then builds a new one.
    if (!m_bar) {
        m_bar = new QMenuBar();
        m_bar->setNativeMenuBar(false);
        fill(m_bar.data(), owner);
    }
    return m_bar;
}

QMenu* Menu::qmenu(Hwnd owner)
{
    ensureApplication();
    setOwner(owner);
    if (!m_menu) {
        m_menu = new QMenu();
        // Tells the owner that highlighting has ended, with id 0 and the closed mark in place of a
        // command.
        QObject::connect(m_menu.data(), &QMenu::aboutToHide, m_menu.data(), [this] {
            if (m_owner != 0)
                sendMessage(m_owner, WM_MENUSELECT, 0, makeLong(MENUSELECT_CLOSED, 0));
        });
        fill(m_menu.data(), owner);
    }
    return m_menu;
}

bool Menu::trigger(unsigned id)
{
    // Covers ordinary items at every depth. True means the action fired; its WM_COMMAND is only
    // queued by then.
    if (const Item* item = find(id); item != nullptr && item->action) {
        if (!item->action->isEnabled())
            return false;
        item->action->trigger();
        return true;
    }
    for (const QPointer<QAction>& a : m_trailingActions) {
        if (!a)
            continue;
        for (const auto& [tid, text] : m_trailing) {
            // The stored actions carry no id, so the entry with the wanted id is matched to its
            // action by text.
            if (tid == id && a->text() == toQString(text)) {
                a->trigger();
                return true;
            }
        }
    }
    // Ordinary items were searched above, so this descent is what reaches the trailing lists of
    // sub-popups.
    for (Item& item : m_items)
        if (item.popup && item.popup->trigger(id))
            return true;
    return false;
}

Hmenu createMenu()
{
    return new Menu();
}

// Ownership passes to the caller as a raw handle, to be ended with destroyMenu.
Hmenu loadMenu(const MenuTemplate& menu)
{
    return Menu::fromTemplate(menu.items).release();
}

bool destroyMenu(Hmenu menu)
{
    if (menu == nullptr)
        return false;
    // Windows showing the menu let go of it first, or their records would keep a dangling pointer.
    // A handle from getSubMenu belongs to its parent menu and must not be destroyed here.
    for (Hwnd h : WindowTable::instance().all()) {
        WindowRecord* rec = WindowTable::instance().find(h);
        if (rec->menu == menu)
            setMenu(h, nullptr);
    }
    delete menu;
    return true;
}

bool appendMenu(Hmenu menu, unsigned flags, unsigned id, const std::string& text)
{
    if (menu == nullptr)
        return false;
    menu->appendItem(flags, id, text);
    return true;
}

Hmenu getSubMenu(Hmenu menu, int position)
{
    return menu == nullptr ? nullptr : menu->subMenu(position);
}

int enableMenuItem(Hmenu menu, unsigned id, unsigned flags)
{
    return menu == nullptr ? -1 : menu->enableItem(id, flags);
}

int checkMenuItem(Hmenu menu, unsigned id, bool checked)
{
    return menu == nullptr ? -1 : menu->checkItem(id, checked);
}

int getMenuState(Hmenu menu, unsigned id)
{
    return menu == nullptr ? -1 : menu->itemState(id);
}

bool setMenu(Hwnd hwnd, Hmenu menu)
{
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr)
        return false;
    // Only windows whose outer widget is a FrameShell can carry a bar; for others the record stays
    // unchanged and the result is false.
    auto* shell = dynamic_cast<FrameShell*>(rec->outer);
    if (shell == nullptr)
        return false;
    rec->menu = menu;
    shell->setMenuBar(menu != nullptr ? menu->menuBar(hwnd) : nullptr);
    return true;
}

Hmenu getMenu(Hwnd hwnd)
{
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    return rec == nullptr ? nullptr : rec->menu;
}

bool appendSystemMenuItem(Hwnd hwnd, unsigned id, const std::string& text)
{
    WindowRecord* rec = WindowTable::instance().find(hwnd);
    if (rec == nullptr)
        return false;
    // Works only for windows held in a QMdiSubWindow that has a system menu.
    auto* sub = dynamic_cast<QMdiSubWindow*>(rec->outer);
    if (sub == nullptr || sub->systemMenu() == nullptr)
        return false;
    if (text.empty()) {
        sub->systemMenu()->addSeparator();
        return true;
    }
    QAction* a = sub->systemMenu()->addAction(toQString(text));
    // The handle is captured by value; if the window is gone by then, the post is refused.
    QObject::connect(a, &QAction::triggered, a, [hwnd, id] { postMessage(hwnd, WM_SYSCOMMAND, id, 0); });
    return true;
}

} // namespace ldg::plat
