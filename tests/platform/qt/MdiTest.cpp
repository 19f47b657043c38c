// MDI through the ObjectWindows-like shell: a frame with a tool band and a
// status band, children with captions and system menus, the active child,
// cascade, tile and arrange icons, the window list in the window popup,
// closing all children with their close checks, handlers by number.
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MdiClient.h"
#include "platform/qt/MdiLayout.h"
#include "platform/qt/Menu.h"
#include "platform/qt/TMDIFrame.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WindowTable.h"
#include "tests/platform/qt/PlatformFixture.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>

#include <functional>

namespace ldg::plat::test {
namespace {

// Drives a frame window and its document children by window messages and then checks rectangles,
// focus, menus and object lifetimes. The fixture builds one frame with a menu for each test, and
// children are created through it. Each child records the messages it gets and reports its own
// destruction through a flag owned by the fixture, so a test can still look at the flag when the
// child object is gone. Commands that are posted, and the deletion of closed children, need
// runPending before their effect is checked. The last test calls the layout functions directly,
// without windows.
class Child : public TWindow {
public:
    Child(TMDIFrame* frame, const std::string& title, bool* alive) : TWindow(frame, title), m_alive(alive)
    {
        *m_alive = true;
        // The focus message is only counted and answered with 0; unlike the two handlers below, it
        // does not go on to the default processing.
        bindMessage(WM_SETFOCUS, [this](TMessage& m) {
            ++focusCount;
            m.result = 0;
        });
        bindMessage(WM_SIZE, [this](TMessage& m) {
            lastSizeType = static_cast<unsigned>(m.wParam);
            m.result = defaultProcessing(m.message, m.wParam, m.lParam);
        });
        // Records the command and then passes it on. Without the default processing SC_MINIMIZE
        // and SC_MAXIMIZE would be noted but the window would not change.
        bindMessage(WM_SYSCOMMAND, [this](TMessage& m) {
            lastSysCommand = static_cast<unsigned>(m.wParam);
            m.result = defaultProcessing(m.message, m.wParam, m.lParam);
        });
    }
    // Writes through the pointer given at construction, so the flag has to live longer than the
    // child.
    ~Child() override { *m_alive = false; }
    // The answer to the close check; a test sets mayClose to false to make this child refuse.
    bool canClose() override { return mayClose; }

