// Message order and dispatch: send runs at once, posted messages run in
// order when the loop pumps, paints come after posted messages, the idle
// hook runs when nothing waits, accelerators turn keys into commands and
// can be swapped, key-downs bring their character.
#include "platform/qt/AcceleratorTable.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/VirtualKeys.h"
#include "tests/platform/qt/PlatformFixture.h"

namespace ldg::plat::test {
namespace {

// Posts, sends and invalidates in a known order, pumps, and then reads the order from the
// fixture's log or from a window procedure written for the test. Tests that need to act inside a
// handler register their own class and keep the results in static variables. The message loop is
// one shared object, so a hook or accelerator table set by a test must be removed again before the
// locals it refers to go out of scope.
class MessageLoopTest : public PlatformTest {};

TEST_F(MessageLoopTest, SendRunsAtOncePostWaitsForThePump)
{
    const Hwnd h = makeTopLevel();
    // Creating a window leaves messages behind; they are run and cleared from the log so that only
    // the test's own messages count.
    runPending();
    messageLog().clear();
    postMessage(h, WM_USER + 1, 1, 0);
    sendMessage(h, WM_USER + 2, 2, 0);
    // Only the sent message is there, although the other one was posted before it.
    ASSERT_EQ(messageLog().size(), 1u);
    EXPECT_EQ(messageLog()[0].message, WM_USER + 2);
    pumpMessages();
    ASSERT_EQ(messageLog().size(), 2u);
    EXPECT_EQ(messageLog()[1].message, WM_USER + 1);
}

TEST_F(MessageLoopTest, PostedMessagesArriveInOrderBeforeThePaint)
{
    const Hwnd h = makeTopLevel();
    runPending();
    messageLog().clear();
    // Invalidated before anything is posted, so the paint coming last is due to its lower rank and
    // not to the order of the calls.
    invalidateRect(h, nullptr, false);
    for (unsigned i = 0; i < 5; ++i)
        postMessage(h, WM_USER, i, static_cast<LParam>(i) * 10);
    runPending();
    std::vector<MsgId> order;
    for (const Logged& e : messageLog())
        if (e.message == WM_USER || e.message == WM_PAINT)
            order.push_back(e.message);
    // Five posted messages and a single paint.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order.back(), WM_PAINT);
    const auto users = logged(WM_USER);
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(users[i].wParam, i);
        EXPECT_EQ(users[i].lParam, static_cast<LParam>(i) * 10);
    }
}

TEST_F(MessageLoopTest, MessagesToDestroyedWindowsAreDropped)
{
    const Hwnd h = makeTopLevel();
    // This post succeeds because the window still exists; the message is dropped later, when the
    // loop finds its window gone.
    EXPECT_TRUE(postMessage(h, WM_USER, 0, 0));
    destroyWindow(h);
    EXPECT_FALSE(postMessage(h, WM_USER, 0, 0));
    // Sending to a destroyed window is harmless and gives 0.
    EXPECT_EQ(sendMessage(h, WM_USER, 0, 0), 0);
    messageLog().clear();
    runPending();
    EXPECT_TRUE(logged(WM_USER).empty());
}

TEST_F(MessageLoopTest, IdleHookRunsWhenTheQueueIsEmpty)
{
    const Hwnd h = makeTopLevel();
    int idleCalls = 0;
    std::size_t seenWhenIdle = 0;
    // The hook keeps references to two locals and must be removed before they go. Each call
    // overwrites seenWhenIdle, so the value left is that of the last idle call.
    MessageLoop::instance().setIdleHook([&] {
        ++idleCalls;
        seenWhenIdle = logged(WM_USER).size();
        return false;
    });
    runPending();
    messageLog().clear();
    // The first pump may already have gone idle; only calls after the two posts are to count.
    idleCalls = 0;
    postMessage(h, WM_USER, 0, 0);
    postMessage(h, WM_USER, 1, 0);
    runPending();
    MessageLoop::instance().setIdleHook({});
    EXPECT_GE(idleCalls, 1);
    EXPECT_EQ(seenWhenIdle, 2u);   // idle only after both were dispatched
}

TEST_F(MessageLoopTest, PumpInsideAHandlerDispatchesWhatWaits)
{
    // Static, so that the procedure below can reach it without a capture; cleared because it keeps
    // its contents when the test is repeated.
    static std::vector<int> order;
    order.clear();
    WindowClass cls;
    cls.name = "Pumper";
    cls.proc = [](Hwnd hwnd, MsgId m, WParam w, LParam l) -> MsgResult {
        if (m == WM_USER) {
            order.push_back(static_cast<int>(w));
            if (w == 0) {
                postMessage(hwnd, WM_USER, 2, 0);
                // The queue holds 1 and then 2 at this point. The inner pump runs both before the
                // handler goes on, so 99 comes last.
                pumpMessages();   // a long loop keeping the window alive
                order.push_back(99);
            }
            return 0;
        }
        return defWindowProc(hwnd, m, w, l);
    };
    registerClass(cls);
    const Hwnd h = createWindow("Pumper", "", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0);
    m_made.push_back(h);
    postMessage(h, WM_USER, 0, 0);
    postMessage(h, WM_USER, 1, 0);
    runPending();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 99}));
}

