/*
 * Checks the frame's calculations without opening a window: the placement rule and its ldg.ini
 * keys, the toolbar and command tables, and the tile positions of the bands. Most expectations are
 * fixed numbers for a 640 by 480 frame. Only the profile part touches files, and it does so
 * through a TempPc.
 */
#include "app/core/BandLayout.h"
#include "app/core/CommandTable.h"
#include "state/core/WindowPlacement.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ldg;

namespace {

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

} // namespace

TEST(WindowPlacement, RuleAndProfileKeys)
{
    struct Case {
        int x, y, w, h;
        Placement expected;
    };
    // The third and fourth numbers are right and bottom edges: 10 to 610 gives width 600, and 20
    // to 420 gives height 400. In the row with left edge -5 the width of 105 would fit, so the
    // negative start alone causes the reset.
    const Case cases[] = {
        {10, 20, 610, 420, {10, 20, 600, 400}},
        {600, 0, 500, 480, {0, 0, 640, 480}},   // width -100
        {650, 0, 700, 480, {0, 0, 640, 480}},   // left edge beyond the screen
        {-5, 0, 100, 480, {0, 0, 640, 480}},
        {0, 0, 800, 480, {0, 0, 640, 480}},     // wider than the screen
        {0, 100, 640, 90, {0, 0, 640, 480}},    // height -10
        {0, 0, 640, 480, {0, 0, 640, 480}},
    };
    for (const auto& c : cases) {
        Placement p = windowPlacement(c.x, c.y, c.w, c.h, 640, 480);
        EXPECT_EQ(p.x, c.expected.x) << c.x << "," << c.y << "," << c.w << "," << c.h;
        EXPECT_EQ(p.y, c.expected.y) << c.x << "," << c.y << "," << c.w << "," << c.h;
        EXPECT_EQ(p.width, c.expected.width) << c.x << "," << c.y << "," << c.w << "," << c.h;
        EXPECT_EQ(p.height, c.expected.height) << c.x << "," << c.y << "," << c.w << "," << c.h;
    }

    test::TempPc pc;
    // The section exists but holds none of the four keys, so the first load must fall back to the
    // screen size.
    pc.writeHostFile("c/windows/ldg.ini", "[Ledgora]\r\nPATH=C:\\LDG\r\n");
    Placement fresh = loadWindowPlacement(1024, 768);
    EXPECT_EQ(fresh.width, 1024);
    EXPECT_EQ(fresh.height, 768);
    saveWindowPlacement(10, 20, 500, 400);
    Placement p = loadWindowPlacement(1024, 768);
    EXPECT_EQ(p.x, 10);
    // Bottom 400 less top 20.
    EXPECT_EQ(p.height, 380);
    // The new keys follow PATH in the order they were written, and PATH itself must survive the
    // save.
    EXPECT_EQ(pc.readHostFile("c/windows/ldg.ini"),
              "[Ledgora]\r\nPATH=C:\\LDG\r\nX=10\r\nY=20\r\nW=500\r\nH=400\r\n");
}

TEST(CommandTable, ToolbarStatesAndHints)
{
    const auto& buttons = toolbarButtons();
    ASSERT_EQ(buttons.size(), 15u);
    EXPECT_EQ(buttons[0].id, 14);
    EXPECT_EQ(buttons[14].id, 18);
    // Buttons stand 35 pixels apart from x 4, which puts the fifteenth at 494.
    EXPECT_EQ(buttons[14].x, 4 + 35 * 14);
    EXPECT_EQ(buttons[9].id, 37);

    // The second argument can change the command behind a button: 23 gives 1 or 201, and 18 gives
    // 2 or 204.
    EXPECT_EQ(commandForButton(23, false), 1);
    EXPECT_EQ(commandForButton(23, true), 201);
    EXPECT_EQ(commandForButton(25, true), 101);
    EXPECT_EQ(commandForButton(18, true), 204);
    EXPECT_EQ(commandForButton(18, false), 2);

    // Without a year only 14, 15 and the always-enabled 22, 19, 28, 18 work.
    CommandStates none = commandStates(false, true);
    EXPECT_EQ(none.enabledButtons, (std::vector<int>{14, 15}));
    for (const auto& b : buttons) {
        bool always = b.id == 22 || b.id == 19 || b.id == 28 || b.id == 18;
        // For the four always-enabled buttons both sides are true whatever the list holds, so the
        // loop really tests the others: of those, only 14 and 15 may be listed.
        EXPECT_EQ(contains(none.enabledButtons, b.id) || always, b.id == 14 || b.id == 15 || always);
    }
    EXPECT_TRUE(contains(none.grayedItems, 17));
    EXPECT_TRUE(contains(none.enabledItems, 107));

    CommandStates open = commandStates(true, false);
    // Button 14 is the reverse of the case above: enabled without a year, disabled with one.
    EXPECT_TRUE(contains(open.disabledButtons, 14));
    EXPECT_TRUE(contains(open.enabledItems, 1));
    EXPECT_TRUE(contains(open.grayedItems, 17));
    EXPECT_TRUE(contains(open.grayedItems, 112));
    // Item 17 needs both arguments true; it was grayed above when either one was false.
    EXPECT_TRUE(contains(commandStates(true, true).enabledItems, 17));

    EXPECT_EQ(hintsForCommand(107), std::vector<int>{60});
    EXPECT_EQ(hintsForCommand(202), std::vector<int>{76});
    EXPECT_EQ(hintsForCommand(17), std::vector<int>{206});
    EXPECT_TRUE(hintsForCommand(324).empty());
}

TEST(BandLayout, A640PixelFrame)
{
    auto tool = toolBandTiles(640);
    EXPECT_EQ(tool.front().bitmap, "LEFT2");
    EXPECT_EQ(tool[1].x, 8);
    EXPECT_EQ(tool.back().bitmap, "RIGHT2");
    // The closing tile starts 8 pixels before the right edge of 640, and the tile before it must
    // start further left.
    EXPECT_EQ(tool.back().x, 632);
    EXPECT_LT(tool[tool.size() - 2].x, 632);

    auto status = statusFieldTiles(480);
    // The status band begins 24 pixels above the bottom, 480 less 24.
    EXPECT_EQ(status.front().y, 456);
    EXPECT_EQ(status.back().x, 416);
    EXPECT_EQ(status[status.size() - 2].x, 392);

    auto clock = clockFieldTiles(640, 480);
    EXPECT_EQ(clock.front().x, 424);
    EXPECT_EQ(clock.back().x, 632);
    ClockText text = clockTextPosition(480);
    // Only the height is passed, so the x positions are fixed; y lies 5 pixels below the band's
    // top at 456.
    EXPECT_EQ(text.dateX, 432);
    EXPECT_EQ(text.timeX, 492);
    EXPECT_EQ(text.y, 461);
}
