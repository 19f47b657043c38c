// Pictures rasterised into palette indices (7 = the grey face) and handed
// to the layer as bitmaps.
#include "bwcc/BwccPictures.h"

#include "bwcc/BwccDraw.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace ldg::bwcc {

namespace {

// Rasterises small pictures into palette indices on a Canvas and turns each Canvas into a bitmap
// through the function table, which must be set beforehand. Later shapes overwrite earlier ones,
// and the outlines and shadows depend on that order. makePictures fills one map from picture
// number to bitmap, picture looks a number up in it, and deletePictures releases the bitmaps. The
// map owns the handles, so a handle from picture is good only until deletePictures runs.
enum : std::uint8_t {
    kIdxBlack = 0, kIdxDarkRed = 1, kIdxDarkGreen = 2, kIdxDarkBlue = 4, kIdxGrey = 7,
    kIdxRed = 9, kIdxGreen = 10, kIdxYellow = 11, kIdxBlue = 12, kIdxWhite = 15
};

// Pixels lie row by row, (x, y) at y * w + x, and start as the grey face, so whatever is not drawn
// blends into the button.
struct Canvas {
    int w;
    int h;
    std::vector<std::uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width * height), kIdxGrey) {}
    void set(int x, int y, std::uint8_t c)
    {
        // Clips silently, so shapes may reach over the edge without writing outside px.
        if (x >= 0 && y >= 0 && x < w && y < h)
            px[static_cast<std::size_t>(y * w + x)] = c;
    }
    // A line of the given thickness: every pixel near the segment.
    void stroke(double x0, double y0, double x1, double y1, double thick, std::uint8_t c)
    {
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double len2 = dx * dx + dy * dy;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Distances are taken from the pixel's centre, hence the 0.5.
                const double px0 = x + 0.5 - x0;
                const double py0 = y + 0.5 - y0;
                // t is the place of the nearest point on the segment, 0 at the start and 1 at the
                // end. The clamp gives round ends, and a segment of length zero becomes a dot
                // instead of a division by zero.
                const double t = len2 == 0 ? 0 : std::fmax(0.0, std::fmin(1.0, (px0 * dx + py0 * dy) / len2));
                const double ex = px0 - t * dx;
                const double ey = py0 - t * dy;
                // Compares squares to save the root: a thickness of 5 accepts distances up to 2.5,
                // that is 6.25 squared.
                if (ex * ex + ey * ey <= thick * thick / 4)
                    set(x, y, c);
            }
    }
    void ring(double cx, double cy, double r0, double r1, std::uint8_t c)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d >= r0 && d <= r1)
                    set(x, y, c);
            }
    }
    // Characters of `rows` ('#' = c, 'o' = outline) scaled by `k` at (x, y).
    void glyph(const char* const* rows, int count, int x, int y, int k, std::uint8_t c, std::uint8_t outline)
    {
        // Each row ends at its own zero, but the number of rows must match `count`.
        for (int r = 0; r < count; ++r)
            for (int i = 0; rows[r][i] != '\0'; ++i) {
                const char ch = rows[r][i];
                if (ch != '#' && ch != 'o')
                    continue;
                // One character becomes a block of k by k pixels: with k = 2, row 3 and column 1
                // cover x + 2 to x + 3 and y + 6 to y + 7.
                for (int a = 0; a < k; ++a)
                    for (int b = 0; b < k; ++b)
                        set(x + i * k + b, y + r * k + a, ch == '#' ? c : outline);
            }
    }
    plat::Hbitmap make() const { return api().createBitmap16(w, h, px.data()); }
};

const char* const kQuestion[] = {
    "  ######  ",
    " ######## ",
    "###    ###",
    "###    ###",
    "      ### ",
    "     ###  ",
    "    ###   ",
    "    ###   ",
    "          ",
    "    ###   ",
    "    ###   ",
};

const char* const kInfo[] = {
    " ### ",
    " ### ",
    "     ",
    "#### ",
    " ### ",
    " ### ",
    " ### ",
    " ### ",
    "#####",
};

const char* const kExclaim[] = {
    "###", "###", "###", "###", "###", "###", "   ", "###", "###",
};

std::map<int, plat::Hbitmap>& pictures()
{
    static std::map<int, plat::Hbitmap> all;
    return all;
}

