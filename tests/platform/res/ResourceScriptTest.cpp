/*
 * Parses resource scripts held in memory and checks the resulting resource set, the flat text
 * written back from it and the messages for faulty input. One script with every kind of statement
 * goes through the parser, the lookups by number, the writer and the parser again. Faults are
 * collected in a vector handed in by the caller, so a test looks at that vector before it trusts
 * the set. A picture comes either from digits in the script or through a loader that stands in for
 * the disk.
 */
#include "platform/res/ResourceScript.h"

#include <gtest/gtest.h>

using namespace ldg::res;

namespace {

const char* kScript = R"(# A small script with every statement
STRINGTABLE
  29 "Falsches Passwort!\nDas Programm wird beendet."
  122 " "
  5 "Sag \"Hallo\" \\ Tschuess"
END
MENU 1
  POPUP "&Datei"
    ITEM 107 "&Neuer Jahrgang..."
    ITEM 108 "Jahrgang &schliessen" GRAYED
    SEPARATOR
    POPUP "&Mehr"
      ITEM 2 "&Beenden\tAlt+F4" CHECKED
    END
  END
END
ACCELERATORS 1
  KEY VK_INSERT 1
  KEY VK_F4 2 ALT
  KEY "A" 3 SHIFT|CONTROL
END
DIALOG 3 20 20 240 160 // comment after a statement
  CAPTION "Beleg erfassen"
  CLASS "bordlg"
  FONT 8 "Helv"
  STYLE WS_POPUP|WS_CAPTION
  CONTROL 115 "EDIT" "" 80 16 60 12 WS_TABSTOP ES_AUTOHSCROLL
  CONTROL -1 "STATIC" "&Buchungsdatum" 12 18 60 10
  CONTROL -1 "STATIC" "B&elegnr." 12 30 60 10
END
BITMAP 7 PIXELS 2 2 "0F9c"
ICON 1 "one.pix"
)";

} // namespace

TEST(ResourceScript, ReadsEveryStatementAndWritesItBackFlat)
{
    std::vector<std::string> errors;
    // Serves one picture from memory and answers nullopt for any other name, which tells the
    // parser that it cannot be read. The picture is a comment line, the width and height, and then
    // a row with one hexadecimal digit per pixel.
    FileLoader loader = [](const std::string& name) -> std::optional<std::string> {
        if (name == "one.pix")
            return std::string("# icon\n3 1\nF0F\n");
        return std::nullopt;
    };
    ResourceSet set = parseResourceScript(kScript, "test.rc", errors, loader);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // vector.
    ASSERT_TRUE(errors.empty()) << errors.front();

    EXPECT_EQ(*set.string(29), "Falsches Passwort!\nDas Programm wird beendet.");
    EXPECT_EQ(*set.string(122), " ");
    EXPECT_EQ(*set.string(5), "Sag \"Hallo\" \\ Tschuess");
    // A number that is not in the table gives a null pointer, not an empty string.
    EXPECT_EQ(set.string(6), nullptr);

    const MenuTemplate* menu = set.menu(1);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 1u);
    const auto& file = menu->items[0];
    EXPECT_EQ(file.kind, MenuItemTemplate::Kind::Popup);
    // The two items, the separator and the nested popup each count as one child.
    ASSERT_EQ(file.children.size(), 4u);
    EXPECT_EQ(file.children[1].id, 108);
    EXPECT_TRUE(file.children[1].grayed);
    EXPECT_EQ(file.children[2].kind, MenuItemTemplate::Kind::Separator);
    EXPECT_EQ(file.children[3].children[0].text, "&Beenden\tAlt+F4");
    EXPECT_TRUE(file.children[3].children[0].checked);

    const auto* keys = set.acceleratorTable(1);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->entries.size(), 3u);
    EXPECT_EQ(keys->entries[1].key, "VK_F4");
    EXPECT_TRUE(keys->entries[1].alt);
    EXPECT_TRUE(keys->entries[2].shift && keys->entries[2].control);
    // A quoted key is stored without its quotes, while a virtual key keeps its name as text.
    EXPECT_EQ(keys->entries[2].key, "A");

    const DialogTemplate* d = set.dialog(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->className, "bordlg");
    EXPECT_EQ(d->width, 240);
    // Two of the three controls share the id -1, which may be repeated. Repeating a number such as
    // 5 is a fault, as a case further below shows.
    ASSERT_EQ(d->controls.size(), 3u);
    EXPECT_TRUE(d->control(115)->hasStyle("ES_AUTOHSCROLL"));
    EXPECT_EQ(d->controls[1].text, "&Buchungsdatum");
    EXPECT_EQ(d->styles, (std::vector<std::string>{"WS_POPUP", "WS_CAPTION"}));

    const PixelImage* bitmap = set.bitmap(7);
    ASSERT_NE(bitmap, nullptr);
    // The digits fill the picture row by row: "0F9c" at 2 by 2 gives the rows 0F and 9c, so (1, 0)
    // is 15, (1, 1) is 12 and (0, 1) is 9. Small letters count as digits too.
    EXPECT_EQ(bitmap->at(1, 0), 15);
    EXPECT_EQ(bitmap->at(1, 1), 12);
    EXPECT_EQ(set.icon(1)->width, 3);
    EXPECT_EQ(vgaColour(bitmap->at(0, 1)), 0xFF0000u);

    // The flat form needs no loader and reads back the same.
    std::string flat = writeResourceScript(set);
    std::vector<std::string> again;
    // No loader is passed, so this succeeds only if the icon's pixels were written into the text
    // instead of its file name.
    ResourceSet reread = parseResourceScript(flat, "flat", again);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(writeResourceScript(reread), flat);
    EXPECT_EQ(reread.icon(1)->pixels, set.icon(1)->pixels);
}

