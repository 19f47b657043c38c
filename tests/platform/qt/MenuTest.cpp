// Menus from their declarative description: popups, separators and key
// texts; graying and enabling by command; choosing an item posts the
// command; highlighting sends the menu-select hint; the frame's menu can be
// swapped at run time.
#include "platform/qt/FrameShell.h"
#include "platform/qt/Menu.h"
#include "platform/qt/WindowTable.h"
#include "tests/platform/qt/PlatformFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ldg::plat::test {
namespace {

// Builds menus from nested templates, attaches them to a frame window and compares the model with
// the Qt menu bar made from it. Choosing an item posts a command, so those tests pump before
// reading the message log; highlighting is logged at once. Each test owns its menus and takes them
// off the frame before they are destroyed. The template here is shared by most of the tests, which
// rely on its popup positions, its ids and the one item that starts grayed.
MenuTemplate mainMenu()
{
    return MenuTemplate{{
        {"&Datei", 0, MF_POPUP,
         {{"Jahrgang \xF6&ffnen...", 107, 0, {}},
          {"Jahrgang &schliessen", 108, MF_GRAYED, {}},
          {"", 0, MF_SEPARATOR, {}},
          {"&Beenden", 2, 0, {}}}},
        {"&Beleg", 0, MF_POPUP,
         {{"Beleg &erfassen...\tEinfg", 1, 0, {}}, {"Beleg \xE4&ndern...\tEnter", 101, 0, {}}}},
        {"&Fenster", 0, MF_POPUP, {{"\xDC&berlappend", 324, 0, {}}}},
    }};
}

class MenuTest : public PlatformTest {};

TEST_F(MenuTest, TemplateBuildsPopupsItemsAndSeparators)
{
    std::unique_ptr<Menu> menu(loadMenu(mainMenu()));
    ASSERT_EQ(menu->itemCount(), 3);
    Menu* file = getSubMenu(menu.get(), 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->itemCount(), 4);
    EXPECT_EQ(file->itemId(0), 107u);
    EXPECT_EQ(menu->itemText(1), "&Beleg");
    EXPECT_EQ(getMenuState(menu.get(), 108) & static_cast<int>(MF_GRAYED), static_cast<int>(MF_GRAYED));
    // An id that is nowhere in the menu gives -1, which is distinct from the 0 of a plain item.
    EXPECT_EQ(getMenuState(menu.get(), 999), -1);

    const Hwnd frame = makeTopLevel(400, 300);
    setMenu(frame, menu.get());
    // The bar is requested for a given frame, the window that will receive the commands of its
    // items.
    QMenuBar* bar = menu->menuBar(frame);
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0]->text(), QString::fromUtf8("&Datei"));
    QMenu* beleg = bar->actions()[1]->menu();
    ASSERT_NE(beleg, nullptr);
    // The single byte \xE4 of the template arrives as "ä", and the tab that sets off the key text
    // is kept.
    EXPECT_EQ(beleg->actions()[1]->text(), QString::fromUtf8("Beleg ä&ndern...\tEnter"));
    QMenu* datei = bar->actions()[0]->menu();
    EXPECT_TRUE(datei->actions()[2]->isSeparator());
    EXPECT_FALSE(datei->actions()[1]->isEnabled());
    // Detaches the menu while it still exists; the unique_ptr destroys it at the end of the test.
    setMenu(frame, nullptr);
}

