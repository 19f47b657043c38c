// The resources of LDG registered into the program's module: strings by
// number, menus as the layer's templates, accelerator tables with their
// virtual keys, bitmaps by number and the band bitmaps by name, icons.
#include "support/DialogFixture.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/Menu.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/VirtualKeys.h"

namespace ldg::plat::test {
namespace {

// Adds the registered resources to the dialog fixture. The base is set up first, so that
// registering runs in a prepared environment.
class LdgResourcesTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        registerLdgResources();
    }
};

TEST_F(LdgResourcesTest, StringsByNumber)
{
    EXPECT_EQ(loadString(programInstance(), 29), std::optional<std::string>("Falsches Passwort!\nDas Programm wird beendet."));
    EXPECT_EQ(loadString(programInstance(), 38),
              std::optional<std::string>("Suche war erfolglos.\nNeue Suchbedingungen definieren?"));
    EXPECT_FALSE(loadString(programInstance(), 31999).has_value());
    // Number 29 exists in the program's module but not in this one, so the lookup goes by module
    // as well as by number.
    EXPECT_FALSE(loadString(testModule(), 29).has_value());
}

TEST_F(LdgResourcesTest, MenusBecomeTheLayersTemplates)
{
    const std::optional<MenuTemplate> menu = loadMenuTemplate(programInstance(), 1);
    ASSERT_TRUE(menu.has_value());
    ASSERT_FALSE(menu->items.empty());
    EXPECT_EQ(menu->items[0].text, "&Datei");
    EXPECT_NE(menu->items[0].flags & MF_POPUP, 0u);
    // Only the presence of a separator and of a grayed entry anywhere in the first popup is
    // checked, so entries may be reordered without breaking the test.
    bool separator = false;
    bool grayed = false;
    for (const MenuItemTemplate& item : menu->items[0].popup) {
        separator = separator || (item.flags & MF_SEPARATOR) != 0;
        grayed = grayed || (item.flags & MF_GRAYED) != 0;
    }
    EXPECT_TRUE(separator);
    EXPECT_TRUE(grayed);
    // The menu made from the template belongs to the caller and is destroyed here. An unknown
    // number gives null and leaves nothing to release.
    Hmenu made = loadMenu(programInstance(), 2);
    EXPECT_NE(made, nullptr);
    destroyMenu(made);
    EXPECT_EQ(loadMenu(programInstance(), 99), nullptr);
}

TEST_F(LdgResourcesTest, AcceleratorKeysMapToVirtualKeys)
{
    Haccel table = loadAccelerators(programInstance(), 1);
    ASSERT_NE(table, nullptr);
    unsigned command = 0;
    // The key as the table should hold it, without any modifier, and the command it must give.
    struct Case {
        unsigned key;
        unsigned command;
    };
    for (const Case& c : {Case{VK_F1, 118}, Case{VK_INSERT, 1}, Case{VK_DELETE, 102}, Case{VK_RETURN, 101},
                          Case{VK_F1 + 2, 106}}) {
        ASSERT_TRUE(table->lookup(c.key, 0, command)) << c.key;
        EXPECT_EQ(command, c.command);
    }
    // The modifiers must match exactly: plain F1 was found above, but the same key with Shift is a
    // different entry.
    EXPECT_FALSE(table->lookup(VK_F1, ACC_SHIFT, command));
    // The loaded table is owned by the caller.
    delete table;
    EXPECT_EQ(virtualKeyFromName("VK_F12"), VK_F1 + 11);
    EXPECT_EQ(virtualKeyFromName("a"), static_cast<unsigned>('A'));
    // 0 means that no key has this name. F12 is still known, F13 is not.
    EXPECT_EQ(virtualKeyFromName("VK_F13"), 0u);
}

TEST_F(LdgResourcesTest, BitmapsByNumberAndBandBitmapsByName)
{
    // The name, the number and the size in pixels that belong together for one band bitmap.
    struct Case {
        const char* name;
        int number;
        Size size;
    };
    for (const Case& c : {Case{"LEFT", 300, {8, 24}}, Case{"MID", 301, {32, 24}}, Case{"RIGHT", 302, {8, 24}},
                          Case{"LEFT2", 303, {8, 48}}, Case{"MID2", 304, {48, 48}}, Case{"RIGHT2", 305, {8, 48}},
                          Case{"STATLEFT", 306, {8, 20}}, Case{"STATMID", 307, {32, 20}},
                          Case{"STATRIGHT", 308, {8, 20}}}) {
        EXPECT_EQ(bandBitmapNumber(c.name), c.number);
        Hbitmap byName = loadBitmap(programInstance(), std::string(c.name));
        Hbitmap byNumber = loadBitmap(programInstance(), c.number);
        ASSERT_NE(byName, nullptr) << c.name;
        ASSERT_NE(byNumber, nullptr) << c.number;
        EXPECT_EQ(getBitmapSize(byName), c.size) << c.name;
        // Both ways of loading must lead to the same picture. They give separate handles, so each
        // is released by itself.
        EXPECT_EQ(byName->image, byNumber->image) << c.name;
        deleteObject(byName);
        deleteObject(byNumber);
    }
    Hbitmap all = loadBitmap(programInstance(), 41);
    EXPECT_NE(all, nullptr);
    deleteObject(all);
    // Icons are loaded as bitmaps too and are therefore released with deleteObject.
    for (int id = 1; id <= 5; ++id) {
        Hbitmap icon = loadIcon(programInstance(), id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(getBitmapSize(icon), (Size{32, 32}));
        deleteObject(icon);
    }
}

} // namespace
} // namespace ldg::plat::test