plat::Hbitmap checkMark()
{
    Canvas c(22, 18);
    c.stroke(3, 9, 8, 15, 5, kIdxDarkGreen);
    c.stroke(8, 15, 19, 3, 5, kIdxDarkGreen);
    // The narrower bright strokes follow the same path and leave a dark rim of about 1.25 pixels.
    // Both dark strokes come first, otherwise the second would cut through the bright colour at
    // the joint.
    c.stroke(3, 9, 8, 15, 2.5, kIdxGreen);
    c.stroke(8, 15, 19, 3, 2.5, kIdxGreen);
    return c.make();
}

plat::Hbitmap cross()
{
    Canvas c(22, 18);
    c.stroke(5, 3, 17, 15, 5, kIdxDarkRed);
    c.stroke(17, 3, 5, 15, 5, kIdxDarkRed);
    // Bright bars only after both dark ones, so that no dark rim crosses the centre.
    c.stroke(5, 3, 17, 15, 2.5, kIdxRed);
    c.stroke(17, 3, 5, 15, 2.5, kIdxRed);
    return c.make();
}

plat::Hbitmap barredCircle()
{
    Canvas c(22, 18);
    c.ring(11, 9, 5.5, 8.5, kIdxRed);
    // The bar's ends lie about 7.8 from the centre (11, 9), inside the ring's band of 5.5 to 8.5,
    // so it joins the ring on both sides.
    c.stroke(5.5, 3.5, 16.5, 14.5, 3, kIdxRed);
    return c.make();
}

plat::Hbitmap helpMark()
{
    Canvas c(22, 18);
    // A shadow, then the mark.
    c.glyph(kQuestion, 11, 5, 3, 1, kIdxDarkBlue, kIdxDarkBlue);
    // Drawn second and one pixel up and left, which leaves the dark copy showing at the lower
    // right.
    c.glyph(kQuestion, 11, 6, 2, 1, kIdxBlue, kIdxBlue);
    return c.make();
}

plat::Hbitmap symbol(int id)
{
    Canvas c(32, 32);
    if (id == 904) {
        // Yellow triangle with a black mark.
        for (int y = 2; y < 30; ++y) {
            // Widens by one pixel on each side every two rows: row 2 gives 1 (x 15 to 16), row 29
            // gives 14 (x 2 to 29).
            const int half = (y - 2) / 2 + 1;
            for (int x = 16 - half; x < 16 + half; ++x)
                c.set(x, y, (x == 16 - half || x == 16 + half - 1 || y == 29) ? kIdxBlack : kIdxYellow);
        }
        c.glyph(kExclaim, 9, 13, 10, 2, kIdxBlack, kIdxBlack);
        c.stroke(13, 10, 19, 10, 0.1, kIdxBlack);
        return c.make();
    }
    // White disc with a blue sign.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Radius 15.5 around the middle of the 32 by 32 canvas; the outermost pixel of it is
            // the black rim.
            const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            if (d <= 15.5)
                c.set(x, y, d >= 14.5 ? kIdxBlack : kIdxWhite);
        }
    if (id == 902)
        c.glyph(kQuestion, 11, 6, 5, 2, kIdxBlue, kIdxBlue);
    else
        c.glyph(kInfo, 9, 11, 7, 2, kIdxBlue, kIdxBlue);
    return c.make();
}

} // namespace

void makePictures()
{
    // Drawing again would overwrite the stored handles and leak the bitmaps.
    if (!pictures().empty())
        return;
    pictures()[1] = checkMark();
    // A second bitmap of the same drawing, not a shared handle, because deletePictures deletes
    // each entry once.
    pictures()[6] = checkMark();
    pictures()[2] = cross();
    pictures()[7] = barredCircle();
    pictures()[998] = helpMark();
    for (int id : {902, 903, 904})
        pictures()[id] = symbol(id);
}

void deletePictures()
{
    for (auto& [id, bitmap] : pictures())
        api().deleteObject(bitmap);
    // Without this, picture would return deleted handles and makePictures would refuse to draw new
    // ones.
    pictures().clear();
}

plat::Hbitmap picture(int id)
{
    // Uses find because the index operator would insert an empty entry for an unknown number.
    auto it = pictures().find(id);
    return it == pictures().end() ? nullptr : it->second;
}

const char* standardCaption(int id)
{
    switch (id) {
    case 1: return "OK";
    case 2: return "Abbruch";
    case 6: return "Ja";
    case 7: return "Nein";
    case 998: return "Hilfe";
    // The symbols 902 to 904 end here too: they have a picture but no caption.
    default: return nullptr;
    }
}

} // namespace ldg::bwcc
