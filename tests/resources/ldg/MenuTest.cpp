// Menus 1 (main) and 2 (open items): popups in order, item ids and texts
// with their key texts, separators, and the state at start.
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using ldg::res::MenuItemTemplate;
using ldg::test::ansi;
using ldg::test::ldgResources;

namespace {

// Id 0 stands for a separator.
struct Item {
    // A command needs a nonzero id, because with 0 expectMenu() checks only that the entry is a
    // separator and compares neither id nor text.
    int id;
    // Includes the ampersand that marks the mnemonic and, after a tab, the key text; both are part
    // of the comparison.
    const char* utf8;
};

// Matched by position, the popup within its menu and the items within the popup, so an entry moved
// in the script has to move here too.
struct Popup {
    const char* utf8;
    std::vector<Item> items;
};

// Has to stay above the two menu tables: they copy it during static initialisation, which runs in
// the order of definition within a source file, and would otherwise copy a vector that is not yet
// built.
const std::vector<Item> kWindowItems = {
    {324, "Über&lappend"}, {421, "&Nebeneinander"}, {513, "&Symbole anordnen"}};

// Separators count as entries. The first popup, for example, has 9 of them, with separators at
// indices 2, 4 and 7.
const std::vector<Popup> kMainMenu = {
    {"&Datei",
     {{107, "Jahrgang ö&ffnen..."}, {108, "Jahrgang &schliessen"}, {0, ""},
      {112, "&Neuen Jahrgang anlegen..."}, {0, ""}, {3, "&Drucken..."}, {13, "Druck&optionen..."},
      {0, ""}, {2, "&Beenden"}}},
    {"&Beleg",
     {{1, "Beleg &erfassen...\tEinfg"}, {101, "Beleg ä&ndern...\tEnter"},
      {102, "Beleg s&tornieren...\tEntf"}, {0, ""}, {105, "Beleg &suchen..."},
      {106, "Suche &wiederholen\tF3"}}},
    {"&Auswerten",
     {{8, "&Kassenbestand anzeigen..."}, {6, "&Statistik..."},
      {11, "&Gewinn- und Verlustrechnung..."}, {12, "&Umsatzsteuer-Voranmeldung..."},
      {15, "Einnahmen/Ausgaben-&Liste..."}}},
    {"Dienst&programme",
     {{7, "&Programmeinstellungen..."}, {0, ""}, {10, "&Konten bearbeiten..."}, {0, ""},
      {4, "&Offene Posten..."}, {0, ""}, {14, "Belege &numerieren..."}, {16, "Belege sor&tieren..."},
      {0, ""}, {9, "&Anfangsbestand einsetzen..."}, {0, ""}, {76, "Daten e&xportieren..."},
      {77, "Daten &importieren..."}, {17, "Belege aus Invoria übernehmen..."}}},
    {"&Fenster", kWindowItems},
    {"&Hilfe", {{118, "Inde&x..\tF1"}, {0, ""}, {5, "&Info über Ledgora..."}}},
};

const std::vector<Popup> kOpenItemsMenu = {
    {"&Offene Posten",
     {{201, "OP &erfassen...\tEinfg"}, {205, "Beleg s&tornieren...\tEntf"},
      {210, "&Zahlungseingang verbuchen...\tEnter"}, {0, ""}, {206, "OP &suchen..."},
      {207, "Suche &wiederholen\tF3"}, {0, ""}, {200, "&Drucken"}, {13, "Druck&optionen..."},
      {0, ""}, {208, "S&umme aller OP..."}, {0, ""}, {204, "&Beenden (zum aktiven Jahrgang)"}}},
    {"&Fenster", kWindowItems},
    {"&Hilfe", {{202, "Inde&x...\tF1"}, {0, ""}, {203, "&Info über Ledgora..."}}},
};

// Returns void because a failing ASSERT_ macro leaves the function with a plain return. The size
// checks are ASSERTs since the loops index both sides with the same p and i.
void expectMenu(int id, const std::vector<Popup>& expected)
{
    const ldg::res::MenuTemplate* menu = ldgResources().menu(id);
    ASSERT_NE(menu, nullptr) << "menu " << id;
    ASSERT_EQ(menu->items.size(), expected.size()) << "menu " << id;
    for (std::size_t p = 0; p < expected.size(); ++p) {
        const MenuItemTemplate& popup = menu->items[p];
        ASSERT_EQ(popup.kind, MenuItemTemplate::Kind::Popup);
        EXPECT_EQ(popup.text, ansi(expected[p].utf8));
        ASSERT_EQ(popup.children.size(), expected[p].items.size()) << expected[p].utf8;
        for (std::size_t i = 0; i < popup.children.size(); ++i) {
            const MenuItemTemplate& item = popup.children[i];
            const Item& want = expected[p].items[i];
            // A separator has no id or text worth comparing, so only its kind and its place count.
            if (want.id == 0) {
                EXPECT_EQ(item.kind, MenuItemTemplate::Kind::Separator) << expected[p].utf8 << " " << i;
                continue;
            }
            EXPECT_EQ(item.kind, MenuItemTemplate::Kind::Item);
            EXPECT_EQ(item.id, want.id);
            EXPECT_EQ(item.text, ansi(want.utf8)) << "item " << want.id;
            EXPECT_FALSE(item.checked);
        }
    }
}

// Looks one level deep, at the entries inside the popups, and needs a menu that exists because the
// lookup is dereferenced directly.
std::set<int> grayedIds(int menuId)
{
    std::set<int> ids;
    for (const auto& popup : ldgResources().menu(menuId)->items)
        for (const auto& item : popup.children)
            if (item.grayed)
                ids.insert(item.id);
    return ids;
}

} // namespace

TEST(LdgMenus, MainMenuHasEveryPopupItemAndSeparatorInOrder)
{
    expectMenu(1, kMainMenu);
}

TEST(LdgMenus, OpenItemsMenuHasEveryPopupItemAndSeparatorInOrder)
{
    expectMenu(2, kOpenItemsMenu);
}

TEST(LdgMenus, MainMenuStartsInTheStateWithoutAnOpenYear)
{
    // Grayed until a year is open; the commands without a year (open, new,
    // exit, settings, accounts, print options, help, windows) stay enabled.
    std::set<int> yearCommands = {108, 3, 1, 101, 102, 105, 106, 9, 8, 6, 11, 12, 76, 77, 14, 15, 16, 4, 17};
    // Comparing whole sets fails in both directions, for a command missing its gray state and for
    // one grayed without being listed.
    EXPECT_EQ(grayedIds(1), yearCommands);
    EXPECT_TRUE(grayedIds(2).empty());
}
