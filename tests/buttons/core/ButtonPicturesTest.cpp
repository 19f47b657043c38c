// Tests of the picture set a screen gets and the window size the pictures give.
#include "buttons/core/ButtonPictures.h"

#include <gtest/gtest.h>

namespace ldg::btn {
namespace {

struct ScreenCase {
    int height;
    int numColours;
    int expectedBase;
};

class PictureSetForScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(PictureSetForScreen, ChoosesColourOrSimpleSet) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(pictureSetBase(c.height, c.numColours), c.expectedBase);
    EXPECT_EQ(normalPictureId(23, c.height, c.numColours), c.expectedBase + 23);
    EXPECT_EQ(pressedPictureId(normalPictureId(23, c.height, c.numColours)),
              c.expectedBase + 2023);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSetForScreen,
    testing::Values(ScreenCase{480, 16, 1000},   // VGA: the smallest colour screen
                    ScreenCase{768, 16, 1000},   // 16-colour driver, larger screen
                    ScreenCase{768, 256, 1000},  // more colours
                    ScreenCase{479, 16, 2000},   // one line short
                    ScreenCase{350, 16, 2000},   // EGA
                    ScreenCase{480, 15, 2000},   // one colour short
                    ScreenCase{480, 2, 2000},    // monochrome
                    ScreenCase{768, -1, 2000},   // negative count counts as fewer
                    ScreenCase{200, -1, 2000})); // both short

TEST(FittedWindowSize, IsThePressedPicturePlusABorderOfOnePixel) {
    for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 37}) {
        for (int base : {kColourSetBase, kSimpleSetBase}) {
            const auto size = fittedWindowSize(pictureSize(pressedPictureId(base + id)));
            ASSERT_TRUE(size) << id;
            EXPECT_EQ(*size, (ButtonSize{33, 33})) << id;
        }
    }
    EXPECT_EQ(fittedWindowSize(ButtonSize{3, 2}), (ButtonSize{5, 4}));
    EXPECT_EQ(pictureSize(kPatternPictureId), (ButtonSize{8, 8}));
}

TEST(FittedWindowSize, WithoutAPressedPictureTheWindowKeepsItsSize) {
    EXPECT_FALSE(pictureSize(pressedPictureId(1000 + 20)));
    EXPECT_FALSE(fittedWindowSize(pictureSize(pressedPictureId(1000 + 20))));
    EXPECT_FALSE(fittedWindowSize(std::nullopt));
}

} // namespace
} // namespace ldg::btn
