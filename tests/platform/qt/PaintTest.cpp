// Painting: invalid regions become one WM_PAINT with its update rectangle
// after the posted messages; the class brush erases unless it is hollow;
// scrolling the client area moves the pixels and leaves only the uncovered
// strip to paint; a device context of the window draws outside paints too.
#include "platform/qt/Gdi.h"
#include "tests/platform/qt/PlatformFixture.h"

#include <QImage>

#include <cstdlib>

namespace ldg::plat::test {
namespace {

// Creates real windows, lets their messages run and checks both which rectangles were painted and
// which pixels resulted. stripesProc stores the update rectangle of each WM_PAINT in the static
// vector returned here and hands other messages to recordingProc, so the message log fills as
// well. The vector outlives a single test: SetUp empties it, and tests that count paints empty it
// again once the first paint of a new window is over. Some tests draw through getDC instead and
// then read the pixels back.
std::vector<Rect>& paintedRects()
{
    static std::vector<Rect> rects;
    return rects;
}

// Paints each row of 10 pixels in a grey that encodes the row (10, 20, ...).
MsgResult stripesProc(Hwnd h, MsgId m, WParam w, LParam l)
{
    if (m == WM_PAINT) {
        PaintStruct ps;
        Hdc dc = beginPaint(h, ps);
        paintedRects().push_back(ps.rcPaint);
        const Rect client = getClientRect(h);
        // All rows are drawn, whatever rcPaint says. The scroll test relies on the paint context
        // clipping to the update rectangle, otherwise the moved pixels would be overwritten with
        // new greys.
        for (int row = 0; row * 10 < client.bottom; ++row) {
            // Slot 0 shifts every grey, so a later paint can be told from an earlier one. Row 9
            // gives 90 with an empty slot and 190 with 100 in it.
            const int grey = (row * 10 + static_cast<int>(getWindowLong(h, 0))) % 250;
            Hbrush b = createSolidBrush(rgb(grey, grey, grey));
            fillRect(dc, Rect{0, row * 10, client.right, row * 10 + 10}, b);
            // The brush is passed to fillRect and not selected by this code, so it can go at once;
            // one is made per row.
            deleteObject(b);
        }
        endPaint(h, ps);
        return 0;
    }
    return recordingProc(h, m, w, l);
}

class PaintTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The registry outlives a test. The three classes are registered together, so finding
        // Stripes means the other two are there as well.
        if (ClassRegistry::instance().find("Stripes") == nullptr) {
            WindowClass cls;
            cls.name = "Stripes";
            cls.proc = &stripesProc;
            cls.extraSlots = 1;
            registerClass(cls);
            WindowClass hollow;
            hollow.name = "HollowBox";
            hollow.proc = &recordingProc;
            hollow.background = getStockObject(HOLLOW_BRUSH);
            registerClass(hollow);
            WindowClass white;
            white.name = "WhiteBox";
            white.proc = &recordingProc;
            // Despite the class name this brush is light grey; the erase test expects 192 in each
            // channel.
            white.background = getStockObject(LTGRAY_BRUSH);
            registerClass(white);
        }
        paintedRects().clear();
    }
};

TEST_F(PaintTest, InvalidRectanglesJoinIntoOnePaint)
{
    const Hwnd top = makeTopLevel(300, 200);
    const Hwnd h = createWindow("Stripes", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, top, 1);
    // The paint of the new window runs first and is then dropped, so only the rectangles
    // invalidated below are counted.
    runPending();
    paintedRects().clear();
    const Rect a{10, 10, 20, 20};
    const Rect b{30, 40, 50, 60};
    invalidateRect(h, &a, false);
    invalidateRect(h, &b, false);
    // The update area is the bounding box of both: left and top from a, right and bottom from b.
    // It also covers points in neither, such as (25, 15).
    EXPECT_EQ(getUpdateRect(h), (Rect{10, 10, 50, 60}));
    runPending();
    ASSERT_EQ(paintedRects().size(), 1u);
    EXPECT_EQ(paintedRects()[0], (Rect{10, 10, 50, 60}));
    EXPECT_TRUE(getUpdateRect(h).isEmpty());
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndOnlyWhenInvalid)
{
    const Hwnd top = makeTopLevel(300, 200);
    const Hwnd h = createWindow("Stripes", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, top, 1);
    runPending();
    paintedRects().clear();
    // Nothing is invalid after runPending, so this call must not paint. The second one must paint
    // without the message loop running.
    updateWindow(h);
    EXPECT_TRUE(paintedRects().empty());
    invalidateRect(h, nullptr, true);
    updateWindow(h);
    EXPECT_EQ(paintedRects().size(), 1u);
}

