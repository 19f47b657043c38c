// bwcc.dll: loaded by name, its dialog class and controls, their pictures
// (checked by their colours), the check box and radio buttons behaving as
// the automatic ones, and dialogs of its classes refused without it.
#include "support/DialogFixture.h"

#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WindowClass.h"

#include <QColor>
#include <QImage>

namespace ldg::plat::test {
namespace {

int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return n;
}

class BwccTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_NE(bwccLibrary(), nullptr) << "bwcc.dll not found beside the tests";
    }
};

TEST_F(BwccTest, LibraryRegistersItsClasses)
{
    for (const char* name : {"bordlg", "BorBtn", "BorShade", "BorCheck", "BorRadio"})
        EXPECT_NE(ClassRegistry::instance().find(name), nullptr) << name;
}

TEST_F(BwccTest, DialogIsGreyAndButtonsShowTheirPictures)
{
    const Hwnd dlg = openDialog(kBorDialog);
    ASSERT_NE(dlg, 0u);
    const QImage back = grabClient(dlg);
    EXPECT_EQ(back.pixel(back.width() - 3, back.height() - 3) & 0xFFFFFF, 0xC0C0C0u);
    struct Case {
        int id;
        QRgb colour;
        int atLeast;
    };
    const Case cases[] = {
        {1, 0x00FF00, 20},   // green check mark
        {6, 0x00FF00, 20},
        {2, 0xFF0000, 20},   // red cross
        {7, 0xFF0000, 20},   // red barred circle
        {998, 0x0000FF, 20}, // blue question mark
        {902, 0x0000FF, 40}, // the question symbol
    };
    for (const Case& c : cases) {
        const QImage button = grabClient(getDlgItem(dlg, c.id));
        EXPECT_GE(countColour(button, c.colour), c.atLeast) << "button " << c.id;
    }
    // The cross is not green, the check mark not red.
    EXPECT_EQ(countColour(grabClient(getDlgItem(dlg, 2)), 0x00FF00), 0);
    EXPECT_EQ(countColour(grabClient(getDlgItem(dlg, 1)), 0xFF0000), 0);
    // Default button: a black frame two pixels deep.
    const QImage ok = grabClient(getDlgItem(dlg, 1));
    EXPECT_EQ(ok.pixel(1, ok.height() / 2) & 0xFFFFFF, 0u);
    const QImage cancel = grabClient(getDlgItem(dlg, 2));
    EXPECT_NE(cancel.pixel(1, cancel.height() / 2) & 0xFFFFFF, 0u);
}

TEST_F(BwccTest, ButtonsBehaveAsPushButtonsAndThePictureOnlyOneDoesNot)
{
    const Hwnd dlg = openDialog(kBorDialog);
    sendMessage(getDlgItem(dlg, 7), BM_CLICK, 0, 0);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 7);
    sendMessage(getDlgItem(dlg, 902), BM_CLICK, 0, 0);
    EXPECT_EQ(commands.size(), 1u);
    key('J', 'j', ACC_ALT);   // "&J": the Yes button
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].id, 6);
    key(VK_RETURN, 13);       // the focused Yes button
    EXPECT_EQ(commands.back().id, 6);
}

TEST_F(BwccTest, CheckBoxAndRadioButtonsAreAutomatic)
{
    const Hwnd dlg = openDialog(kBorDialog);
    const Hwnd check = getDlgItem(dlg, 110);
    const QImage before = grabClient(check);
    sendMessage(check, BM_CLICK, 0, 0);
    EXPECT_EQ(isDlgButtonChecked(dlg, 110), 1u);
    EXPECT_NE(grabClient(check), before);
    sendMessage(check, BM_CLICK, 0, 0);
    EXPECT_EQ(isDlgButtonChecked(dlg, 110), 0u);

    setFocus(getDlgItem(dlg, 111));
    key(VK_DOWN);
    EXPECT_EQ(isDlgButtonChecked(dlg, 112), 1u);
    sendMessage(getDlgItem(dlg, 111), BM_CLICK, 0, 0);
    EXPECT_EQ(isDlgButtonChecked(dlg, 111), 1u);
    EXPECT_EQ(isDlgButtonChecked(dlg, 112), 0u);
    // The chosen diamond shows black in its middle.
    const QImage radio = grabClient(getDlgItem(dlg, 111));
    EXPECT_EQ(radio.pixel(6, radio.height() / 2) & 0xFFFFFF, 0u);
}

TEST_F(BwccTest, ProgramBitmapOnButtonOfItsNumber)
{
    // Bitmap 41 of the program: a 4 x 4 magenta square.
    const std::uint8_t magenta[16] = {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13};
    addBitmap16(programInstance(), 41, nullptr, 4, 4, magenta);
    res::DialogTemplate t;
    t.className = "bordlg";
    t.width = 100;
    t.height = 50;
    res::ControlTemplate b;
    b.id = 41;
    b.className = "BorBtn";
    b.text = "&A";
    b.x = 10;
    b.y = 10;
    b.width = 37;
    b.height = 25;
    b.styles = {"WS_TABSTOP", "BS_PUSHBUTTON"};
    t.controls.push_back(b);
    const Hwnd dlg = createDialogIndirect(t, 0, nullptr);
    ASSERT_NE(dlg, 0u);
    showWindow(dlg, SW_SHOW);
    EXPECT_EQ(countColour(grabClient(getDlgItem(dlg, 41)), 0xFF00FF), 16);
    destroyWindow(dlg);
}

TEST_F(BwccTest, WithoutTheLibraryItsDialogsCannotBeMade)
{
    ASSERT_TRUE(freeLibrary(bwccLibrary()));
    EXPECT_EQ(createDialog(testModule(), kBorDialog, 0, nullptr), 0u);
    EXPECT_EQ(ClassRegistry::instance().find("BorBtn"), nullptr);
    // Loaded again, it works again (later tests rely on it).
    ASSERT_NE(bwccLibrary(), nullptr);
    const Hwnd dlg = createDialog(testModule(), kBorDialog, 0, nullptr);
    EXPECT_NE(dlg, 0u);
    destroyWindow(dlg);
}

} // namespace
} // namespace ldg::plat::test
