// The page geometry from the print options: font size, L, T, H, and the body
// limit that keeps every page flow moving.
#include "state/core/PageGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace ldg {
namespace {

struct GeometryCase {
    int16_t fontSize;
    float leftMargin;
    float topMargin;
    float lineSpacing;
    float printableLength;
    int charHeight;   // as measured
    int fontHeight, fontWidth, left, top, lineHeight, limit;
};

class PageGeometryCases : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PageGeometryCases, ComeFromTheOptionsTruncatedTowardZero)
{
    const GeometryCase& c = GetParam();
    EXPECT_EQ(printFontSize(c.fontSize).height, c.fontHeight);
    EXPECT_EQ(printFontSize(c.fontSize).width, c.fontWidth);
    PrintOptions o;
    o.fontSize = c.fontSize;
    o.leftMargin = c.leftMargin;
    o.topMargin = c.topMargin;
    o.lineSpacing = c.lineSpacing;
    o.printableLength = c.printableLength;
    const PageGeometry g = pageGeometry(o, c.charHeight, 11, 2100, 2970);
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.top, c.top);
    EXPECT_EQ(g.lineHeight, c.lineHeight);
    EXPECT_EQ(g.limit, c.limit);
    EXPECT_EQ(g.charHeight, c.charHeight);
    EXPECT_EQ(g.charWidth, 11);
}

INSTANTIATE_TEST_SUITE_P(
    Options, PageGeometryCases,
    ::testing::Values(
        // 12 points are 4.2 mm high and 1.2 mm wide; the default margins.
        GeometryCase{12, 1.0f, 0.0f, 1.0f, 0.0f, 42, 42, 12, 100, 0, 42, 0},
        GeometryCase{14, 1.0f, 0.0f, 1.0f, 0.0f, 49, 49, 14, 100, 0, 49, 0},
        GeometryCase{4, 0.5f, 0.3f, 2.0f, 25.0f, 14, 14, 4, 50, 30, 28, 2500},
        GeometryCase{72, 0.0f, 0.0f, 1.0f, 27.5f, 254, 254, 72, 0, 0, 254, 2750},
        // Fractions are cut off: 35 x 1.5 = 52.5, 0.123 cm = 1.23 units.
        GeometryCase{10, 0.123f, 0.0f, 1.5f, 0.0f, 35, 35, 10, 12, 0, 52, 0},
        // Values a float holds just below their decimal (2.1 = 2.0999999,
        // 40 x 1.1 = 44.0000009, 40 x 0.9 = 35.9999990) keep it.
        GeometryCase{10, 2.1f, 1.3f, 1.1f, 2.3f, 40, 35, 10, 210, 130, 44, 230},
        GeometryCase{10, 4.7f, 2.3f, 0.9f, 0.0f, 40, 35, 10, 470, 230, 36, 0},
        // Toward zero also below zero.
        GeometryCase{10, -0.25f, -2.1f, 1.0f, -1.0f, 35, 35, 10, -25, -210, 35, -100}));

TEST(PageGeometryTest, ValuesNoPageHasStayInsideTheSheetsRange)
{
    PrintOptions o;
    o.leftMargin = 3e7f;
    o.topMargin = -std::numeric_limits<float>::infinity();
    o.lineSpacing = std::numeric_limits<float>::quiet_NaN();
    o.printableLength = 9999999.0f;
    PageGeometry g = pageGeometry(o, 254, 11, 2100, 2970);
    EXPECT_EQ(g.left, 1000000);
    EXPECT_EQ(g.top, -1000000);
    EXPECT_EQ(g.lineHeight, 0);
    EXPECT_EQ(g.limit, 1000000);
    o.lineSpacing = 9999999.0f;
    g = pageGeometry(o, 254, 11, 2100, 2970);
    EXPECT_EQ(g.lineHeight, 1000000);
    EXPECT_GT(g.bodyLimit(0), 0); // the foot's room is computed without overflow
}

TEST(PageGeometryTest, RightAlignedTextEndsAtTheColumnsEnd)
{
    PageGeometry g;
    g.left = 100;
    g.charWidth = 12;
    EXPECT_EQ(g.columnX(0), 100);
    EXPECT_EQ(g.columnX(84), 100 + 84 * 12);
    // x + n x w - width of the text.
    EXPECT_EQ(g.rightAlignedX(g.columnX(84), 12, 70), 100 + 96 * 12 - 70);
    EXPECT_EQ(g.rightAlignedX(g.columnX(6), 6, 0), 100 + 12 * 12);
}

struct LimitCase {
    const char* what;
    int limit;
    int pageLength;
    int expected;
};

class BodyLimitCases : public ::testing::TestWithParam<LimitCase> {};

// First body line at 600, lines 50 high: the foot needs 4 lines below the limit.
TEST_P(BodyLimitCases, LeavesRoomForABodyLineAndTheFoot)
{
    const LimitCase& c = GetParam();
    PageGeometry g;
    g.lineHeight = 50;
    g.limit = c.limit;
    g.pageLength = c.pageLength;
    EXPECT_EQ(g.bodyLimit(600), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BodyLimitCases,
    ::testing::Values(LimitCase{"the default 0 means the page's own length", 0, 2970, 2770},
                      LimitCase{"negative", -100, 2970, 2770},
                      LimitCase{"above the first line", 500, 2970, 2770},
                      LimitCase{"at the first line", 600, 2970, 2770},
                      LimitCase{"just below the first line", 601, 2970, 601},
                      LimitCase{"a usable limit stays", 2500, 2970, 2500},
                      LimitCase{"the foot just fits", 2770, 2970, 2770},
                      LimitCase{"the foot would fall off the sheet", 2900, 2970, 2770},
                      LimitCase{"beyond the sheet", 3500, 2970, 2770},
                      LimitCase{"a sheet too short still takes one line", 0, 700, 601}));

// A page flow as the printouts run it: start the body at the first line,
// print while the line is above the limit, then a new page. Every page must
// take a line, whatever the options.
TEST(PageGeometryTest, EveryPageFlowComesToItsEnd)
{
    for (float length : {-5.0f, 0.0f, 1.0f, 8.0f, 29.7f, 100.0f})
        for (int16_t size : {4, 14, 72})
            for (float top : {0.0f, 5.0f, 40.0f}) {
                PrintOptions o;
                o.fontSize = size;
                o.topMargin = top;
                o.printableLength = length;
                const int h = printFontSize(size).height;
                const PageGeometry g = pageGeometry(o, h, size, 2100, 2970);
                const int firstLine = g.top + 9 * g.lineHeight + g.lineHeight / 2;
                const int limit = g.bodyLimit(firstLine);
                int lines = 40;
                int pages = 0;
                while (lines > 0 && pages <= 40) {
                    ++pages;
                    for (int d = firstLine; lines > 0 && d < limit; d += g.lineHeight)
                        --lines;
                }
                EXPECT_LE(pages, 40) << "length " << length << " size " << size << " top " << top;
            }
}

} // namespace
} // namespace ldg
