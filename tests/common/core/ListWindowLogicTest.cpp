#include "common/core/ListWindowLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ldg;

namespace {

// Records what the window would do; a scroll repaints the uncovered row at
// once, as the window's paint would, and an invalidation is painted when the
// test says so.
class Surface : public ListWindowSurface {
public:
    explicit Surface(ListWindowLogic& logic) : m_logic(logic) {}
    void invertRow(int y) override
    {
        log.push_back("invert " + std::to_string(y));
        inverted ^= true;
    }
    void scrollAndUpdate(int dy) override
    {
        log.push_back("scroll " + std::to_string(dy));
        m_logic.paintFinished();
    }
    void invalidateAll() override { log.push_back("invalidate"); }
    void reportPosition(long value) override { log.push_back("position " + std::to_string(value)); }
    void setScrollBar(int maximum, int thumb) override
    {
        log.push_back("bar " + std::to_string(maximum) + " " + std::to_string(thumb));
    }
    void paint()
    {
        m_logic.paintFinished();
        inverted = true;
    }
    std::vector<std::string> take()
    {
        auto l = log;
        log.clear();
        return l;
    }
    std::vector<std::string> log;
    bool inverted = false;

private:
    ListWindowLogic& m_logic;
};

using Log = std::vector<std::string>;

struct Fixture {
    explicit Fixture(long rows, int height = 100) : logic(10, rows - 1), surface(logic)
    {
        logic.setSurface(&surface);
        logic.setClientHeight(height); // 10 rows of 10 pixels
        surface.paint();
        surface.take();
    }
    ListWindowLogic logic;
    Surface surface;
};

} // namespace

TEST(ListWindowLogic, OpensAtTheLastRowAndHomeEndJump)
{
    Fixture f(100);
    EXPECT_EQ(f.logic.topIndex(), 99);
    EXPECT_EQ(f.logic.selectedIndex(), 99);
    EXPECT_EQ(f.logic.selectionY(), 0);

    EXPECT_TRUE(f.logic.handleKey(0x24)); // Home
    EXPECT_EQ(f.surface.take(), (Log{"invalidate"}));
    EXPECT_EQ(f.logic.topIndex(), 0);
    EXPECT_EQ(f.logic.selectedIndex(), 0);
    f.surface.paint();
    EXPECT_EQ(f.surface.take(), (Log{"position 1", "invert 0"}));

    f.logic.handleKey(0x23); // End: the last row alone at the top
    EXPECT_EQ(f.logic.topIndex(), 99);
    EXPECT_EQ(f.logic.selectedIndex(), 99);
    EXPECT_FALSE(f.logic.handleKey(0x25)); // Left means nothing
}

TEST(ListWindowLogic, LineMovesScrollAtTheEdges)
{
    Fixture f(100);
    f.logic.handleKey(0x24);
    f.surface.paint();
    f.surface.take();
    for (int i = 0; i < 9; ++i)
        f.logic.handleKey(0x28);
    EXPECT_EQ(f.logic.selectionY(), 90);
    EXPECT_EQ(f.logic.topIndex(), 0);
    f.surface.take();
    // Line down in the bottom row scrolls the pixels up and keeps the bar there.
    f.logic.handleKey(0x28);
    EXPECT_EQ(f.surface.take(), (Log{"invert 90", "scroll -10", "position 2", "invert 90"}));
    EXPECT_EQ(f.logic.topIndex(), 1);
    EXPECT_EQ(f.logic.selectedIndex(), 10);
    EXPECT_TRUE(f.surface.inverted);

    for (int i = 0; i < 9; ++i)
        f.logic.handleKey(0x26);
    EXPECT_EQ(f.logic.selectionY(), 0);
    f.surface.take();
    f.logic.handleKey(0x26); // line up on the top row scrolls down
    EXPECT_EQ(f.surface.take(), (Log{"invert 0", "scroll 10", "position 1", "invert 0"}));
    EXPECT_EQ(f.logic.topIndex(), 0);
    f.logic.handleKey(0x26); // nothing above row 0
    EXPECT_EQ(f.logic.selectedIndex(), 0);
    EXPECT_TRUE(f.surface.take().empty());
}

