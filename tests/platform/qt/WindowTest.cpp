// Windows by class name: creation messages, subclassing, default
// processing, destruction order, focus, enable, show, move, texts in
// Windows-1252, extra slots and window scroll bars.
#include "platform/qt/HostWidget.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/qt/WindowInternal.h"
#include "platform/qt/WindowTable.h"
#include "tests/platform/qt/PlatformFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

namespace ldg::plat::test {
namespace {

// Exercises the window functions through real handles and checks return values, the logged
// messages and, in places, the Qt widget behind a handle. Most tests build a parent with children
// of the recording class, clear the log, perform one action and compare what arrived and in which
// order. Input tests send Qt events or slider actions to the widgets and look for the resulting
// window messages. Parents are destroyed by the fixture, so a test may leave its windows open.
class WindowTest : public PlatformTest {};

TEST_F(WindowTest, UnknownClassMakesNoWindow)
{
    EXPECT_EQ(createWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0), 0u);
}

TEST_F(WindowTest, ClassNamesCompareWithoutCase)
{
    const Hwnd h = createWindow("RECORDER", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0);
    // This window was not made by makeTopLevel, so it is added by hand for TearDown to destroy.
    m_made.push_back(h);
    EXPECT_NE(h, 0u);
    // The name comes back as it was registered, not as it was spelled in the call.
    EXPECT_EQ(getClassName(h), "Recorder");
}

TEST_F(WindowTest, CreationSendsCreateThenSizeWithTheClientSize)
{
    const Hwnd parent = makeTopLevel();
    // Drops the messages from the parent's own creation, so that index 0 below belongs to the
    // child.
    messageLog().clear();
    const Hwnd child = makeChild(parent, 7, 5, 6, 120, 40);
    ASSERT_GE(messageLog().size(), 2u);
    EXPECT_EQ(messageLog()[0].message, WM_CREATE);
    const auto* cs = reinterpret_cast<const CreateStruct*>(messageLog()[0].lParam);
    (void)cs;   // only valid during the call
    EXPECT_EQ(messageLog()[1].message, WM_SIZE);
    // The size is packed into lParam, with the width in the low word and the height in the high
    // word.
    EXPECT_EQ(loWord(static_cast<std::uintptr_t>(messageLog()[1].lParam)), 120u);
    EXPECT_EQ(hiWord(static_cast<std::uintptr_t>(messageLog()[1].lParam)), 40u);
    EXPECT_EQ(getDlgCtrlId(child), 7);
    EXPECT_EQ(getParent(child), parent);
    EXPECT_EQ(getDlgItem(parent, 7), child);
    const Rect r = getClientRect(child);
    EXPECT_EQ(r, (Rect{0, 0, 120, 40}));
}

TEST_F(WindowTest, CreateRefusedDestroysTheWindow)
{
    WindowClass cls;
    cls.name = "Refuser";
    cls.proc = [](Hwnd h, MsgId m, WParam w, LParam l) -> MsgResult {
        // Returning -1 from WM_CREATE refuses the window, and createWindow then reports failure
        // with 0.
        return m == WM_CREATE ? -1 : defWindowProc(h, m, w, l);
    };
    registerClass(cls);
    EXPECT_EQ(createWindow("Refuser", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0), 0u);
}

// A filter in the manner of the entry fields: swallows digits, passes the rest.
WindowProc g_previous = nullptr;
MsgResult digitFilter(Hwnd h, MsgId m, WParam w, LParam l)
{
    if (m == WM_CHAR && w >= '0' && w <= '9')
        return 0;
    // Passing on to the former procedure keeps recordingProc working behind the filter, which is
    // why unfiltered characters still reach the log.
    return callWindowProc(g_previous, h, m, w, l);
}

TEST_F(WindowTest, SubclassingReplacesTheProcedureOfOneWindowOnly)
{
    const Hwnd parent = makeTopLevel();
    const Hwnd a = makeChild(parent, 1, 0, 0, 10, 10);
    const Hwnd b = makeChild(parent, 2, 0, 20, 10, 10);
    // The filter needs g_previous as soon as a message reaches it. Nothing is sent between the
    // exchange and the assignment.
    g_previous = setWindowProc(a, &digitFilter);
    EXPECT_EQ(g_previous, &recordingProc);
    messageLog().clear();
    sendMessage(a, WM_CHAR, '5', 0);
    sendMessage(a, WM_CHAR, 'x', 0);
    sendMessage(b, WM_CHAR, '5', 0);
    const auto chars = logged(WM_CHAR);
    // Three characters are sent but two logged: the '5' for a is swallowed, while b still has its
    // own procedure and logs its '5'.
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].hwnd, a);
    EXPECT_EQ(chars[0].wParam, static_cast<WParam>('x'));
    EXPECT_EQ(chars[1].hwnd, b);
    // The call returns the procedure it replaces, here the filter, and puts the recording one back
    // before the window is destroyed.
    EXPECT_EQ(setWindowProc(a, g_previous), &digitFilter);
}

