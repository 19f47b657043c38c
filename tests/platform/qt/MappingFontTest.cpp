// Mapping modes and fonts: device pixels; 0.1 mm with the y axis up, drawn
// upright (y negated by the layer, not by the painter); "Helv" at the tiny
// heights of the list windows becomes Liberation Sans at its smallest
// legible size with a 6-pixel "a"; the screen's fonts under known names.
#include "platform/qt/DeviceContext.h"
#include "platform/qt/FontMapper.h"
#include "platform/qt/Gdi.h"
#include "tests/platform/qt/PlatformFixture.h"

#include <QFontInfo>

#include <algorithm>

namespace ldg::plat::test {
namespace {

// Checks how logical units and font requests turn into device pixels. Most tests draw through a
// device context into an off-screen image and compare single pixels or whole images, while the
// font tests measure text on the screen's context or ask Qt which family it resolved. The expected
// numbers follow from 254 units to the inch and the device's dots per inch, 96 on the screen and
// 300 for the page. A selected font or bitmap is taken out of its context, or the context is
// deleted, before such an object is deleted.
class MappingFontTest : public PlatformTest {};

struct Canvas {
    // The bitmap must be selected before the fill, because patBlt paints whatever the context
    // holds. The white ground is what later checks for "nothing drawn here" rely on.
    Canvas(int w, int h)
    {
        dc = createCompatibleDC(nullptr);
        bitmap = createCompatibleBitmap(dc, w, h);
        selectObject(dc, bitmap);
        patBlt(dc, 0, 0, w, h, WHITENESS);
    }
    // The context goes first so that the bitmap is no longer selected anywhere when it is deleted.
    ~Canvas()
    {
        deleteDC(dc);
        deleteObject(bitmap);
    }
    QImage image() const { return bitmap->image; }
    Hdc dc;
    Hbitmap bitmap;
};

TEST_F(MappingFontTest, TextModeIsDevicePixels)
{
    Canvas c(20, 20);
    EXPECT_EQ(getMapMode(c.dc), MM_TEXT);
    EXPECT_EQ(lpToDp(c.dc, Point{7, 9}), (Point{7, 9}));
    // The viewport origin is added after mapping: 7 + 2 = 9 and 9 + 3 = 12.
    setViewportOrg(c.dc, 2, 3);
    EXPECT_EQ(lpToDp(c.dc, Point{7, 9}), (Point{9, 12}));
}

TEST_F(MappingFontTest, LoMetricIsTenthsOfAMillimetreWithYUp)
{
    Canvas c(120, 120);
    setMapMode(c.dc, MM_LOMETRIC);
    // 254 units are one inch: 96 pixels on the screen.
    EXPECT_EQ(lpToDp(c.dc, Point{254, -254}), (Point{96, 96}));
    // 100 * 96 / 254 is 37.8, so the mapping has to round to 38; cutting off would give 37.
    EXPECT_EQ(lpToDp(c.dc, Point{100, -100}), (Point{38, 38}));
    EXPECT_EQ(lpToDp(c.dc, Point{0, 100}), (Point{0, -38}));   // above the top edge
    // 254 by 127 units are 96 by 48 pixels, so (95, 47) is the last black pixel and column 96 and
    // row 48 stay white.
    fillRect(c.dc, Rect{0, 0, 254, -127}, getStockObject(BLACK_BRUSH));
    const QImage img = c.image();
    EXPECT_EQ(img.pixel(95, 47), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(96, 10), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 48), qRgb(255, 255, 255));
}

TEST_F(MappingFontTest, LoMetricTextIsUprightAtTheMappedPoint)
{
    LogFont lf;
    lf.faceName = "Arial";
    lf.height = 50;   // 5 mm
    Hfont font = createFont(lf);
    Canvas metric(200, 100);
    setMapMode(metric.dc, MM_LOMETRIC);
    selectObject(metric.dc, font);
    textOut(metric.dc, 100, -100, "Kasse");
    const Size extent = getTextExtent(metric.dc, "Kasse");

    LogFont px = lf;
    // 50 * 96 / 254 = 18.9, rounded to 19, so both fonts should come out at the same pixel size.
    px.height = 19;   // 50 units at 96 dpi
    Hfont pixelFont = createFont(px);
    Canvas plain(200, 100);
    selectObject(plain.dc, pixelFont);
    // (38, 38) is where the metric canvas maps (100, -100), which makes the two images comparable
    // pixel by pixel.
    textOut(plain.dc, 38, 38, "Kasse");
    EXPECT_EQ(metric.image(), plain.image());   // same pixels: upright, not mirrored
    const Size pixels = getTextExtent(plain.dc, "Kasse");
    // The extent comes back in logical units, so the pixel width is scaled by 254 / 96 to compare.
    // The margin of 3 units, about one pixel, absorbs the rounding.
    EXPECT_NEAR(extent.cx, pixels.cx * 254 / 96, 3);
    // The canvases outlive the fonts here, so each gets a stock font back before its own font is
    // deleted.
    selectObject(metric.dc, getStockObject(SYSTEM_FONT));
    selectObject(plain.dc, getStockObject(SYSTEM_FONT));
    deleteObject(font);
    deleteObject(pixelFont);
}

TEST_F(MappingFontTest, HelvAtTinyHeightsGivesTheSixPixelColumnUnit)
{
    Hdc dc = getDC(0);
    // Different tiny heights must all end at the same smallest size, hence one set of expected
    // values for the three.
    for (int height : {3, 8, 11}) {
        Hfont font = createFont(LogFont{height, height, 400, false, false, "Helv"});
        Hgdiobj old = selectObject(dc, font);
        EXPECT_EQ(getTextExtent(dc, "a").cx, 6) << height;
        const TextMetrics tm = getTextMetrics(dc);
        EXPECT_GE(tm.height + tm.externalLeading, 12) << height;
        EXPECT_LE(tm.height + tm.externalLeading, 14) << height;
        // Five letters at 6 pixels each: advances must add up without fractions, or columns
        // counted in "a" widths would drift.
        EXPECT_EQ(getTextExtent(dc, "aaaaa").cx, 30);
        EXPECT_EQ(QFontInfo(dc->qfont()).family(), QStringLiteral("Liberation Sans"));
        selectObject(dc, old);
        deleteObject(font);
    }
    releaseDC(0, dc);
}

TEST_F(MappingFontTest, OldFaceNamesMapToInstalledFamilies)
{
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Helv", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},         {"Tms Rmn", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    };
    for (const auto& c : cases) {
        LogFont lf;
        lf.faceName = c.face;
        lf.height = 16;
        // QFontInfo reports the family Qt really uses, not the one asked for, so this fails when
        // the mapped family is not installed.
        EXPECT_EQ(QFontInfo(FontMapper::toQFont(lf, 1.0, 96)).family(), QString::fromLatin1(c.family)) << c.face;
    }
}

TEST_F(MappingFontTest, WeightMakesBoldText)
{
    Hdc dc = getDC(0);
    Hfont normal = createFont(LogFont{3, 3, 400, false, false, "Helv"});
    Hfont bold = createFont(LogFont{3, 3, 700, false, false, "Helv"});
    selectObject(dc, normal);
    const int normalWidth = getTextExtent(dc, "Buchungstext").cx;
    selectObject(dc, bold);
    EXPECT_TRUE(QFontInfo(dc->qfont()).bold());
    EXPECT_GT(getTextExtent(dc, "Buchungstext").cx, normalWidth);
    releaseDC(0, dc);
    deleteObject(normal);
    deleteObject(bold);
}

TEST_F(MappingFontTest, ScreenFontsAreListedUnderTheNamesUsersKnow)
{
    const std::vector<std::string> faces = enumScreenFonts();
    for (const char* known : {"Arial", "Times New Roman", "Courier New"})
        EXPECT_NE(std::find(faces.begin(), faces.end(), known), faces.end()) << known;
    // The installed name must be replaced by the familiar one, not listed beside it.
    EXPECT_EQ(std::find(faces.begin(), faces.end(), "Liberation Sans"), faces.end());
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
}

TEST_F(MappingFontTest, OpaqueTextFillsTheCellTransparentTextDoesNot)
{
    Canvas c(60, 20);
    Hfont font = createFont(LogFont{3, 3, 400, false, false, "Helv"});
    selectObject(c.dc, font);
    setBkColor(c.dc, rgb(0, 0, 255));
    textOut(c.dc, 0, 0, "i");
    // No background mode was set before this, so the check also fixes opaque as the mode a new
    // context starts with.
    EXPECT_EQ(c.image().pixel(0, 0), qRgb(0, 0, 255));
    setBkMode(c.dc, TRANSPARENT);
    textOut(c.dc, 30, 0, "i");
    EXPECT_EQ(c.image().pixel(30, 0), qRgb(255, 255, 255));
    setTextColor(c.dc, rgb(255, 0, 0));
    textOut(c.dc, 40, 0, "\xC4");   // "Ä" in Windows-1252
    const QImage img = c.image();
    bool red = false;
    // Searches the area of the glyph for any strongly red pixel instead of a fixed position. White
    // ground cannot match, as its green value is 255.
    for (int y = 0; y < 14; ++y)
        for (int x = 40; x < 50; ++x)
            red = red || (qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 100);
    EXPECT_TRUE(red);
    selectObject(c.dc, getStockObject(SYSTEM_FONT));
    deleteObject(font);
}

} // namespace
} // namespace ldg::plat::test

