// A menu bar or popup: the item model (text, command, flags, sub-popups)
// and the Qt menu that shows it. Choosing an item posts WM_COMMAND to the
// owner window; highlighting one sends WM_MENUSELECT. A popup can carry a
// trailing list that its owner maintains (the MDI window list).
#pragma once

#include "platform/qt/MenuTemplate.h"
#include "platform/qt/WinTypes.h"

#include <QPointer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ldg::plat {

class Menu {
public:
    Menu() = default;
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    static std::unique_ptr<Menu> fromTemplate(const std::vector<MenuItemTemplate>& items);

    void appendItem(unsigned flags, unsigned id, const std::string& text);
    // The menu takes the popup.
    void appendPopup(const std::string& text, std::unique_ptr<Menu> popup, unsigned flags = 0);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    Menu* subMenu(int position) const;
    unsigned itemId(int position) const;
    std::string itemText(int position) const;
    // Finds the item by command anywhere below; returns its flags or -1.
    int itemState(unsigned id) const;
    // Returns the previous MF_GRAYED / MF_DISABLED flags or -1 when not found.
    int enableItem(unsigned id, unsigned flags);
    int checkItem(unsigned id, bool checked);

    void setTrailingList(const std::vector<std::pair<unsigned, std::string>>& entries);
    const std::vector<std::pair<unsigned, std::string>>& trailingList() const { return m_trailing; }

    // Qt side. The bar is made on first use; its owner gets the commands.
    QMenuBar* menuBar(Hwnd owner);
    QMenu* qmenu(Hwnd owner);
    // Chooses the item as the user would (tests and the demo).
    bool trigger(unsigned id);

private:
    struct Item {
        std::string text;
        unsigned id = 0;
        unsigned flags = 0;
        std::unique_ptr<Menu> popup;
        QPointer<QAction> action;
    };
    Item* find(unsigned id);
    const Item* find(unsigned id) const;
    void fill(QWidget* target, Hwnd owner);
    void setOwner(Hwnd owner);
    QAction* makeAction(QWidget* target, Item& item, Hwnd owner);

    std::vector<Item> m_items;
    std::vector<std::pair<unsigned, std::string>> m_trailing;
    std::vector<QPointer<QAction>> m_trailingActions;
    QPointer<QMenuBar> m_bar;
    QPointer<QMenu> m_menu;
    Hwnd m_owner = 0;
};

// The handle functions.
Hmenu createMenu();
Hmenu loadMenu(const MenuTemplate& menu);
bool destroyMenu(Hmenu menu);
bool appendMenu(Hmenu menu, unsigned flags, unsigned id, const std::string& text);
Hmenu getSubMenu(Hmenu menu, int position);
int enableMenuItem(Hmenu menu, unsigned id, unsigned flags);
int checkMenuItem(Hmenu menu, unsigned id, bool checked);
int getMenuState(Hmenu menu, unsigned id);
// Shows the menu as the window's menu bar (nullptr removes it); the
// previous menu stays with the caller.
bool setMenu(Hwnd hwnd, Hmenu menu);
Hmenu getMenu(Hwnd hwnd);
// Items appended to a window's system menu send WM_SYSCOMMAND with the id;
// an empty text appends a separator.
bool appendSystemMenuItem(Hwnd hwnd, unsigned id, const std::string& text);

} // namespace ldg::plat