    bool mayClose = true;
    int focusCount = 0;
    unsigned lastSysCommand = 0;
    unsigned lastSizeType = 0;

private:
    bool* m_alive;
};

class Frame : public TMDIFrame {
public:
    // The last argument of the base is the position of the popup that carries the window list,
    // here 1, the second popup of frameMenu(). The bound numbers are the ids used in that
    // template; command 1 has no item there and is reached by message or accelerator.
    explicit Frame(Hmenu menu) : TMDIFrame("Ledgora", menu, 1)
    {
        attr.x = 0;
        attr.y = 0;
        attr.w = 640;
        attr.h = 480;
        bindCommand(324, [this](TMessage&) { cascadeChildren(); });
        bindCommand(421, [this](TMessage&) { tileChildren(); });
        bindCommand(513, [this](TMessage&) { arrangeIcons(); });
        bindCommand(1, [this](TMessage&) { ++newVoucher; });
    }
    int newVoucher = 0;
};

// The order of the popups matters: the frame and the tests look up the window popup by position 1.
// Its three items are also counted in the test of the window list.
MenuTemplate frameMenu()
{
    return MenuTemplate{{
        {"&Datei", 0, MF_POPUP, {{"&Beenden", 2, 0, {}}}},
        {"&Fenster", 0, MF_POPUP,
         {{"\xDC&berlappend", 324, 0, {}}, {"&Nebeneinander", 421, 0, {}}, {"&Symbole anordnen", 513, 0, {}}}},
    }};
}

class MdiTest : public PlatformTest {
protected:
    // The menu is made before the frame that takes it, and the bands are set before the first
    // show. The final pump clears what creation has queued, so tests start from a settled window.
    void SetUp() override
    {
        PlatformTest::SetUp();
        menu.reset(loadMenu(frameMenu()));
        frame = std::make_unique<Frame>(menu.get());
        ASSERT_TRUE(frame->create());
        // 48 pixels are kept free at the top for the tool band and 24 at the bottom for the status
        // band.
        frame->setClientBands(48, 24);
        frame->show(SW_SHOW);
        runPending();
    }
    // The frame goes while the menu it points to still exists. The pump then lets pending
    // deletions run before the base fixture is torn down and while the children's flags are still
    // valid.
    void TearDown() override
    {
        frame.reset();
        runPending();
        PlatformTest::TearDown();
    }
    // The child is not to be deleted by the test: the object goes with its window. The returned
    // pointer is therefore dead once the child has been closed, and only its flag may be read.
    Child* addChild(const std::string& title, bool* alive)
    {
        auto* c = new Child(frame.get(), title, alive);
        EXPECT_TRUE(frame->createChild(c));
        runPending();
        return c;
    }
    // Declared before the frame so that, without a TearDown, the frame would still be destroyed
    // first.
    std::unique_ptr<Menu> menu;
    std::unique_ptr<Frame> frame;
    // Outlive the children, which go after the test body.
    bool flags[8] = {};
};

TEST_F(MdiTest, ClientSitsBetweenTheBands)
{
    const Rect frameClient = getClientRect(frame->hWindow);
    const Rect client = getClientRect(frame->clientWnd);
    EXPECT_EQ(client.width(), frameClient.width());
    // 72 is the sum of both bands, 48 + 24.
    EXPECT_EQ(client.height(), frameClient.height() - 72);
    // Going through screen coordinates gives the client window's origin relative to the frame, so
    // the top band shows up as y = 48.
    const Point origin = screenToClient(frame->hWindow, clientToScreen(frame->clientWnd, Point{0, 0}));
    EXPECT_EQ(origin, (Point{0, 48}));
}

TEST_F(MdiTest, ChildrenHaveCaptionsAndTheNewestIsActiveWithFocus)
{
    bool& aliveA = flags[0];
    bool& aliveB = flags[1];
    Child* a = addChild("Jahrgang 1994", &aliveA);
    Child* b = addChild("Grafik", &aliveB);
    // The list is in order of creation, although b is the active child.
    EXPECT_EQ(mdiChildren(frame->clientWnd), (std::vector<Hwnd>{a->hWindow, b->hWindow}));
    EXPECT_EQ(frame->activeChild(), b);
    EXPECT_EQ(getFocus(), b->hWindow);
    EXPECT_GE(b->focusCount, 1);
    // The outer widget is the Qt subwindow around the child; it carries the caption and the icon.
    auto* sub = dynamic_cast<QMdiSubWindow*>(WindowTable::instance().find(a->hWindow)->outer);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Jahrgang 1994"));
    EXPECT_FALSE(sub->windowIcon().isNull());
    sendMessage(frame->clientWnd, WM_MDIACTIVATE, a->hWindow, 0);
    EXPECT_EQ(frame->activeChild(), a);
    EXPECT_EQ(getFocus(), a->hWindow);
}

TEST_F(MdiTest, WindowListFollowsTheChildrenAndActivatesThem)
{
    bool& aliveA = flags[0];
    bool& aliveB = flags[1];
    Child* a = addChild("Jahrgang 1994", &aliveA);
    addChild("Statistik", &aliveB);
    Menu* windowMenu = getSubMenu(menu.get(), 1);
    const auto& list = windowMenu->trailingList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, "&1 Jahrgang 1994");
    // Entries are numbered from MDI_FIRST_CHILD_ID in child order, so the second child has the
    // first id plus 1.
    EXPECT_EQ(list[1].first, MDI_FIRST_CHILD_ID + 1);
    a->setTitle("Jahrgang 1995");
    // The entry must follow a changed title without the list being asked to rebuild.
    EXPECT_EQ(windowMenu->trailingList()[0].second, "&1 Jahrgang 1995");
    // The built popup shows the list after a separator.
    QMenu* q = windowMenu->qmenu(frame->hWindow);
    // Three items from the template, one separator and two children make 6.
    EXPECT_EQ(q->actions().size(), 6);
    // The list entry acts like a menu item, so its command needs the pump below before the active
    // child changes.
    EXPECT_TRUE(windowMenu->trigger(MDI_FIRST_CHILD_ID));
    runPending();
    EXPECT_EQ(frame->activeChild(), a);
}

TEST_F(MdiTest, CascadeStepsChildrenAndKeepsTheirSize)
{
    bool* alive = flags + 3;
    Child* c[3] = {addChild("A", &alive[0]), addChild("B", &alive[1]), addChild("C", &alive[2])};
    sendMessage(frame->hWindow, WM_COMMAND, 324, 0);
    const Rect r0 = getWindowRect(c[0]->hWindow);
    const Rect r1 = getWindowRect(c[1]->hWindow);
    const Rect r2 = getWindowRect(c[2]->hWindow);
    // The distance between the first two children is taken as the step, and the other offsets are
    // compared with it. The test thus does not depend on the height of a caption.
    const int step = r1.left - r0.left;
    EXPECT_GT(step, 10);
    EXPECT_EQ(r1.top - r0.top, step);
    EXPECT_EQ(r2.left - r1.left, step);
    const Rect area = getClientRect(frame->clientWnd);
    EXPECT_GE(r0.width(), area.width() * 2 / 3);   // not shrunk to a stub
    EXPECT_EQ(r0.width(), r2.width());
    // Rearranging must leave the active child as it was, here the newest one.
    EXPECT_EQ(frame->activeChild(), c[2]);
}

TEST_F(MdiTest, TileSharesTheAreaWithoutOverlap)
{
    bool* alive = flags + 3;
    Child* a = addChild("A", &alive[0]);
    Child* b = addChild("B", &alive[1]);
    sendMessage(frame->hWindow, WM_COMMAND, 421, 0);
    const Rect ra = getWindowRect(a->hWindow);
    const Rect rb = getWindowRect(b->hWindow);
    const Rect area = getClientRect(frame->clientWnd);
    EXPECT_EQ(ra.top, rb.top);
    // The right edge is exclusive, so equal values mean the two windows touch without overlapping
    // or leaving a gap.
    EXPECT_EQ(ra.right, rb.left);   // side by side
    EXPECT_EQ(ra.width() + rb.width(), area.width());
    EXPECT_EQ(ra.height(), area.height());
}

TEST_F(MdiTest, MinimisedChildrenLineUpAlongTheBottom)
{
    bool* alive = flags + 3;
    Child* a = addChild("A", &alive[0]);
    Child* b = addChild("B", &alive[1]);
    addChild("C", &alive[2]);
    // Minimising goes through the system command, as from the system menu, so the child's own
    // handlers see it before the default processing acts.
    sendMessage(a->hWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    sendMessage(b->hWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(isIconic(a->hWindow));
    EXPECT_EQ(a->lastSizeType, SIZE_MINIMIZED);
    EXPECT_EQ(a->lastSysCommand, SC_MINIMIZE);
    sendMessage(frame->hWindow, WM_COMMAND, 513, 0);
    const Rect ra = getWindowRect(a->hWindow);
    const Rect rb = getWindowRect(b->hWindow);
    // The window rectangle, not the client rectangle, because the children's rectangles are in
    // screen coordinates too and their edges are compared directly.
    const Rect area = getWindowRect(frame->clientWnd);
    EXPECT_EQ(ra.bottom, area.bottom);
    EXPECT_EQ(rb.bottom, area.bottom);
    EXPECT_EQ(ra.left, area.left);
    // The icons stand side by side from the left in child order; the third child is not minimised
    // and takes no place.
    EXPECT_EQ(rb.left, ra.right);
    // A child can go straight from minimised to maximised without being restored first.
    sendMessage(a->hWindow, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(isZoomed(a->hWindow));
}

TEST_F(MdiTest, SystemMenuItemsSendTheirCommand)
{
    bool& alive = flags[2];
    Child* a = addChild("Grafik", &alive);
    EXPECT_TRUE(appendSystemMenuItem(a->hWindow, 0, ""));
    EXPECT_TRUE(appendSystemMenuItem(a->hWindow, 200, "Grafik &\xE4ndern..."));
    auto* sub = dynamic_cast<QMdiSubWindow*>(WindowTable::instance().find(a->hWindow)->outer);
    // The item appended last must be at the end of the menu that Qt shows.
    QAction* item = sub->systemMenu()->actions().back();
    // The text is given with the single byte \xE4 and must reach Qt as the letter "ä".
    EXPECT_EQ(item->text(), QString::fromUtf8("Grafik &ändern..."));
    item->trigger();
    runPending();
    // The item's id arrives as a system command, not as WM_COMMAND, so the child sees it in its
    // WM_SYSCOMMAND handler.
    EXPECT_EQ(a->lastSysCommand, 200u);
}

TEST_F(MdiTest, CloseChildrenAsksEveryCloseCheckFirst)
{
    bool& aliveA = flags[0];
    bool& aliveB = flags[1];
    Child* a = addChild("A", &aliveA);
    Child* b = addChild("B", &aliveB);
    b->mayClose = false;
    // a would agree and comes first in the list, yet it must survive: one refusal by b stops the
    // closing before any window is gone.
    EXPECT_FALSE(frame->closeChildren());
    EXPECT_TRUE(isWindow(a->hWindow));
    // The frame's own close check gives the same refusal, so the frame cannot close over a child
    // that objects.
    EXPECT_FALSE(frame->canClose());
    b->mayClose = true;
    EXPECT_TRUE(frame->closeChildren());
    // Lets the closed children finish going away before their flags and the lists are read.
    runPending();
    EXPECT_TRUE(mdiChildren(frame->clientWnd).empty());
    EXPECT_FALSE(aliveA);   // the objects went with their windows
    EXPECT_FALSE(aliveB);
    EXPECT_TRUE(getSubMenu(menu.get(), 1)->trailingList().empty());
}

TEST_F(MdiTest, ClosingAChildActivatesTheNextAndCommandsReachTheFrame)
{
    bool& aliveA = flags[0];
    bool& aliveB = flags[1];
    Child* a = addChild("A", &aliveA);
    Child* b = addChild("B", &aliveB);
    sendMessage(b->hWindow, WM_CLOSE, 0, 0);
    runPending();
    EXPECT_FALSE(aliveB);
    // The remaining child becomes active by itself; no test code activates it.
    EXPECT_EQ(frame->activeChild(), a);
    // An unbound command of a child travels to the frame's table.
    sendMessage(a->hWindow, WM_COMMAND, 1, 0);
    EXPECT_EQ(frame->newVoucher, 1);
}

TEST_F(MdiTest, MenuSwapMovesTheWindowList)
{
    bool& alive = flags[2];
    addChild("Jahrgang 1994", &alive);
    std::unique_ptr<Menu> second(loadMenu(frameMenu()));
    // The list moves with the swap: the new menu gets the one entry and the old menu loses it.
    frame->setFrameMenu(second.get());
    EXPECT_EQ(getMenu(frame->hWindow), second.get());
    EXPECT_EQ(getSubMenu(second.get(), 1)->trailingList().size(), 1u);
    EXPECT_TRUE(getSubMenu(menu.get(), 1)->trailingList().empty());
    // `second` is destroyed at the end of this test, before TearDown removes the frame, so the
    // frame must point to the fixture's menu again.
    frame->setFrameMenu(menu.get());
}

// A modal dialog owned by the frame that runs `during` and then ends itself.
void runModalOver(TMDIFrame& frame, const std::function<void(Hwnd dlg)>& during)
{
    res::DialogTemplate t;
    t.caption = "Suchen";
    t.styles = {"WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"};
    t.width = 100;
    t.height = 40;
    dialogBoxIndirect(t, frame.hWindow, [&](Hwnd dlg, MsgId message, WParam wParam, LParam, MsgResult&) {
        // `during` runs inside the dialog's loop, with its owner disabled.
        if (message == WM_INITDIALOG) {
            // Posted rather than handled at once, because during WM_INITDIALOG the dialog's loop
            // is not running yet.
            postMessage(dlg, WM_USER + 100, 0, 0);
            return true;
        }
        if (message == WM_USER + 100) {
            during(dlg);
            // Posted behind whatever `during` has posted, so those messages are still dispatched
            // while the dialog is open.
            postMessage(dlg, WM_COMMAND, IDOK, 0);
            return true;
        }
        if (message == WM_COMMAND && loWord(wParam) == IDOK) {
            endDialog(dlg, IDOK);
            return true;
        }
        // Messages not handled above are left to the dialog's normal processing.
        return false;
    });
}

TEST_F(MdiTest, AModalDialogEndsWithTheFocusInTheActiveChild)
{
    bool& alive = flags[0];
    Child* a = addChild("Jahrgang 1994", &alive);
    const Hwnd inChild = createWindow("Recorder", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, a->hWindow, 5);
    // A tool band button that took the focus when pressed.
    const Hwnd button = createWindow("Recorder", "", WS_CHILD | WS_VISIBLE, 4, 8, 31, 31, frame->hWindow, 27);
    // Focus outside the active child, on the button or on the frame itself, moves to that child.
    // Focus on the child or on a control inside it comes back to exactly where it was.
    const struct {
        Hwnd before;
        Hwnd after;
    } cases[] = {{button, a->hWindow}, {frame->hWindow, a->hWindow}, {inChild, inChild}, {a->hWindow, a->hWindow}};
    for (const auto& c : cases) {
        setFocus(c.before);
        runModalOver(*frame, [](Hwnd) {});
        runPending();
        EXPECT_EQ(getFocus(), c.after) << c.before;
    }
    destroyWindow(button);
}

TEST_F(MdiTest, AFrameUnderAModalDialogTakesNoMenuOrAcceleratorInput)
{
    // Insert maps to command 1, which the frame counts in newVoucher, so the counter shows whether
    // the key became a command.
    AcceleratorTable keys{{VK_INSERT, 0, 1}};
    MessageLoop::instance().setAccelerators(&keys, frame->hWindow);
    QMenuBar* bar = menu->menuBar(frame->hWindow);
    bool barDuring = true;
    runModalOver(*frame, [&](Hwnd dlg) {
        barDuring = bar->isEnabled();
        // The key goes to the dialog while the accelerator table still names the frame as its
        // target; the disabled frame must not receive the command.
        MessageLoop::instance().postKey(dlg, VK_INSERT, 0, 0);
    });
    runPending();
    EXPECT_FALSE(barDuring);
    EXPECT_EQ(frame->newVoucher, 0);
    EXPECT_TRUE(bar->isEnabled());
    // The same key after the dialog has ended proves that the table was intact and only the modal
    // state had held it back.
    MessageLoop::instance().postKey(frame->hWindow, VK_INSERT, 0, 0);
    runPending();
    EXPECT_EQ(frame->newVoucher, 1);
    // The loop is shared by the tests and keeps a pointer to the local table, so it is taken out
    // before `keys` goes.
    MessageLoop::instance().setAccelerators(nullptr, 0);
}

TEST(MdiLayoutTest, TileAndIconGeometry)
{
    const auto three = tileLayout(QSize(600, 400), 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], QRect(0, 0, 300, 400));
    // With three windows in two columns the first has a column to itself and the other two split
    // the second one, 400 / 2 = 200 high.
    EXPECT_EQ(three[1], QRect(300, 0, 300, 200));
    EXPECT_EQ(three[2], QRect(300, 200, 300, 200));
    const auto icons = iconLayout(QSize(250, 300), 3, QSize(100, 30));
    // Two icons of 100 fit into a width of 250, so the third starts a new row at 300 - 2 * 30 =
    // 240.
    EXPECT_EQ(icons[2], QRect(0, 240, 100, 30));   // second row up
    const auto stairs = cascadeLayout(QSize(600, 400), 3, 24);
    // The third window is two steps of 24 from the corner, which gives 48.
    EXPECT_EQ(stairs[2].topLeft(), QPoint(48, 48));
    EXPECT_EQ(stairs[0].size(), stairs[2].size());
}

} // namespace
} // namespace ldg::plat::test
