// Raster operations, pixel by pixel: every ternary code against its
// formula over pattern, source and destination; the inverted selection bar
// drawn twice leaves the pixels as they were; the disabled-button operation
// gives the dimmed look through the checkerboard.
#include "platform/qt/DeviceContext.h"
#include "platform/qt/Gdi.h"
#include "platform/qt/RasterOp.h"
#include "tests/platform/qt/PlatformFixture.h"

namespace ldg::plat::test {
namespace {

// Checks drawing results by reading single pixels back, mostly from memory bitmaps and once from a
// real window. MemoryCanvas sets up a filled bitmap in its own context and takes it down again,
// while the tests compute the expected colours themselves from the operands. Brushes, fonts and
// bitmaps are made by hand, so each test has to take an object out of use before deleting it.
class RasterOpTest : public PlatformTest {};

QRgb toRgb(ColorRef c)
{
    // qRgb sets alpha to 255, so values made here compare equal to the qRgb values the tests
    // expect.
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// A memory context on a w x h bitmap filled with one colour.
struct MemoryCanvas {
    MemoryCanvas(int w, int h, ColorRef fill)
    {
        dc = createCompatibleDC(nullptr);
        bitmap = createCompatibleBitmap(dc, w, h);
        old = selectObject(dc, bitmap);
        Hbrush b = createSolidBrush(fill);
        fillRect(dc, Rect{0, 0, w, h}, b);
        deleteObject(b);
    }
    ~MemoryCanvas()
    {
        // The bitmap has to leave the context before it is deleted, because an object that is
        // still selected is not deleted.
        selectObject(dc, old);
        deleteObject(bitmap);
        deleteDC(dc);
    }
    QRgb at(int x, int y) { return toRgb(getPixel(dc, x, y)); }
    Hdc dc;
    Hbitmap bitmap;
    Hgdiobj old;
};

TEST_F(RasterOpTest, EveryCodeFollowsItsFormula)
{
    // The top bytes F0, CC and AA run through all eight combinations of a pattern, source and
    // destination bit. The result in that byte therefore equals the operation's index byte: SRCAND
    // gives CC & AA = 88, and the last case gives (AA & 33) | (F0 & CC) = E2, as in 0x00E20746.
    // The lower bytes add mixed values.
    const std::uint32_t P = 0x00F0A05A;
    const std::uint32_t S = 0x00CC33E1;
    const std::uint32_t D = 0x00AA55C3;
    const struct {
        std::uint32_t rop;
        std::uint32_t expected;
    } cases[] = {
        {SRCCOPY, S},
        {NOTSRCCOPY, ~S},
        {SRCAND, S & D},
        {SRCPAINT, S | D},
        {SRCINVERT, S ^ D},
        {SRCERASE, S & ~D},
        {MERGECOPY, P & S},
        {MERGEPAINT, ~S | D},
        {PATCOPY, P},
        {PATINVERT, P ^ D},
        {PATPAINT, P | ~S | D},
        {DSTINVERT, ~D},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
        {ROP_DPSoa, D & (P | S)},
        {ROP_PSDPxax, ((D ^ P) & S) ^ P},
        {0x00E20746, (D & ~S) | (P & S)},   // through the general truth table
    };
    for (const auto& c : cases) {
        // Both canvases are made anew for each code, since the previous blit changed the
        // destination.
        MemoryCanvas src(4, 4, S);
        MemoryCanvas dst(4, 4, D);
        Hbrush brush = createSolidBrush(P);
        Hgdiobj oldBrush = selectObject(dst.dc, brush);
        // The 2 x 2 target at (1, 1) leaves a border of one pixel on the 4 x 4 canvas, which shows
        // any drawing outside it.
        bitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, c.rop);
        selectObject(dst.dc, oldBrush);
        deleteObject(brush);
        // The complement also sets the unused high byte, so the mask removes it: ~S is FF33CC1E
        // and becomes 33CC1E.
        EXPECT_EQ(dst.at(1, 1), toRgb(c.expected & 0xFFFFFF)) << std::hex << c.rop;
        EXPECT_EQ(dst.at(2, 2), toRgb(c.expected & 0xFFFFFF)) << std::hex << c.rop;
        EXPECT_EQ(dst.at(0, 0), toRgb(D)) << "outside the target " << std::hex << c.rop;
        EXPECT_EQ(dst.at(3, 3), toRgb(D)) << "outside the target " << std::hex << c.rop;
    }
}

// Copies and pattern fills take a short cut; it must keep the source
// offset and the clip of the general path.
TEST_F(RasterOpTest, CopyAndFillKeepSourceOffsetAndClip)
{
    MemoryCanvas src(6, 6, rgb(0, 0, 0));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Each pixel gets its own colour from x and y, so a copy that is off by one in either
            // direction is noticed.
            Hbrush b = createSolidBrush(rgb(x * 40, y * 40, 7));
            fillRect(src.dc, Rect{x, y, x + 1, y + 1}, b);
            deleteObject(b);
        }
    MemoryCanvas dst(6, 6, rgb(1, 2, 3));
    intersectClipRect(dst.dc, Rect{0, 0, 3, 6});
    // The blit covers columns 1 to 3 and rows 2 to 3, but the clip ends before column 3. Source
    // (2, 1) lands on (1, 2), hence x + 1 and y - 1 in the check below.
    bitBlt(dst.dc, 1, 2, 3, 2, src.dc, 2, 1, SRCCOPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool copied = x >= 1 && x < 3 && y >= 2 && y < 4;
            EXPECT_EQ(dst.at(x, y), copied ? src.at(x + 1, y - 1) : qRgb(1, 2, 3)) << x << "," << y;
        }