namespace ldg::plat::test {
namespace {

// The printer's way: a paint device at its own resolution, 0.1 mm units.
TEST_F(MappingFontTest, DeviceContextOnAPaintDeviceUsesItsResolution)
{
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    Hdc dc = createDeviceContext(&page, 300);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(getDeviceCaps(dc, LOGPIXELSY), 300);
    setMapMode(dc, MM_LOMETRIC);
    // At 300 dots per inch 254 units are 300 pixels and 508 units are 600, the full height of the
    // page.
    EXPECT_EQ(lpToDp(dc, Point{254, -508}), (Point{300, 600}));
    fillRect(dc, Rect{0, 0, 254, -254}, getStockObject(BLACK_BRUSH));
    // Copies work without reading the destination.
    const std::uint8_t red[4] = {9, 9, 9, 9};
    Hbitmap pic = createBitmap16(2, 2, red);
    Hdc mem = createCompatibleDC(dc);
    selectObject(mem, pic);
    // Back to pixels before the copy: in the metric mode a y of 400 would lie above the page and
    // the size would be scaled.
    setMapMode(dc, MM_TEXT);
    bitBlt(dc, 400, 400, 2, 2, mem, 0, 0, SRCCOPY);
    deleteDC(mem);
    deleteObject(pic);
    deleteDC(dc);   // ends the painter: the pixels are on the page now
    EXPECT_EQ(page.pixel(299, 299), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(300, 10), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(401, 401), qRgb(255, 0, 0));
}

} // namespace
} // namespace ldg::plat::test