// The pump after each record of a long loop fetches the system's events
// only now and then, but the program's own messages and paints every time,
// and it never runs the idle hook.
TEST_F(MessageLoopTest, LongLoopPumpDeliversEveryPostedMessageAndPaint)
{
    static int seen = 0;
    static int painted = 0;
    seen = 0;
    painted = 0;
    WindowClass cls;
    cls.name = "LongLoop";
    cls.proc = [](Hwnd hwnd, MsgId m, WParam w, LParam l) -> MsgResult {
        if (m == WM_USER) {
            ++seen;
            return 0;
        }
        if (m == WM_PAINT) {
            ++painted;
            // beginPaint and endPaint mark the window as painted; without them the paint would
            // stay due and the count would run past the expected one.
            PaintStruct ps;
            beginPaint(hwnd, ps);
            endPaint(hwnd, ps);
            return 0;
        }
        return defWindowProc(hwnd, m, w, l);
    };
    registerClass(cls);
    const Hwnd h = createWindow("LongLoop", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, 0, 0);
    m_made.push_back(h);
    runPending();
    int idle = 0;
    MessageLoop::instance().setIdleHook([&idle] {
        ++idle;
        return false;
    });
    // The first paint of the new window was counted during runPending and is not part of the loop.
    painted = 0;
    for (int record = 1; record <= 100; ++record) {
        postMessage(h, WM_USER, 0, 0);
        if (record % 10 == 0)
            invalidateRect(h, nullptr, false);
        pumpLongLoop();
        // Checked after each pump, not only at the end, so a message or paint that arrives one
        // record late fails at once. Every tenth record invalidates, so after record 37 the count
        // of paints must be 3.
        ASSERT_EQ(seen, record);
        ASSERT_EQ(painted, record / 10);
    }
    EXPECT_EQ(idle, 0);
    MessageLoop::instance().setIdleHook(nullptr);
}