TEST(ListWindowLogic, BarMovesIntoAPartlyVisibleBottomRow)
{
    Fixture f(100, 95); // 9.5 rows visible
    f.logic.handleKey(0x24);
    f.surface.paint();
    for (int i = 0; i < 8; ++i)
        f.logic.handleKey(0x28);
    EXPECT_EQ(f.logic.selectionY(), 80);
    f.logic.handleKey(0x28); // 80 < 95 - 10: the bar moves into the cut-off row
    EXPECT_EQ(f.logic.selectionY(), 90);
    EXPECT_EQ(f.logic.topIndex(), 0);
    f.logic.handleKey(0x28); // 90 is not: the rows scroll
    EXPECT_EQ(f.logic.selectionY(), 90);
    EXPECT_EQ(f.logic.topIndex(), 1);
}

TEST(ListWindowLogic, PagesAndThumb)
{
    Fixture f(100);
    f.logic.scroll(kPageDown, 0); // selected is the last row: nothing
    EXPECT_TRUE(f.surface.take().empty());
    f.logic.handleKey(0x24);
    f.logic.scroll(kPageDown, 0);
    EXPECT_EQ(f.logic.topIndex(), 9);
    EXPECT_EQ(f.logic.selectedIndex(), 9);
    f.logic.scroll(kThumbPosition, 95);
    f.logic.scroll(kPageDown, 0);
    EXPECT_EQ(f.logic.topIndex(), 99); // stops with the last row at the top
    f.logic.scroll(kPageUp, 0);
    EXPECT_EQ(f.logic.topIndex(), 90);
    f.surface.take();
    f.logic.scroll(kThumbTrack, 0);
    EXPECT_EQ(f.surface.take(), (Log{"position 0"})); // raw, while dragging
    f.logic.scroll(kThumbPosition, 90); // same top, bar at 0: nothing
    EXPECT_TRUE(f.surface.take().empty());
}

TEST(ListWindowLogic, ClicksAndFewRows)
{
    Fixture f(100);
    f.logic.handleKey(0x24);
    f.surface.paint();
    f.surface.take();
    f.logic.click(35);
    EXPECT_EQ(f.surface.take(), (Log{"invert 0", "invert 30"}));
    EXPECT_EQ(f.logic.selectedIndex(), 3);
    f.logic.click(39); // the row that carries the bar
    EXPECT_TRUE(f.surface.take().empty());

    Fixture one(1);
    one.logic.click(55); // below the last row
    EXPECT_TRUE(one.surface.take().empty());
    for (int key : {0x21, 0x22, 0x23, 0x24, 0x26, 0x28})
        one.logic.handleKey(key);
    EXPECT_TRUE(one.surface.take().empty());
    EXPECT_EQ(one.logic.selectedIndex(), 0);

    Fixture none(0);
    EXPECT_EQ(none.logic.lastIndex(), -1);
    EXPECT_EQ(none.logic.topIndex(), 0);
}

TEST(ListWindowLogic, UpdateRangeAfterRemovingRows)
{
    Fixture f(100);
    // Removing the last (selected, top) row: the new last row is above the
    // top, so it becomes the top row with the bar at 0.
    f.logic.updateRange(98, true);
    EXPECT_EQ(f.logic.topIndex(), 98);
    EXPECT_EQ(f.logic.selectedIndex(), 98);
    EXPECT_EQ(f.logic.selectionY(), 0);
    EXPECT_EQ(f.surface.take(), (Log{"bar 98 98", "invalidate"}));

    f.logic.handleKey(0x24);
    f.logic.click(50);
    f.logic.updateRange(2, true);
    EXPECT_EQ(f.logic.selectedIndex(), 2);
    EXPECT_EQ(f.logic.selectionY(), 20);

    f.logic.updateRange(-1, true); // all gone
    EXPECT_EQ(f.logic.topIndex(), 0);
    EXPECT_EQ(f.logic.selectedIndex(), 0);
}
