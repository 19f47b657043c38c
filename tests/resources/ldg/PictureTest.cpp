// Icons of the window classes and the band bitmaps of the frame and the
// record windows: present, at the sizes the painters assume, tiling without
// seams, and drawn (not one flat colour).
#include "LdgResources.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using ldg::res::PixelImage;
using ldg::test::ldgResources;

namespace {

struct Size {
    int id;
    int width;
    int height;
};

// 300-302 LEFT, MID, RIGHT; 303-305 LEFT2, MID2, RIGHT2; 306-308 STATLEFT,
// STATMID, STATRIGHT.
const Size kBands[] = {
    {300, 8, 24}, {301, 32, 24}, {302, 8, 24}, {303, 8, 48}, {304, 48, 48},
    {305, 8, 48}, {306, 8, 20},  {307, 32, 20}, {308, 8, 20},
};

int colourCount(const PixelImage& image)
{
    return static_cast<int>(std::set<uint8_t>(image.pixels.begin(), image.pixels.end()).size());
}

} // namespace

TEST(LdgPictures, IconsOneToFiveAre32By32AndDrawn)
{
    for (int id = 1; id <= 5; ++id) {
        const PixelImage* icon = ldgResources().icon(id);
        ASSERT_NE(icon, nullptr) << "icon " << id;
        EXPECT_EQ(icon->width, 32);
        EXPECT_EQ(icon->height, 32);
        EXPECT_GE(colourCount(*icon), 4) << "icon " << id;
    }
    EXPECT_EQ(ldgResources().icons.size(), 5u);
}

TEST(LdgPictures, BandBitmapsHaveTheSizesThePaintersStepBy)
{
    for (const Size& want : kBands) {
        const PixelImage* band = ldgResources().bitmap(want.id);
        ASSERT_NE(band, nullptr) << "bitmap " << want.id;
        EXPECT_EQ(band->width, want.width) << "bitmap " << want.id;
        EXPECT_EQ(band->height, want.height) << "bitmap " << want.id;
    }
}

TEST(LdgPictures, MiddlePiecesTileWithoutSeams)
{
    for (int id : {301, 304, 307}) {
        const PixelImage& mid = *ldgResources().bitmap(id);
        for (int y = 0; y < mid.height; ++y)
            EXPECT_EQ(mid.at(0, y), mid.at(mid.width - 1, y)) << "bitmap " << id << " row " << y;
    }
}

TEST(LdgPictures, EndPiecesContinueTheRowsOfTheirMiddle)
{
    // The grey face and the outer edge rows run on from the end pieces into
    // the middle piece: the top and bottom rows agree where they meet.
    for (auto [left, mid, right] : {std::tuple{300, 301, 302}, {303, 304, 305}, {306, 307, 308}}) {
        const PixelImage& l = *ldgResources().bitmap(left);
        const PixelImage& m = *ldgResources().bitmap(mid);
        const PixelImage& r = *ldgResources().bitmap(right);
        for (int y : {0, m.height - 1}) {
            EXPECT_EQ(l.at(l.width - 1, y), m.at(0, y)) << "bitmap " << left << " row " << y;
            EXPECT_EQ(r.at(0, y), m.at(m.width - 1, y)) << "bitmap " << right << " row " << y;
        }
    }
}

TEST(LdgPictures, TheTakeAllButtonHasItsPicture)
{
    const PixelImage* picture = ldgResources().bitmap(41);
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(colourCount(*picture), 3);
    EXPECT_EQ(ldgResources().bitmaps.size(), std::size(kBands) + 1);
}
