// errorBox, readFloatField, the screen-font table and the default printer.
#include "support/DialogOwnerFixture.h"

#include "common/ui/ErrorBox.h"
#include "common/ui/FloatField.h"
#include "common/ui/FontTable.h"
#include "common/ui/MessagePump.h"
#include "common/ui/PrinterContext.h"
#include "platform/print/Printer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/GdiObject.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"

#include <cstring>

namespace ldg::test {
namespace {

using plat::Hdc;
using plat::Hfont;
using plat::Hwnd;
using plat::LParam;
using plat::programInstance;

using HelpersTest = DialogOwnerTest;

// Each test drives one helper against the fixture's owner window and then reads back what changed:
// the script's record of message boxes, a dialog's fields, the font table or a window's text.
// Settings the helpers take from Windows are changed by writing win.ini on the private PC, so what
// counts is whether a call comes before or after that write. Dialogs, fonts and printer DCs that a
// test creates are released by the test itself at its end.
TEST_F(HelpersTest, ErrorBoxWithAMissingTextShowsNothing)
{
    // No string has number 9999, so errorBox returns 0 without opening a box; a box would have
    // shown up in the script's list.
    EXPECT_EQ(errorBox(frame(), programInstance(), 9999, "Ledgora"), 0);
    EXPECT_TRUE(script().messageBoxes().empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(HelpersTest, ErrorBoxIsTaskModalWithTheErrorIconAndOk)
{
    // An owner of 0 must give the same box as a real window. The script is reset in each pass, so
    // the count of one box holds for each owner alone.
    for (Hwnd owner : {frame(), Hwnd{0}}) {
        script().reset();
        script().enable();
        script().answerMessageBox(plat::IDOK);
        EXPECT_EQ(errorBox(owner, programInstance(), 3, "Ledgora"), plat::IDOK);
        ASSERT_EQ(script().messageBoxes().size(), 1u);
        const auto& box = script().messageBoxes()[0];
        EXPECT_EQ(box.caption, "Ledgora");
        EXPECT_EQ(box.text, "Schreibfehler!\nDiskette/Platte voll?");
        EXPECT_EQ(box.flags, plat::MB_TASKMODAL | plat::MB_ICONERROR | plat::MB_OK);
    }
}

TEST_F(HelpersTest, ReadFloatFieldReadsTheWindowsDecimalSeparator)
{
    const Hwnd dlg = plat::createDialog(programInstance(), 12, frame(), nullptr);
    ASSERT_NE(dlg, 0u);
    struct Case {
        const char* text;
        float value;
    };
    // The comma counts here because win.ini names no other separator yet. Leading blanks are
    // skipped, and empty or non-numeric text gives 0. In the long case character 23 is the 1, so
    // 234 is cut off and the result is 1, not 1234. The values are exact in binary, which allows
    // EXPECT_EQ on floats.
    const Case cases[] = {
        {"15,5", 15.5f}, {"", 0.0f}, {"7", 7.0f}, {"  -3,25", -3.25f}, {"abc", 0.0f},
        // Only the first 23 characters count.
        {"00000000000000000000001234", 1.0f},
    };
    for (const Case& c : cases) {
        plat::setDlgItemText(dlg, 128, c.text);
        EXPECT_EQ(readFloatField(dlg, 128), c.value) << c.text;
    }
    // The dialog stays open across this write: readFloatField has to look up the separator at each
    // call, since a value kept from the first reads would misread 2.75.
    pc->writeHostFile("c/windows/win.ini", "[intl]\r\nsDecimal=.\r\n");
    plat::setDlgItemText(dlg, 128, "2.75");
    EXPECT_EQ(readFloatField(dlg, 128), 2.75f);
    plat::destroyWindow(dlg);
}

TEST_F(HelpersTest, FontTableHoldsTheScreenFontsAndFillsAList)
{
    const Hwnd dlg = plat::createDialog(programInstance(), 8, frame(), nullptr);
    ASSERT_NE(dlg, 0u);
    const Hwnd list = plat::getDlgItem(dlg, 2834);
    LogFont* table = screenFontTable();
    // One call fills both the table and the list box; the count further down compares the two.
    enumerateFonts(list, programInstance(), false, table, kScreenFontCapacity);

    LogFont* arial = findFont("Arial", table, kScreenFontCapacity);
    ASSERT_NE(arial, nullptr);
    // The face name must start at byte 18, as in the 16-bit LOGFONT: five 2-byte numbers and eight
    // single bytes come before it.
    EXPECT_EQ(reinterpret_cast<const char*>(arial) + 18, arial->faceName);
    EXPECT_EQ(findFont("Gibt es nicht", table, kScreenFontCapacity), nullptr);

    int used = 0;
    // An empty face name marks the first free slot. A full table has no such mark, so the capacity
    // must be tested first.
    while (used < kScreenFontCapacity && table[used].faceName[0] != '\0')
        ++used;
    EXPECT_GT(used, 0);
    EXPECT_EQ(plat::sendMessage(list, plat::LB_GETCOUNT, 0, 0), used);
    plat::destroyWindow(dlg);
}

TEST_F(HelpersTest, FontEnumerationStopsWhenTheTableIsFull)
{
    LogFont room[5];
    // The fill makes every untouched byte recognisable. Slots 0 and 1 must lose it, slot 2 must
    // keep it.
    std::memset(room, 'x', sizeof room);
    room[4].faceName[0] = 'x';
    enumerateFonts(0, programInstance(), false, room, 2);
    EXPECT_NE(room[0].faceName[0], '\0');
    EXPECT_NE(room[1].faceName[0], '\0');
    EXPECT_NE(room[0].faceName[0], 'x');
    // Beyond the capacity nothing is touched.
    EXPECT_EQ(room[2].faceName[0], 'x');
    // Height is a 2-byte field at the start of the slot, so two bytes of 'x' (0x78) read as
    // 0x7878.
    EXPECT_EQ(room[2].height, 0x7878);

    // The callback itself refuses once full.
    FontTableCursor cursor{room, 2, 2};
    // Returning 0 is how a GDI callback ends an enumeration; the cursor's count must stay at 2.
    EXPECT_EQ(ENUMERATEFONT(&room[0], nullptr, 0, reinterpret_cast<LParam>(&cursor)), 0);
    EXPECT_EQ(cursor.used, 2);
}

TEST_F(HelpersTest, CreateFontMakesHeightAndWidthTheSize)
{
    const Hfont font = createFont("Arial", 14, 700);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->logFont.height, 14);
    EXPECT_EQ(font->logFont.width, 14);
    EXPECT_EQ(font->logFont.weight, 700);
    EXPECT_EQ(font->logFont.faceName, "Arial");
    EXPECT_FALSE(font->logFont.italic);
    EXPECT_TRUE(plat::deleteObject(font));
}

TEST_F(HelpersTest, DefaultPrinterIsNoneWithoutADeviceEntry)
{
    // This call must come before win.ini gets its device entry; the same call afterwards yields a
    // DC.
    EXPECT_EQ(defaultPrinterDC(), nullptr);
    pc->writeHostFile("c/windows/win.ini", "[windows]\r\ndevice=PDF-Drucker,PDF,C:\\PDF\r\n");
    const Hdc dc = defaultPrinterDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_TRUE(plat::isPrinterDC(dc));
    EXPECT_TRUE(plat::deletePrinterDC(dc));
}

TEST_F(HelpersTest, PumpMessagesRunsWhatWaits)
{
    const Hwnd w = frame();
    plat::setWindowText(w, "vorher");
    // Posting only queues the message, so the title stays "vorher" until the pump runs. The
    // pointer is used at dispatch, which is why the text has to outlive this statement, as a
    // literal does.
    plat::postMessage(w, plat::WM_SETTEXT, 0, reinterpret_cast<LParam>("nachher"));
    pumpMessages();
    EXPECT_EQ(plat::getWindowText(w), "nachher");
}

} // namespace
} // namespace ldg::test
