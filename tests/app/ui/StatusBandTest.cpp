// The painted bands: menu hints written into the status field and cleared
// by items without one, the status field's text start, and the clock's date
// at x 432 and time at x 492 from the pinned clock.
#include "support/StartedProgramFixture.h"

#include "app/ui/StatusBand.h"
#include "common/core/Clock.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"

#include <QImage>

namespace ldg::test {

namespace {

struct Columns {
    int first = -1;
    int last = -1;
};

// The columns of the rectangle where `a` and `b` differ.
Columns differingColumns(const QImage& a, const QImage& b, int top, int bottom)
{
    Columns c;
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
        for (int y = top; y < bottom; ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (c.first < 0)
                    c.first = x;
                c.last = x;
                break;
            }
    return c;
}

void pinClock(int day, int hour, int minute)
{
    setClockForTesting([=] { return LocalTime{2024, 3, day, hour, minute}; });
}

} // namespace

class StatusBandTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        pc->writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\nX=0\r\nY=0\r\nW=640\r\nH=480\r\n");
        writeSettings();
        pinClock(5, 14, 7);
        start();
        height = plat::getClientRect(frameWindow()).bottom;
    }
    QImage client() { return plat::grabClient(frameWindow()); }
    void select(unsigned id)
    {
        plat::sendMessage(frameWindow(), plat::WM_MENUSELECT, id, 0);
        plat::runPending();
    }
    int height = 0;
};

TEST_F(StatusBandTest, HintIsShownAndClearedByAnItemWithout)
{
    const QImage plain = client();
    select(107);
    const QImage hint = client();
    const Columns text = differingColumns(plain, hint, height - 24, height);
    EXPECT_GE(text.first, 8);
    EXPECT_LT(text.last, 416);
    EXPECT_GT(text.last, text.first + 40); // "Jahrgang öffnen"
    // Nothing outside the status band changes.
    EXPECT_EQ(differingColumns(plain, hint, 0, height - 24).first, -1);
    select(324);
    EXPECT_EQ(differingColumns(plain, client(), 0, height).first, -1);
}

TEST_F(StatusBandTest, ClosingTheMenuClearsTheHint)
{
    const QImage plain = client();
    select(112);
    ASSERT_NE(differingColumns(plain, client(), height - 24, height).first, -1);
    plat::sendMessage(frameWindow(), plat::WM_MENUSELECT, 0, plat::makeLong(plat::MENUSELECT_CLOSED, 0));
    plat::runPending();
    EXPECT_EQ(differingColumns(plain, client(), 0, height).first, -1);
}

TEST_F(StatusBandTest, PosoutWritesTheNumberWithRepaint)
{
    const QImage plain = client();
    POSOUT(frameWindow(), 0, 0, 12345);
    const QImage first = client();
    EXPECT_GE(differingColumns(plain, first, height - 24, height).first, 8);
    POSOUT(frameWindow(), 0, 0, -7);
    const Columns changed = differingColumns(first, client(), height - 24, height);
    EXPECT_GE(changed.first, 8);
}

TEST_F(StatusBandTest, ClockShowsDateAt432AndTimeAt492)
{
    const QImage before = client();
    // Another minute changes only the time.
    pinClock(5, 14, 8);
    app->forceIdleAction();
    const QImage minute = client();
    const Columns time = differingColumns(before, minute, height - 24, height);
    EXPECT_GE(time.first, 492);
    EXPECT_LT(time.last, 632);
    // Another day changes only the date, left of the time.
    pinClock(6, 14, 8);
    app->forceIdleAction();
    const Columns date = differingColumns(minute, client(), height - 24, height);
    EXPECT_GE(date.first, 432);
    EXPECT_LT(date.last, 492);
    EXPECT_EQ(differingColumns(before, client(), 0, height - 24).first, -1);
}

TEST_F(StatusBandTest, BandsAreDrawnFromTheBitmaps)
{
    const QImage image = client();
    ASSERT_FALSE(image.isNull());
    // Tool band and status band carry the bitmaps' pixels, not the
    // unerased background: both differ from a plain fill somewhere.
    auto varied = [&](int top, int bottom) {
        const QRgb first = image.pixel(0, top);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != first)
                    return true;
        return false;
    };
    EXPECT_TRUE(varied(0, 48));
    EXPECT_TRUE(varied(height - 24, height));
}

} // namespace ldg::test