TEST_F(PaintTest, HollowBackgroundIsNeverErased)
{
    const Hwnd top = makeTopLevel(300, 200);
    const Hwnd hollow = createWindow("HollowBox", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, top, 1);
    const Hwnd grey = createWindow("WhiteBox", "", WS_CHILD | WS_VISIBLE, 50, 0, 40, 40, top, 2);
    runPending();
    // Scribble black on both, then invalidate with erase.
    for (Hwnd h : {hollow, grey}) {
        Hdc dc = getDC(h);
        patBlt(dc, 0, 0, 40, 40, BLACKNESS);
        releaseDC(h, dc);
        // The erase flag is set only after the scribbling, so black pixels that survive show that
        // nothing was erased over them.
        invalidateRect(h, nullptr, true);
    }
    messageLog().clear();
    // The grab has to carry out the pending paint itself, since runPending is not called after the
    // invalidation.
    const QImage a = grabClient(hollow);
    const QImage b = grabClient(grey);
    EXPECT_EQ(a.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(5, 5), qRgb(192, 192, 192));
    // The hollow window is asked to erase too; the two differ in the background brush of their
    // class, not in the messages they get.
    EXPECT_EQ(logged(WM_ERASEBKGND).size(), 2u);
}

TEST_F(PaintTest, ScrollWindowMovesPixelsAndPaintsTheUncoveredStrip)
{
    const Hwnd top = makeTopLevel(300, 200);
    const Hwnd h = createWindow("Stripes", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, top, 1);
    QImage before = grabClient(h);
    paintedRects().clear();
    setWindowLong(h, 0, 100);   // the next paint uses other greys
    scrollWindow(h, 0, -10);    // content up by one row
    const QImage after = grabClient(h);
    ASSERT_EQ(paintedRects().size(), 1u);
    // The client area is 100 high and its content moved up by 10, so only y from 90 to 100 is
    // uncovered.
    EXPECT_EQ(paintedRects()[0], (Rect{0, 90, 100, 100}));
    // Line y now shows what was at y + 10. These pixels still carry the old greys, which proves
    // they were moved and not painted again.
    for (int y = 0; y < 90; ++y)
        ASSERT_EQ(after.pixel(50, y), before.pixel(50, y + 10)) << y;
    // Row 9 was painted afresh with slot 0 at 100, giving 190 where the old grey was 90.
    EXPECT_EQ(qRed(after.pixel(50, 95)), (90 + 100) % 250);
}

TEST_F(PaintTest, GrabbedWindowCanBeSavedAsPng)
{
    const Hwnd top = makeTopLevel(300, 200);
    createWindow("Stripes", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, top, 1);
    const QImage shot = grabWindow(top);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 300);
    const std::string path = ::testing::TempDir() + "platform_paint.png";
    EXPECT_TRUE(savePng(shot, path));
    // Reading the file back shows that it decodes to the same size; the pixels are not compared.
    QImage back(QString::fromStdString(path));
    EXPECT_EQ(back.size(), shot.size());
    std::remove(path.c_str());
}

} // namespace
} // namespace ldg::plat::test

namespace ldg::plat::test {
namespace {

TEST_F(PaintTest, ContextHeldAcrossAResizeDrawsOnTheNewSurface)
{
    const Hwnd top = makeTopLevel(300, 200);
    const Hwnd h = createWindow("WhiteBox", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, top, 1);
    runPending();
    Hdc dc = getDC(h);
    patBlt(dc, 0, 0, 10, 10, BLACKNESS);
    moveWindow(h, 0, 0, 80, 80, false);
    Hbrush red = createSolidBrush(rgb(255, 0, 0));
    // This square lies wholly outside the former 40 x 40 area, so it can only appear if the
    // context taken before the resize draws on the new surface.
    fillRect(dc, Rect{60, 60, 70, 70}, red);
    // Read before the repaint that the resize asked for erases it again.
    EXPECT_EQ(getPixel(dc, 65, 65), rgb(255, 0, 0));
    EXPECT_EQ(getPixel(dc, 5, 5), rgb(0, 0, 0));   // the old pixels were kept
    releaseDC(h, dc);
    deleteObject(red);
    EXPECT_EQ(grabClient(h).size(), QSize(80, 80));
}

TEST_F(PaintTest, SelectedObjectsAreNotDeleted)
{
    Hdc dc = getDC(0);
    Hbrush brush = createSolidBrush(rgb(1, 2, 3));
    // The former brush is kept because selecting it again is what frees the new one for deletion.
    Hgdiobj old = selectObject(dc, brush);
    EXPECT_FALSE(deleteObject(brush));   // still selected
    selectObject(dc, old);
    EXPECT_TRUE(deleteObject(brush));
    // Stock objects are shared, so deleting one is refused even when it is not selected.
    EXPECT_FALSE(deleteObject(getStockObject(BLACK_PEN)));
    releaseDC(0, dc);
}

} // namespace
} // namespace ldg::plat::test

namespace ldg::plat::test {
namespace {

TEST_F(PaintTest, HiddenWindowsArePaintedWhenShown)
{
    const Hwnd top = makeTopLevel(300, 200);
    const Hwnd h = createWindow("Stripes", "", WS_CHILD, 0, 0, 50, 50, top, 1);
    invalidateRect(h, nullptr, true);
    runPending();
    EXPECT_TRUE(paintedRects().empty());
    showWindow(h, SW_SHOW);
    runPending();
    ASSERT_EQ(paintedRects().size(), 1u);
    // The invalidation made while hidden and the showing together lead to a single paint of the
    // whole client area.
    EXPECT_EQ(paintedRects()[0], (Rect{0, 0, 50, 50}));
}

} // namespace
} // namespace ldg::plat::test
