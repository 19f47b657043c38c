// The busy notice (dialogs 39, 40, 46) and TYesNoDialog (dialogs 1, 43).
#include "support/DialogOwnerFixture.h"

#include "common/ui/BusyNotice.h"
#include "common/ui/YesNoDialog.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"

namespace ldg::test {
namespace {

using plat::DialogScript;
using plat::Hwnd;

using NoticeTest = DialogOwnerTest;

// These tests cover two kinds of dialog: a notice that stays open while the program works on, and
// a modal question that returns the button pressed. The notice is a shared state: ShowBusyNotice
// sets the window that busyNoticeWindow reports and disables the owner, and HideBusyNotice undoes
// both. The question runs inside execute, so its key press has to be scripted beforehand.
TEST_F(NoticeTest, BusyNoticeDisablesItsOwnerUntilHidden)
{
    const Hwnd owner = frame();
    for (int id : {39, 40, 46}) {
        ShowBusyNotice(owner, plat::programInstance(), id);
        // The handle is kept in a local because busyNoticeWindow returns 0 after hiding, and the
        // test still has to ask whether the old window is gone.
        const Hwnd notice = busyNoticeWindow();
        ASSERT_NE(notice, 0u) << id;
        EXPECT_TRUE(plat::isWindowVisible(notice));
        EXPECT_EQ(plat::getWindowText(notice), "Ledgora");
        EXPECT_FALSE(plat::isWindowEnabled(owner));
        HideBusyNotice(owner);
        EXPECT_TRUE(plat::isWindowEnabled(owner));
        EXPECT_FALSE(plat::isWindow(notice));
        EXPECT_EQ(busyNoticeWindow(), 0u);
    }
}

TEST_F(NoticeTest, BusyNoticeShowsItsText)
{
    ShowBusyNotice(frame(), plat::programInstance(), 40);
    const Hwnd notice = busyNoticeWindow();
    ASSERT_NE(notice, 0u);
    Hwnd text = 0;
    // The loop keeps the last child, so the check relies on the text being the last control of
    // dialog 40.
    for (Hwnd child : plat::childWindows(notice))
        text = child;
    ASSERT_NE(text, 0u);
    EXPECT_EQ(plat::getWindowText(text), "Die Jahrgangs-Daten werden gesichert");
    HideBusyNotice(frame());
}

TEST_F(NoticeTest, MissingNoticeLeavesTheOwnerEnabled)
{
    // No dialog 4711 exists. If the owner were disabled before the creation failed, the user would
    // be left with a locked window and no notice. Hiding without a notice must leave the owner
    // enabled too.
    ShowBusyNotice(frame(), plat::programInstance(), 4711);
    EXPECT_EQ(busyNoticeWindow(), 0u);
    EXPECT_TRUE(plat::isWindowEnabled(frame()));
    HideBusyNotice(frame());
    EXPECT_TRUE(plat::isWindowEnabled(frame()));
}

TEST_F(NoticeTest, YesNoDialogEndsWithTheButtonsNumber)
{
    struct Case {
        int dialog;
        int button;
        int result;
    };
    // The results are written as plain numbers, which pins the values callers compare against: Yes
    // 6, No 7, Cancel 2.
    const Case cases[] = {
        {1, plat::IDYES, 6}, {1, plat::IDNO, 7}, {1, plat::IDCANCEL, 2},
        {43, plat::IDYES, 6}, {43, plat::IDNO, 7},
    };
    for (const Case& c : cases) {
        script().onDialog(c.dialog, {DialogScript::press(c.button)});
        TYesNoDialog dialog(frame(), c.dialog);
        EXPECT_EQ(dialog.execute(), c.result) << c.dialog << "/" << c.button;
        EXPECT_EQ(dialog.result(), c.result);
    }
    EXPECT_TRUE(failures.empty());
    // A press left over would mean that a dialog never opened.
    EXPECT_TRUE(script().allUsed());
}

} // namespace
} // namespace ldg::test