    MemoryCanvas fill(4, 4, rgb(1, 2, 3));
    Hbrush brush = createSolidBrush(rgb(200, 100, 50));
    Hgdiobj oldBrush = selectObject(fill.dc, brush);
    // Fills columns 1 to 2 and rows 1 to 3. The checks take two opposite corners, then one pixel
    // just right of the area and one just above it.
    patBlt(fill.dc, 1, 1, 2, 3, PATCOPY);
    selectObject(fill.dc, oldBrush);
    deleteObject(brush);
    EXPECT_EQ(fill.at(1, 1), qRgb(200, 100, 50));
    EXPECT_EQ(fill.at(2, 3), qRgb(200, 100, 50));
    EXPECT_EQ(fill.at(3, 1), qRgb(1, 2, 3));
    EXPECT_EQ(fill.at(1, 0), qRgb(1, 2, 3));
}

TEST_F(RasterOpTest, TruthTableKnowsWhichCodesReadTheSource)
{
    // The source matters when changing S alone can change the result. ROP_DPSoa is D & (P | S) and
    // needs it; PATINVERT is P ^ D and does not.
    EXPECT_TRUE(rop3UsesSource(rop3Table(SRCCOPY)));
    EXPECT_TRUE(rop3UsesSource(rop3Table(ROP_DPSoa)));
    EXPECT_FALSE(rop3UsesSource(rop3Table(PATCOPY)));
    EXPECT_FALSE(rop3UsesSource(rop3Table(DSTINVERT)));
    EXPECT_FALSE(rop3UsesSource(rop3Table(PATINVERT)));
}

// The selection bar of the row list: black brush, R2_NOT, one rectangle.
void drawBar(Hdc dc, int y, int width, int height)
{
    Hgdiobj oldBrush = selectObject(dc, getStockObject(BLACK_BRUSH));
    const int oldMix = setROP2(dc, R2_NOT);
    // R2_NOT inverts the destination and ignores the colours of pen and brush. Outline and inside
    // must not overlap, as a pixel inverted twice would look untouched.
    rectangle(dc, 0, y, width, y + height);
    // Mix mode and brush are put back, so the caller's context is left as it was.
    setROP2(dc, oldMix);
    selectObject(dc, oldBrush);
}

TEST_F(RasterOpTest, InvertedBarDrawnTwiceLeavesThePixelsAsTheyWere)
{
    const Hwnd top = makeTopLevel(200, 120);
    Hdc dc = getDC(top);
    setBkMode(dc, TRANSPARENT);
    Hfont font = createFont(LogFont{3, 3, 400, false, false, "Helv"});
    selectObject(dc, font);
    for (int row = 0; row < 6; ++row)
        textOut(dc, 4, row * 14, "Zeile " + std::to_string(row) + " \xE4\xF6\xFC 12,50");
    Hbrush red = createSolidBrush(rgb(255, 0, 0));
    // The red area adds strongly coloured pixels next to the text; inverted, they become (0, 255,
    // 255).
    fillRect(dc, Rect{150, 0, 200, 120}, red);
    releaseDC(top, dc);
    const QImage before = grabClient(top);

    dc = getDC(top);
    drawBar(dc, 28, 200, 14);
    releaseDC(top, dc);
    const QImage once = grabClient(top);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QRgb b = before.pixel(x, y);
            // The bar starts at 28, the top of text row 2, and ends before 42. Everything else
            // must stay identical.
            const QRgb expected = (y >= 28 && y < 42) ? qRgb(255 - qRed(b), 255 - qGreen(b), 255 - qBlue(b)) : b;
            ASSERT_EQ(once.pixel(x, y), expected) << x << "," << y;
        }
    }
    dc = getDC(top);
    drawBar(dc, 28, 200, 14);
    releaseDC(top, dc);
    // Inverting again gives 255 - (255 - v) = v, so the whole image has to match, not just the
    // bar.
    EXPECT_EQ(grabClient(top), before);
    deleteObject(font);
    deleteObject(red);
}

