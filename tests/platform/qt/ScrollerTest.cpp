// The scroller: scroll codes move the position by lines, pages and to the
// thumb, inside the range; thumb tracking on or off; origin shifting on
// (pixels scroll, paint origin follows) or off (the window repaints and
// draws from the top itself); the bar follows the position.
#include "platform/qt/TWindow.h"
#include "tests/platform/qt/PlatformFixture.h"

namespace ldg::plat::test {
namespace {

// Drives a scroller through WM_VSCROLL messages and checks its position, the window's scroll bar
// and the origin the window paints with. Each test gets a top window with one child that is 100
// pixels high and scrolls in units of 10. The child counts its paints and notes where logical (0,
// 0) lands on the device, which shows whether the origin was shifted.
class Rows : public TWindow {
public:
    explicit Rows(TWindow* parent) : TWindow(parent, "")
    {
        attr.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
        attr.x = 0;
        attr.y = 0;
        attr.w = 200;
        attr.h = 100;   // ten rows of ten pixels
        scroller = std::make_unique<TScroller>(this, 0, 10, 0, 99);
    }
    void paint(Hdc dc, PaintStruct&) override
    {
        ++paints;
        origin = lpToDp(dc, Point{0, 0});
    }
    int paints = 0;
    Point origin;
};

class ScrollerTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        top = std::make_unique<TWindow>(nullptr, "Top");
        top->attr.style = WS_OVERLAPPED | WS_VISIBLE;
        top->attr.w = 300;
        top->attr.h = 200;
        rows = new Rows(top.get());
        // The child has to exist as an object by now: its window is made along with the parent's,
        // as nothing else creates it.
        ASSERT_TRUE(top->create());
        runPending();
    }
    void TearDown() override
    {
        // These windows are not in m_made, so they must go before the base class runs the
        // remaining messages.
        top.reset();
        PlatformTest::TearDown();
    }
    void scroll(unsigned code, int pos = 0)
    {
        // The thumb position travels in the low word of lParam; the other codes are sent with 0.
        sendMessage(rows->hWindow, WM_VSCROLL, code, makeLong(static_cast<unsigned>(pos), 0));
    }
    std::unique_ptr<TWindow> top;
    Rows* rows = nullptr;
};

TEST_F(ScrollerTest, CodesMoveThePositionInsideTheRange)
{
    TScroller& s = *rows->scroller;
    s.setPageSize();
    // 100 pixels divided by 10 per line gives a page of ten lines.
    EXPECT_EQ(s.yPage, 10);
    const struct {
        unsigned code;
        int thumb;
        long expected;
    } steps[] = {
        {SB_LINEDOWN, 0, 1},  {SB_LINEDOWN, 0, 2},  {SB_LINEUP, 0, 1},     {SB_PAGEDOWN, 0, 11},
        {SB_PAGEUP, 0, 1},    {SB_PAGEUP, 0, 0},    {SB_LINEUP, 0, 0},     {SB_THUMBPOSITION, 95, 95},
        {SB_PAGEDOWN, 0, 99}, {SB_TOP, 0, 0},       {SB_BOTTOM, 0, 99},    {SB_ENDSCROLL, 0, 99},
    };
    // Each step starts where the last one ended. A page down from 95 would reach 105 and stops at
    // 99; a page up from 1 stops at 0.
    for (const auto& st : steps) {
        scroll(st.code, st.thumb);
        EXPECT_EQ(s.yPos, st.expected) << "code " << st.code;
        EXPECT_EQ(getScrollPos(rows->hWindow, SB_VERT), st.expected);
    }
}

TEST_F(ScrollerTest, ThumbTrackingCanBeSwitchedOff)
{
    TScroller& s = *rows->scroller;
    s.trackMode = false;
    scroll(SB_THUMBTRACK, 40);
    EXPECT_EQ(s.yPos, 0);
    s.trackMode = true;
    scroll(SB_THUMBTRACK, 40);
    EXPECT_EQ(s.yPos, 40);
}

TEST_F(ScrollerTest, OriginShiftingScrollsPixelsAndMovesThePaintOrigin)
{
    TScroller& s = *rows->scroller;
    runPending();
    rows->paints = 0;
    scroll(SB_LINEDOWN);
    runPending();
    EXPECT_EQ(rows->paints, 1);
    EXPECT_EQ(getUpdateRect(rows->hWindow), (Rect{}));
    // One line is 10 pixels, so at position 1 the origin lies 10 pixels above the client area.
    EXPECT_EQ(rows->origin, (Point{0, -10}));
    s.autoOrg = false;
    scroll(SB_LINEDOWN);
    runPending();
    EXPECT_EQ(rows->paints, 2);
    EXPECT_EQ(rows->origin, (Point{0, 0}));   // the window skips rows itself
}

TEST_F(ScrollerTest, RangeChangesKeepThePositionAndTheBar)
{
    TScroller& s = *rows->scroller;
    s.scrollTo(0, 80);
    s.setRange(0, 50);
    // The old position 80 lies beyond the new end and is pulled back to 50, on the bar too.
    EXPECT_EQ(s.yPos, 50);
    int lo = 0;
    int hi = 0;
    getScrollRange(rows->hWindow, SB_VERT, lo, hi);
    EXPECT_EQ(hi, 50);
    EXPECT_EQ(getScrollPos(rows->hWindow, SB_VERT), 50);
    // An upper end of -1 must not become the position; it falls back to 0.
    s.setRange(0, -1);   // empty list
    EXPECT_EQ(s.yPos, 0);
}

} // namespace
} // namespace ldg::plat::test
