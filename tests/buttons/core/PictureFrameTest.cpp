// Tests of the button frame every toolbar picture carries: black outline,
// raised normal pictures, sunken pressed pictures with the symbol moved one
// pixel right and down.
#include "buttons/core/ButtonPictures.h"
#include "buttons/core/PictureResource.h"
#include "buttons/core/VgaPalette.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ldg::btn {
namespace {

// Coordinates run from 0 to 30. Across a normal picture column 0 is outline, 1 highlight, 2 to 27
// face, 28 and 29 shadow, and 30 outline again.
constexpr int kSide = 31;
constexpr int kFaceLow = 2;  // the face of a normal picture, inclusive
constexpr int kFaceHigh = 27;

struct FrameCase {
    int id;
    bool colourSet;
};

// Gives 30 cases, each of the 15 ids once in the colour set and once in the simple set. Id 20 is
// left out because it has no pictures.
std::vector<FrameCase> allToolbarIds() {
    std::vector<FrameCase> cases;
    for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 37}) {
        cases.push_back({id, true});
        cases.push_back({id, false});
    }
    return cases;
}

class PictureFrame : public testing::TestWithParam<FrameCase> {
protected:
    // The result is dereferenced without a check, so an id listed in allToolbarIds() must exist in
    // both sets.
    PictureView normal() const {
        return *pictureResource((GetParam().colourSet ? kColourSetBase : kSimpleSetBase) +
                                GetParam().id);
    }
    // Goes through pressedPictureId(), so the mapping from normal to pressed id is exercised along
    // with the pixels.
    PictureView pressed() const { return *pictureResource(pressedPictureId(normal().id)); }
    std::uint8_t face() const { return GetParam().colourSet ? kLightGrey : kWhite; }
};

bool onOutline(int x, int y) {
    return x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
}

// The symbol: face-area pixels that the face colour does not reach from the
// border of the face area.
std::vector<bool> symbolMask(const PictureView& picture, std::uint8_t face) {
    // Both masks are stored row by row, with pixel (x, y) at y * kSide + x.
    std::vector<bool> reached(kSide * kSide, false);
    std::vector<std::array<int, 2>> stack;
    // All four sides of the face area seed the fill. Corners are pushed twice, which does no harm
    // because a reached pixel is skipped.
    for (int i = kFaceLow; i <= kFaceHigh; ++i) {
        stack.push_back({i, kFaceLow});
        stack.push_back({i, kFaceHigh});
        stack.push_back({kFaceLow, i});
        stack.push_back({kFaceHigh, i});
    }
    while (!stack.empty()) {
        // The pair is copied out of the stack, so x and y stay valid after pop_back().
        const auto [x, y] = stack.back();
        stack.pop_back();
        // The range test has to come first, since neighbours are pushed unchecked and may lie
        // outside the face area.
        if (x < kFaceLow || y < kFaceLow || x > kFaceHigh || y > kFaceHigh ||
            reached[y * kSide + x] || picture.at(x, y) != face) {
            continue;
        }
        reached[y * kSide + x] = true;
        // The fill spreads in four directions only, so it cannot slip diagonally through a
        // one-pixel line. Face-coloured pixels enclosed by the symbol stay unreached and count as
        // part of it.
        stack.push_back({x + 1, y});
        stack.push_back({x - 1, y});
        stack.push_back({x, y + 1});
        stack.push_back({x, y - 1});
    }
    std::vector<bool> symbol(kSide * kSide, false);
    for (int y = kFaceLow; y <= kFaceHigh; ++y) {
        for (int x = kFaceLow; x <= kFaceHigh; ++x) {
            // Pixels outside the face area stay false, so the frame is never taken for symbol.
            symbol[y * kSide + x] = !reached[y * kSide + x];
        }
    }
    return symbol;
}