TEST_F(RasterOpTest, InvertRectAndPatInvertAreTheirOwnInverse)
{
    MemoryCanvas c(8, 8, rgb(10, 200, 30));
    Hbrush brush = createSolidBrush(rgb(0xF0, 0x0F, 0x55));
    selectObject(c.dc, brush);
    invertRect(c.dc, Rect{0, 0, 4, 4});
    // Each channel is taken from 255: 10 becomes 245, 200 becomes 55 and 30 becomes 225.
    EXPECT_EQ(c.at(1, 1), qRgb(245, 55, 225));
    invertRect(c.dc, Rect{0, 0, 4, 4});
    EXPECT_EQ(c.at(1, 1), qRgb(10, 200, 30));
    patBlt(c.dc, 0, 0, 8, 8, PATINVERT);
    // This pixel lies outside the inverted square and so shows the exclusive-or alone: (250, 199,
    // 75). A second pass with the same brush cancels it.
    EXPECT_EQ(c.at(7, 7), qRgb(10 ^ 0xF0, 200 ^ 0x0F, 30 ^ 0x55));
    patBlt(c.dc, 0, 0, 8, 8, PATINVERT);
    EXPECT_EQ(c.at(7, 7), qRgb(10, 200, 30));
    // Another brush has to be selected before this one can be deleted.
    selectObject(c.dc, getStockObject(WHITE_BRUSH));
    deleteObject(brush);
}

TEST_F(RasterOpTest, DisabledLookDimsThePictureThroughTheCheckerboard)
{
    // A 4x4 picture: dark blue symbol (index 4) on white (15), black outline.
    const std::uint8_t picture[16] = {0, 0, 0, 0, 0, 4, 4, 0, 0, 4, 15, 0, 0, 0, 0, 0};
    std::uint8_t checker[64];
    for (int i = 0; i < 64; ++i)
        checker[i] = ((i / 8 + i % 8) % 2 == 0) ? 0 : 15;   // black at even squares
    Hbitmap pic = createBitmap16(4, 4, picture);
    Hbitmap pattern = createBitmap16(8, 8, checker);
    MemoryCanvas target(6, 6, rgb(255, 255, 255));
    Hdc mem = createCompatibleDC(target.dc);
    Hgdiobj oldPic = selectObject(mem, pic);

    Hbrush grey = createSolidBrush(rgb(192, 192, 192));
    Hgdiobj oldBrush = selectObject(target.dc, grey);
    // The grey goes down first because the next operation combines with what is already on the
    // target.
    patBlt(target.dc, 1, 1, 4, 4, PATCOPY);
    Hbrush checkerBrush = createPatternBrush(pattern);
    selectObject(target.dc, checkerBrush);
    // D & (P | S) has two outcomes. Where the pattern is white, P | S is all ones and the grey
    // stays; where it is black, the picture is masked with the grey, so white gives 192 and black
    // gives 0.
    bitBlt(target.dc, 1, 1, 4, 4, mem, 0, 0, ROP_DPSoa);
    selectObject(target.dc, oldBrush);

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int dx = x + 1;
            const int dy = y + 1;
            // The target is offset by one in both directions, which keeps the parity: dx + dy is
            // even exactly when x + y is. The result is the same whether the pattern is counted
            // from the canvas or from the picture.
            const bool patternBlack = (dx + dy) % 2 == 0;
            const QRgb p = toRgb(vgaColor(picture[y * 4 + x]));
            const QRgb expected = patternBlack ? qRgb(qRed(p) & 192, qGreen(p) & 192, qBlue(p) & 192)
                                               : qRgb(192, 192, 192);
            EXPECT_EQ(target.at(dx, dy), expected) << dx << "," << dy;
        }
    }
    EXPECT_EQ(target.at(0, 0), qRgb(255, 255, 255));   // the border is not drawn
    // The picture leaves the context before both are deleted. The two brushes are already out of
    // use, since oldBrush was selected again above.
    selectObject(mem, oldPic);
    deleteDC(mem);
    deleteObject(pic);
    deleteObject(pattern);
    deleteObject(grey);
    deleteObject(checkerBrush);
}

TEST_F(RasterOpTest, StretchBltScalesTheSource)
{
    const std::uint8_t two[4] = {9, 10, 12, 15};   // red, green / blue, white
    Hbitmap pic = createBitmap16(2, 2, two);
    Hdc mem = createCompatibleDC(nullptr);
    selectObject(mem, pic);
    MemoryCanvas target(8, 8, 0);
    stretchBlt(target.dc, 0, 0, 8, 8, mem, 0, 0, 2, 2, SRCCOPY);
    // Each source pixel becomes a 4 x 4 block. Columns 3 and 4 sit on either side of the seam, so
    // pure colours there show that nothing is blended.
    EXPECT_EQ(target.at(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(target.at(4, 3), qRgb(0, 255, 0));
    EXPECT_EQ(target.at(3, 4), qRgb(0, 0, 255));
    EXPECT_EQ(target.at(7, 7), qRgb(255, 255, 255));
    // The context goes first here, because the bitmap is still selected in it.
    deleteDC(mem);
    deleteObject(pic);
}

} // namespace
} // namespace ldg::plat::test
