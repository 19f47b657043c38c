// Tests of the pictures built into the library: which ids exist, their sizes
// and colours, and the pattern of the disabled look.
#include "buttons/core/ButtonPictures.h"
#include "buttons/core/PictureResource.h"
#include "buttons/core/VgaPalette.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace ldg::btn {
namespace {

constexpr std::array<int, 15> kToolbarIds = {14, 15, 16, 17, 18, 19, 21, 22,
                                             23, 24, 25, 26, 27, 28, 37};

TEST(PictureResource, HoldsFourPicturesOf31By31ForEveryToolbarIdAndThePattern) {
    // The list is compared in order, so the pattern must come first and the others follow by base
    // and then by id: 1 + 4 * 15 = 61 entries.
    std::vector<int> expected = {kPatternPictureId};
    for (int base : {1000, 2000, 3000, 4000}) {
        for (int id : kToolbarIds) {
            const auto picture = pictureResource(base + id);
            // A fatal check, because the lines below dereference the result.
            ASSERT_TRUE(picture) << base + id;
            EXPECT_EQ(picture->id, base + id);
            EXPECT_EQ(picture->width, 31) << base + id;
            EXPECT_EQ(picture->height, 31) << base + id;
            expected.push_back(base + id);
        }
    }
    const auto ids = pictureResourceIds();
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), expected);
}

TEST(PictureResource, HasNothingForOtherIds) {
    // Besides far-off values these are the direct neighbours of existing ids: 1013 before 1014,
    // 1020 in the gap, 1029 after 1028 and 1038 after 1037. A base on its own, such as 1000, names
    // no picture either.
    for (int id : {0, 1, 20, 99, 101, 1000, 1013, 1020, 1029, 1038, 5014, -1014}) {
        EXPECT_FALSE(pictureResource(id)) << id;
    }
}

TEST(PictureResource, PatternIsAnEightByEightCheckerboardOfBlackAndWhite) {
    const auto pattern = pictureResource(kPatternPictureId);
    ASSERT_TRUE(pattern);
    ASSERT_EQ(pattern->width, 8);
    ASSERT_EQ(pattern->height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Black lies on (0, 0), which fixes the phase of the pattern as well as its
            // alternation.
            EXPECT_EQ(pattern->at(x, y), (x + y) % 2 == 0 ? kBlack : kWhite) << x << "," << y;
        }
    }
}

// Each symbol is drawn, not empty and not noise: every picture differs from
// the others of its set and uses few colours.
TEST(PictureResource, SymbolsDifferAndUseFewColours) {
    for (int base : {1000, 2000, 3000, 4000}) {
        // The set starts empty for each base, so a picture may equal one of another set.
        std::set<std::vector<std::uint8_t>> seen;
        for (int id : kToolbarIds) {
            const auto picture = pictureResource(base + id);
            ASSERT_TRUE(picture);
            // Copies all 961 palette indices, one byte per pixel, so that pictures are compared by
            // content and not by address.
            const std::vector<std::uint8_t> pixels(picture->pixels, picture->pixels + 31 * 31);
            EXPECT_TRUE(seen.insert(pixels).second) << base + id << " repeats another picture";
            const std::set<std::uint8_t> colours(pixels.begin(), pixels.end());
            // The set holds each index once, so its size is the number of colours used; 4 to 9 are
            // accepted.
            EXPECT_LE(colours.size(), 9u) << base + id;
            EXPECT_GE(colours.size(), 4u) << base + id;
        }
    }
}

TEST(PictureResource, PaletteIsTheStandardVgaPalette) {
    // Colours are packed as 0xRRGGBB, which dark red and blue make visible.
    EXPECT_EQ(vgaRgb(kBlack), 0x000000u);
    EXPECT_EQ(vgaRgb(kDarkRed), 0x800000u);
    EXPECT_EQ(vgaRgb(kLightGrey), 0xC0C0C0u);
    EXPECT_EQ(vgaRgb(kDarkGrey), 0x808080u);
    EXPECT_EQ(vgaRgb(kGreen), 0x00FF00u);
    EXPECT_EQ(vgaRgb(kBlue), 0x0000FFu);
    EXPECT_EQ(vgaRgb(kWhite), 0xFFFFFFu);
    // 16 is the first index that no single hexadecimal digit can express; it yields black.
    EXPECT_EQ(vgaRgb(16), 0x000000u);
}

} // namespace
} // namespace ldg::btn