TEST_F(MenuTest, EnableAndGrayByCommandAndChooseItems)
{
    std::unique_ptr<Menu> menu(loadMenu(mainMenu()));
    const Hwnd frame = makeTopLevel(400, 300);
    setMenu(frame, menu.get());
    // The return value is the state before the call: 108 started grayed and 107 enabled. After
    // both calls the two have changed places.
    EXPECT_EQ(enableMenuItem(menu.get(), 108, MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(enableMenuItem(menu.get(), 107, MF_GRAYED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(enableMenuItem(menu.get(), 4711, MF_GRAYED), -1);
    messageLog().clear();
    EXPECT_FALSE(menu->trigger(107));   // grayed items cannot be chosen
    EXPECT_TRUE(menu->trigger(108));
    EXPECT_TRUE(menu->trigger(101));
    runPending();
    const auto commands = logged(WM_COMMAND);
    // Three items were tried, but the refused 107 must leave no message, so only 108 and 101
    // arrive, in the order chosen.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].wParam, 108u);
    // A menu command has lParam 0; a command from an accelerator carries 1 in the high word.
    EXPECT_EQ(commands[0].lParam, 0);
    EXPECT_EQ(commands[1].wParam, 101u);
    setMenu(frame, nullptr);
}

TEST_F(MenuTest, HighlightingSendsMenuSelectWithTheCommand)
{
    std::unique_ptr<Menu> menu(loadMenu(mainMenu()));
    const Hwnd frame = makeTopLevel(400, 300);
    setMenu(frame, menu.get());
    QMenu* beleg = menu->menuBar(frame)->actions()[1]->menu();
    messageLog().clear();
    // hover() emits Qt's signal directly and the message is sent, not posted, so the log can be
    // read without a pump.
    beleg->actions()[0]->hover();
    const auto selects = logged(WM_MENUSELECT);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].wParam, 1u);
    setMenu(frame, nullptr);
}

TEST_F(MenuTest, FrameMenuIsSwappedAtRunTime)
{
    std::unique_ptr<Menu> first(loadMenu(mainMenu()));
    std::unique_ptr<Menu> second(loadMenu(MenuTemplate{{{"&Offene Posten", 0, MF_POPUP,
                                                          {{"OP &erfassen...\tEinfg", 201, 0, {}}}}}}));
    const Hwnd frame = makeTopLevel(400, 300);
    // The outer widget of a top-level window is the shell that holds the visible menu bar.
    auto* shell = dynamic_cast<FrameShell*>(WindowTable::instance().find(frame)->outer);
    ASSERT_NE(shell, nullptr);
    setMenu(frame, first.get());
    EXPECT_EQ(getMenu(frame), first.get());
    // Compares the widgets themselves, so a bar that merely looks the same would not pass.
    EXPECT_EQ(shell->menuBar(), first->menuBar(frame));
    setMenu(frame, second.get());
    EXPECT_EQ(getMenu(frame), second.get());
    EXPECT_EQ(shell->menuBar(), second->menuBar(frame));
    EXPECT_EQ(shell->menuBar()->actions()[0]->text(), QStringLiteral("&Offene Posten"));
    messageLog().clear();
    second->trigger(201);
    runPending();
    ASSERT_EQ(logged(WM_COMMAND).size(), 1u);
    EXPECT_EQ(logged(WM_COMMAND)[0].wParam, 201u);
    // Putting the first menu back shows that being replaced did not use it up: its bar must be
    // shown again.
    setMenu(frame, first.get());
    EXPECT_EQ(shell->menuBar(), first->menuBar(frame));
    setMenu(frame, nullptr);
}

TEST_F(MenuTest, AppendedItemsShowInTheBuiltMenu)
{
    std::unique_ptr<Menu> menu(loadMenu(mainMenu()));
    const Hwnd frame = makeTopLevel(400, 300);
    setMenu(frame, menu.get());
    Menu* window = getSubMenu(menu.get(), 2);
    // Appended after the menu was attached to the frame, so the popup must pick up later
    // additions: one item from the template plus a separator and an item make 3.
    appendMenu(window, MF_SEPARATOR, 0, "");
    appendMenu(window, MF_STRING, 513, "&Symbole anordnen");
    QMenu* q = window->qmenu(frame);
    ASSERT_EQ(q->actions().size(), 3);
    EXPECT_EQ(q->actions()[2]->text(), QStringLiteral("&Symbole anordnen"));
    EXPECT_EQ(q->actions()[0]->text(), QString::fromUtf8("Ü&berlappend"));
    setMenu(frame, nullptr);
}

} // namespace
} // namespace ldg::plat::test