TEST(ResourceScript, ReportsFaultsWithTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    };
    // A block without END is reported at the line that opened it, other faults at the line where
    // they occur. Values count from 1, so in "KEY VK_F1 x" the x is value 2. In the 2 by 2 picture
    // "0F0" the second row is left with a single pixel.
    const Case cases[] = {
        {"STRINGTABLE\n1 \"a\"\n1 \"b\"\nEND\n", "x.rc:3: duplicate string 1"},
        {"MENU 1\nITEM 2 \"a\"\n", "x.rc:1: missing END"},
        {"DIALOG 3 0 0 10\nEND\n", "x.rc:1: too few values for DIALOG"},
        {"DIALOG 3 0 0 10 10\nCONTROL 5 \"EDIT\" \"\" 0 0 1 1\nCONTROL 5 \"EDIT\" \"\" 0 0 1 1\nEND\n",
         "x.rc:3: duplicate control id 5"},
        {"STRINGTABLE\n1 \"offen\nEND\n", "x.rc:2: unterminated string"},
        {"BILD 1\n", "x.rc:1: unknown statement BILD"},
        {"BITMAP 1 PIXELS 2 2 \"0F0\"\n", "x.rc:1: picture row 2 has 1 pixels, expected 2"},
        {"BITMAP 1 \"fehlt.pix\"\n", "x.rc:1: cannot read fehlt.pix"},
        {"ACCELERATORS 1\nKEY VK_F1 x\nEND\n", "x.rc:2: value 2 of KEY should be a number"},
        {"MENU 1\nITEM 2 \"a\" BOLD\nEND\n", "x.rc:2: unknown menu flag BOLD"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        parseResourceScript(c.script, "x.rc", errors);
        ASSERT_FALSE(errors.empty()) << c.script;
        // Only the first message is compared, since one fault may lead to others after it.
        EXPECT_EQ(errors.front(), c.message);
    }
}

TEST(ResourceScript, TextsKeepTheirWindows1252Bytes)
{
    std::vector<std::string> errors;
    ResourceSet set = parseResourceScript("STRINGTABLE\n  134 \"Dezember \xE4\xF6\xFC\xDF\x80\"\nEND\n",
                                          "x.rc", errors);
    ASSERT_TRUE(errors.empty());
    // The bytes come out exactly as they went in, without being converted to another encoding or
    // rejected as invalid.
    EXPECT_EQ(*set.string(134), "Dezember \xE4\xF6\xFC\xDF\x80");
}

TEST(ResourceScript, PixelFilesAreStrict)
{
    std::string error;
    // Line ends with a carriage return are accepted, as are small hexadecimal letters.
    EXPECT_TRUE(parsePixelFile("2 1\r\n0f\r\n", error).has_value());
    EXPECT_FALSE(parsePixelFile("2 1\n0G\n", error).has_value());
    // Rows count from the first row of pixels, so the line with the size is not included.
    EXPECT_EQ(error, "bad pixel 'G' in row 1");
    // Three more ways to be refused: a row shorter than the stated width, a text with no size at
    // all, and a picture without any pixels.
    EXPECT_FALSE(parsePixelFile("3 1\n0F\n", error).has_value());
    EXPECT_FALSE(parsePixelFile("# nur Kommentar\n", error).has_value());
    EXPECT_FALSE(parsePixelFile("0 0\n", error).has_value());
}