TEST_F(MessageLoopTest, AcceleratorsBecomeCommandsAndCanBeSwapped)
{
    const Hwnd frame = makeTopLevel();
    const Hwnd child = makeChild(frame, 5, 0, 0, 50, 50);
    AcceleratorTable main{{VK_INSERT, 0, 1}, {VK_F1, 0, 118}, {VK_DELETE, 0, 102}, {VK_RETURN, 0, 101}};
    AcceleratorTable openItems{{VK_INSERT, 0, 201}, {VK_F1, 0, 202}};
    MessageLoop& loop = MessageLoop::instance();
    loop.setAccelerators(&main, frame);
    runPending();
    messageLog().clear();

    // The keys go to the child, while the commands they turn into go to the frame named with the
    // table.
    loop.postKey(child, VK_INSERT, 0, 0);
    loop.postKey(child, VK_RETURN, '\r', 0);
    loop.postKey(child, 'A', 'a', 0);
    // The first three keys are worked off under `main` before the other table takes over.
    runPending();
    loop.setAccelerators(&openItems, frame);
    loop.postKey(child, VK_INSERT, 0, 0);
    loop.postKey(child, VK_INSERT, 0, ACC_SHIFT);   // no entry with Shift
    runPending();
    // Both tables are locals, so the loop must not keep a pointer to either.
    loop.setAccelerators(nullptr, 0);

    const auto commands = logged(WM_COMMAND);
    // Insert and Enter under `main` give 1 and 101, and Insert under `openItems` gives 201. The
    // letter and Shift+Insert have no entry.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].hwnd, frame);
    EXPECT_EQ(commands[0].wParam, 1u);
    EXPECT_EQ(hiWord(static_cast<std::uintptr_t>(commands[0].lParam)), 1u);   // from an accelerator
    EXPECT_EQ(commands[1].wParam, 101u);
    EXPECT_EQ(commands[2].wParam, 201u);
    // The translated Enter brings no character; the letter does, after its key-down.
    const auto chars = logged(WM_CHAR);
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].wParam, static_cast<WParam>('a'));
    EXPECT_EQ(chars[0].hwnd, child);
    const auto keys = logged(WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 2u);   // 'A' and Shift+Insert reached the window
    EXPECT_EQ(keys[0].wParam, static_cast<WParam>('A'));
    EXPECT_EQ(keys[1].wParam, VK_INSERT);
}

TEST_F(MessageLoopTest, QuitEndsTheLoopWithItsCode)
{
    const Hwnd h = makeTopLevel();
    postMessage(h, WM_USER, 0, 0);
    postQuitMessage(7);
    postMessage(h, WM_USER, 1, 0);   // behind the quit: not run by this loop
    EXPECT_EQ(MessageLoop::instance().run(), 7);
    EXPECT_EQ(logged(WM_USER).size(), 1u);
    // The quit was used up by run(), so the message behind it is still in the queue and is
    // delivered by the next pump.
    runPending();
    EXPECT_EQ(logged(WM_USER).size(), 2u);
}

TEST_F(MessageLoopTest, NestedLoopOfAModalDialogRunsInsideAHandler)
{
    static std::vector<int> order;
    order.clear();
    WindowClass cls;
    cls.name = "ModalOwner";
    cls.proc = [](Hwnd hwnd, MsgId m, WParam w, LParam l) -> MsgResult {
        if (m != WM_USER)
            return defWindowProc(hwnd, m, w, l);
        order.push_back(static_cast<int>(w));
        if (w == 0) {
            postMessage(hwnd, WM_USER, 1, 0);
            // The quit is queued behind 2 and 1, so the nested loop dispatches both before it
            // returns.
            postQuitMessage(5);   // ends the dialog's loop only
            // run() returns the quit code 5, recorded as 105. The outer pump is not ended, because
            // the nested loop has consumed the quit.
            order.push_back(100 + MessageLoop::instance().run());
        }
        return 0;
    };
    registerClass(cls);
    const Hwnd h = createWindow("ModalOwner", "", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0);
    m_made.push_back(h);
    postMessage(h, WM_USER, 0, 0);
    postMessage(h, WM_USER, 2, 0);
    runPending();
    // The dialog's loop takes what waits in order: 2 was queued before 1.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 105}));
}

TEST_F(MessageLoopTest, TickCountAdvancesInMilliseconds)
{
    const std::uint32_t a = tickCount();
    const std::uint32_t b = tickCount();
    // Two calls in a row may fall into the same millisecond, so equal values are accepted.
    EXPECT_LE(a, b);
    EXPECT_LT(b - a, 1000u);
}

} // namespace
} // namespace ldg::plat::test