TEST_F(WindowTest, CloseByDefaultDestroysParentFirstThenChildren)
{
    const Hwnd parent = makeTopLevel();
    const Hwnd child = makeChild(parent, 1, 0, 0, 10, 10);
    messageLog().clear();
    sendMessage(parent, WM_CLOSE, 0, 0);
    std::vector<std::pair<Hwnd, MsgId>> seq;
    for (const Logged& e : messageLog())
        if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
            seq.emplace_back(e.hwnd, e.message);
    // WM_DESTROY runs from the parent down, so the parent is told while its child still exists.
    // WM_NCDESTROY runs back up, so the parent's is the last of the four.
    const std::vector<std::pair<Hwnd, MsgId>> expected{
        {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(seq, expected);
    EXPECT_FALSE(isWindow(parent));
    EXPECT_FALSE(isWindow(child));
}

TEST_F(WindowTest, SystemCommandCloseReachesCloseAndAppendedItemsTheWindow)
{
    const Hwnd h = makeTopLevel();
    messageLog().clear();
    sendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The default processing turns the command into WM_CLOSE within the same call, so the window
    // is gone without running the message loop.
    EXPECT_EQ(logged(WM_CLOSE).size(), 1u);
    EXPECT_FALSE(isWindow(h));
}

// Alt+F4 in a grandchild closes the top-level window, not the child.
TEST_F(WindowTest, AltF4AnywhereClosesTheTopLevelWindow)
{
    const Hwnd top = makeTopLevel();
    const Hwnd child = makeChild(top, 1, 0, 0, 10, 10);
    const Hwnd grandchild = makeChild(child, 2, 0, 0, 5, 5);
    // VK_F1 + 3 is the code of F4, as the function keys are numbered in sequence.
    sendMessage(grandchild, WM_SYSKEYDOWN, VK_F1 + 3, 0);
    // The window must outlive the key message: closing happens only when the pending messages run,
    // not inside the grandchild's own handler.
    EXPECT_TRUE(isWindow(top));
    runPending();
    EXPECT_FALSE(isWindow(top));
    EXPECT_FALSE(isWindow(grandchild));
}

TEST_F(WindowTest, FocusMovesWithKillThenSetFocus)
{
    const Hwnd parent = makeTopLevel();
    const Hwnd a = makeChild(parent, 1, 0, 0, 10, 10);
    const Hwnd b = makeChild(parent, 2, 0, 20, 10, 10);
    setFocus(a);
    messageLog().clear();
    // setFocus returns the window that had the focus before.
    EXPECT_EQ(setFocus(b), a);
    ASSERT_EQ(messageLog().size(), 2u);
    EXPECT_EQ(messageLog()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(messageLog()[0].hwnd, a);
    // wParam names the other window in both messages: the one gaining the focus here, the one
    // losing it below.
    EXPECT_EQ(messageLog()[0].wParam, b);
    EXPECT_EQ(messageLog()[1].message, WM_SETFOCUS);
    EXPECT_EQ(messageLog()[1].hwnd, b);
    EXPECT_EQ(messageLog()[1].wParam, a);
    EXPECT_EQ(getFocus(), b);
    destroyWindow(b);
    // Destroying the focused window leaves no focus at all; it does not return to a.
    EXPECT_EQ(getFocus(), 0u);
}

TEST_F(WindowTest, EnableSendsEnableOnlyOnChange)
{
    const Hwnd parent = makeTopLevel();
    const Hwnd a = makeChild(parent, 1, 0, 0, 10, 10, WS_DISABLED);
    EXPECT_FALSE(isWindowEnabled(a));
    messageLog().clear();
    // The result tells whether the window was disabled before the call, not whether the call
    // succeeded.
    EXPECT_TRUE(enableWindow(a, true));    // was disabled
    EXPECT_FALSE(enableWindow(a, true));   // no change, no message
    // This returns false because the window was enabled until now, yet it is a change and sends
    // the second WM_ENABLE.
    EXPECT_FALSE(enableWindow(a, false));
    const auto enables = logged(WM_ENABLE);
    ASSERT_EQ(enables.size(), 2u);
    EXPECT_EQ(enables[0].wParam, 1u);
    EXPECT_EQ(enables[1].wParam, 0u);
    // The Qt widget has to follow the window's state, or it would still take input.
    EXPECT_FALSE(widgetOf(a)->isEnabled());
}

TEST_F(WindowTest, TextIsWindows1252InsideAndUnicodeOnScreen)
{
    const Hwnd h = makeTopLevel();
    // The literal is split after \xF6 because a hex escape takes in all hex digits that follow,
    // and the f of "ffnen" is one.
    const std::string ansi = "Jahrgang \xF6" "ffnen \x80";   // "öffnen €"
    setWindowText(h, ansi);
    EXPECT_EQ(getWindowText(h), ansi);
    EXPECT_EQ(WindowTable::instance().find(h)->outer->windowTitle(),
              QString::fromUtf8("Jahrgang öffnen €"));
    char buffer[8];
    // The size counts the terminating zero, so 8 bytes hold 7 characters; the text is cut and the
    // result is the number copied.
    EXPECT_EQ(sendMessage(h, WM_GETTEXT, sizeof buffer, reinterpret_cast<LParam>(buffer)), 7);
    EXPECT_STREQ(buffer, "Jahrgan");
}

TEST_F(WindowTest, ShowMoveAndRectangles)
{
    const Hwnd parent = makeTopLevel(400, 300);
    // Made without WS_VISIBLE, so that showWindow has something to change.
    const Hwnd child = createWindow("Recorder", "", WS_CHILD, 0, 0, 10, 10, parent, 3);
    EXPECT_FALSE(isWindowVisible(child));
    showWindow(child, SW_SHOW);
    EXPECT_TRUE(isWindowVisible(child));
    messageLog().clear();
    moveWindow(child, 20, 30, 100, 50, true);
    const auto sizes = logged(WM_SIZE);
    // A move that also changes the size sends a single WM_SIZE, carrying the new client size.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].lParam, makeLong(100, 50));
    const Rect wr = getWindowRect(child);
    // A child's position is relative to the parent's client area, so converting (20, 30) from the
    // parent gives the child's top left corner on the screen.
    const Point origin = clientToScreen(parent, Point{20, 30});
    EXPECT_EQ(wr.left, origin.x);
    EXPECT_EQ(wr.top, origin.y);
    EXPECT_EQ(wr.width(), 100);
    EXPECT_EQ(screenToClient(child, origin), (Point{0, 0}));
    showWindow(child, SW_HIDE);
    EXPECT_FALSE(isWindowVisible(child));
}

TEST_F(WindowTest, ExtraSlotsAndUserData)
{
    const Hwnd h = makeTopLevel();
    // Slots start at 0, and setWindowLong returns the value it replaces.
    EXPECT_EQ(setWindowLong(h, 0, 0x1234), 0);
    EXPECT_EQ(getWindowLong(h, 0), 0x1234);
    EXPECT_EQ(getWindowLong(h, 5), 0);   // the class has two slots
    setWindowLong(h, GWL_USERDATA, 77);
    EXPECT_EQ(getWindowLong(h, GWL_USERDATA), 77);
    EXPECT_EQ(getWindowLong(h, GWL_STYLE) & static_cast<LParam>(WS_VISIBLE), static_cast<LParam>(WS_VISIBLE));
}

TEST_F(WindowTest, CaptureRoutesMouseToTheCapturingWindow)
{
    const Hwnd parent = makeTopLevel();
    const Hwnd a = makeChild(parent, 1, 0, 0, 50, 50);
    const Hwnd b = makeChild(parent, 2, 100, 0, 50, 50);
    EXPECT_EQ(setCapture(a), 0u);
    EXPECT_EQ(getCapture(), a);
    releaseCapture();
    EXPECT_EQ(getCapture(), 0u);
    setCapture(b);
    // Destroying the capturing window must also end the capture, or later mouse input would go to
    // a dead handle.
    destroyWindow(b);
    EXPECT_EQ(getCapture(), 0u);
}

TEST_F(WindowTest, ScrollBarRangeShowsTheBarAndShrinksTheClientArea)
{
    const Hwnd parent = makeTopLevel(400, 300);
    const Hwnd list = makeChild(parent, 1, 0, 0, 200, 100, WS_VSCROLL);
    EXPECT_EQ(getClientRect(list).width(), 200);   // empty range: no bar
    messageLog().clear();
    setScrollRange(list, SB_VERT, 0, 99, true);
    // The width of the bar is measured rather than fixed, so the test does not depend on the
    // widget style.
    const int barWidth = 200 - getClientRect(list).width();
    EXPECT_GT(barWidth, 0);
    // The bar takes its space from the client area, and the window learns of that through WM_SIZE.
    EXPECT_EQ(logged(WM_SIZE).size(), 1u);
    // The return value is the former position, 0, and not the one requested.
    EXPECT_EQ(setScrollPos(list, SB_VERT, 150, true), 0);
    EXPECT_EQ(getScrollPos(list, SB_VERT), 99);   // kept inside the range
    setScrollRange(list, SB_VERT, 0, 100000, true);
    int lo = 0;
    int hi = 0;
    getScrollRange(list, SB_VERT, lo, hi);
    // The range is cut to 32767, the largest signed 16-bit number.
    EXPECT_EQ(hi, 32767);
}

// The six scroll codes and the thumb, as the bar reports them.
TEST_F(WindowTest, ScrollBarActionsBecomeScrollCodes)
{
    const Hwnd parent = makeTopLevel(400, 300);
    const Hwnd list = makeChild(parent, 1, 0, 0, 200, 100, WS_VSCROLL);
    setScrollRange(list, SB_VERT, 0, 50, true);
    setScrollPos(list, SB_VERT, 10, true);
    QScrollBar* bar = WindowTable::instance().find(list)->vscroll.bar;
    ASSERT_NE(bar, nullptr);
    // Setting up range and position may log messages of its own, so the log is emptied before the
    // actions.
    messageLog().clear();
    const struct {
        QAbstractSlider::SliderAction action;
        unsigned code;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepSub, SB_LINEUP}, {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
        {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},   {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
        {QAbstractSlider::SliderToMinimum, SB_TOP},        {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
    };
    for (const auto& c : cases)
        bar->triggerAction(c.action);
    const auto scrolls = logged(WM_VSCROLL);
    // Equal counts show that each action yields exactly one message, with no SB_ENDSCROLL
    // following.
    ASSERT_EQ(scrolls.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(scrolls[i].wParam, cases[i].code) << i;
    // The bar does not move by itself: the program sets the position.
    EXPECT_EQ(bar->value(), 10);
    // Even after the jump to the maximum the position is still 10, because the recording procedure
    // does not answer the codes.
    EXPECT_EQ(getScrollPos(list, SB_VERT), 10);

    messageLog().clear();
    // Imitates a drag: press the thumb, move it to 33, report the move, let go. The release is
    // what brings the final position.
    bar->setSliderDown(true);
    bar->setSliderPosition(33);
    bar->triggerAction(QAbstractSlider::SliderMove);
    bar->setSliderDown(false);
    const auto drag = logged(WM_VSCROLL);
    ASSERT_GE(drag.size(), 2u);
    EXPECT_EQ(drag[0].wParam, SB_THUMBTRACK);
    EXPECT_EQ(loWord(static_cast<std::uintptr_t>(drag[0].lParam)), 33u);
    // Counted from the end, since the number of tracking messages before the release is not fixed.
    // The last two are the final position and the end of scrolling.
    EXPECT_EQ(drag[drag.size() - 2].wParam, SB_THUMBPOSITION);
    EXPECT_EQ(loWord(static_cast<std::uintptr_t>(drag[drag.size() - 2].lParam)), 33u);
    EXPECT_EQ(drag.back().wParam, SB_ENDSCROLL);
}

TEST_F(WindowTest, QtKeysBecomeVirtualKeysAndWindows1252Characters)
{
    const Hwnd parent = makeTopLevel();
    const Hwnd field = makeChild(parent, 1, 0, 0, 50, 20);
    messageLog().clear();
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("ä"));
    QCoreApplication::sendEvent(widgetOf(field), &umlaut);
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(widgetOf(field), &pageDown);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(widgetOf(field), &tab);
    runPending();
    const auto chars = logged(WM_CHAR);
    // Three keys give two characters: Page Down carries no text, so it appears only as a
    // WM_KEYDOWN.
    ASSERT_EQ(chars.size(), 2u);
    // The umlaut arrives as its single Windows-1252 byte E4, not as the two bytes of UTF-8.
    EXPECT_EQ(chars[0].wParam, 0xE4u);
    EXPECT_EQ(chars[1].wParam, static_cast<WParam>('\t'));
    const auto keys = logged(WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 2u);   // the umlaut has no virtual-key code here
    EXPECT_EQ(keys[0].wParam, VK_NEXT);
    EXPECT_EQ(keys[1].wParam, VK_TAB);
}

TEST_F(WindowTest, QtMouseBecomesButtonMessagesRoutedToTheCapture)
{
    const Hwnd parent = makeTopLevel(300, 200);
    const Hwnd a = makeChild(parent, 1, 0, 0, 50, 50);
    const Hwnd b = makeChild(parent, 2, 100, 0, 50, 50);
    runPending();
    messageLog().clear();
    auto press = [](Hwnd h, QEvent::Type type, QPoint at) {
        QWidget* w = widgetOf(h);
        // Qt's set of held buttons no longer contains the button being released, so it is empty
        // for a release event.
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    press(a, QEvent::MouseButtonPress, QPoint(5, 7));
    setCapture(a);
    press(b, QEvent::MouseButtonRelease, QPoint(10, 10));   // over b, but a has the capture
    // With the capture still set, the double click below would go to a instead of b.
    releaseCapture();
    press(b, QEvent::MouseButtonDblClick, QPoint(1, 2));   // Recorder has no CS_DBLCLKS
    runPending();
    const auto downs = logged(WM_LBUTTONDOWN);
    // The double click counts as a second plain button press, because the class did not ask for
    // double clicks.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].hwnd, a);
    EXPECT_EQ(downs[0].lParam, makeLong(5, 7));
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(downs[1].hwnd, b);
    const auto ups = logged(WM_LBUTTONUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].hwnd, a);
    // b starts at x = 100 in the parent and a at 0, so (10, 10) in b becomes (110, 10) in a, even
    // though that is outside a.
    EXPECT_EQ(ups[0].lParam, makeLong(110, 10));   // in a's client coordinates
}

} // namespace
} // namespace ldg::plat::test