TEST_P(PictureFrame, NormalPictureIsRaised) {
    const PictureView p = normal();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::string where = std::to_string(p.id) + " at " + std::to_string(x) + "," +
                                      std::to_string(y);
            if (onOutline(x, y)) {
                EXPECT_EQ(p.at(x, y), kBlack) << where;
            } else if (x >= 28 || y >= 28) {
                // Two-pixel shadow, joined diagonally to the highlight.
                const bool shadow = x == 29 || y == 29 || (x == 28 && y >= 2) || (y == 28 && x >= 2);
                // At (28, 1) and (1, 28) the highlight ends and the pixel is white; at (28, 2) the
                // inner shadow line begins, while (29, 1) already belongs to the outer one.
                EXPECT_EQ(p.at(x, y), shadow ? kDarkGrey : kWhite) << where; // else a highlight end
            } else if (x == 1 || y == 1) {
                EXPECT_EQ(p.at(x, y), kWhite) << where; // highlight, or the white simple face
            }
        }
    }
    // The face shows around the symbol: its whole border ring is face colour.
    for (int i = kFaceLow; i <= kFaceHigh; ++i) {
        // This ring also supports the pressed test: with it in face colour the symbol lies within
        // 3 to 26, so after the shift it covers 4 to 27 and stays clear of the frame.
        EXPECT_EQ(p.at(i, kFaceLow), face()) << p.id;
        EXPECT_EQ(p.at(i, kFaceHigh), face()) << p.id;
        EXPECT_EQ(p.at(kFaceLow, i), face()) << p.id;
        EXPECT_EQ(p.at(kFaceHigh, i), face()) << p.id;
    }
}

TEST_P(PictureFrame, PressedPictureIsSunkenWithTheSymbolShifted) {
    const PictureView n = normal();
    const PictureView p = pressed();
    const std::vector<bool> symbol = symbolMask(n, face());
    int symbolPixels = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::string where = std::to_string(p.id) + " at " + std::to_string(x) + "," +
                                      std::to_string(y);
            // The symbol moves one pixel right and down, so the source of pressed pixel (x, y) is
            // the normal pixel up and to the left: (10, 10) comes from (9, 9).
            const int sx = x - 1;
            const int sy = y - 1;
            // The range is tested before the mask is read, because sx and sy are -1 in the first
            // column and row.
            const bool fromSymbol = sx >= kFaceLow && sy >= kFaceLow && sx <= kFaceHigh &&
                                    sy <= kFaceHigh && symbol[sy * kSide + sx];
            if (onOutline(x, y)) {
                EXPECT_EQ(p.at(x, y), kBlack) << where;
            } else if (x == 1 || y == 1) {
                // The dark line at the top and left replaces the highlight. No shadow is expected
                // at the right and bottom, where the face runs up to the outline.
                EXPECT_EQ(p.at(x, y), kDarkGrey) << where;
            } else if (fromSymbol) {
                EXPECT_EQ(p.at(x, y), n.at(sx, sy)) << where;
                ++symbolPixels;
            } else if (GetParam().colourSet) {
                // The pressed colour face is a checkerboard: (2, 2) is white and (3, 2) light
                // grey.
                EXPECT_EQ(p.at(x, y), (x + y) % 2 == 0 ? kWhite : kLightGrey) << where;
            } else {
                EXPECT_EQ(p.at(x, y), kWhite) << where;
            }
        }
    }
    // An empty mask would let the loop pass without comparing a single symbol pixel, so a minimum
    // is required.
    EXPECT_GT(symbolPixels, 60) << p.id << ": symbol too small";
}

INSTANTIATE_TEST_SUITE_P(Toolbar, PictureFrame, testing::ValuesIn(allToolbarIds()),
                         [](const testing::TestParamInfo<FrameCase>& caseInfo) {
                             // Each id occurs in both sets, so the suffix is what keeps the test
                             // names unique.
                             return std::to_string(caseInfo.param.id) +
                                    (caseInfo.param.colourSet ? "_colour" : "_simple");
                         });

} // namespace
} // namespace ldg::btn
