// Tests of the .pix text reader: accepted texts and the reasons for refusal.
#include "buttons/core/PixelText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ldg::btn {
namespace {

// The size line asks for 3 by 2 pixels. Blank and comment lines between the rows do not count as
// rows, and a digit may be in either case: "0aF" gives 0, 10, 15.
TEST(PixelText, ReadsHeaderRowsAndCommentsInEveryDigitCase) {
    const std::string text = "# a comment\n"
                             "3 2\n"
                             "\n"
                             "0aF\n"
                             "# between rows\n"
                             "9Bc\n";
    PixelPicture picture;
    std::string error;
    ASSERT_TRUE(readPixelText(text, picture, error)) << error;
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.pixels, (std::vector<std::uint8_t>{0x0, 0xA, 0xF, 0x9, 0xB, 0xC}));
    // Pixels are stored row by row, so at(2, 1) is element 1 * 3 + 2 = 5, the last one.
    EXPECT_EQ(picture.at(2, 1), 0xC);
}

TEST(PixelText, AcceptsCrLfTrailingBlanksAndNoFinalNewline) {
    PixelPicture picture;
    std::string error;
    // Blanks and the carriage return are dropped only at the end of a line; a blank between digits
    // is refused, as the cases below show.
    ASSERT_TRUE(readPixelText("2 2\r\n01  \r\n23", picture, error)) << error;
    EXPECT_EQ(picture.pixels, (std::vector<std::uint8_t>{0, 1, 2, 3}));
}

struct BadText {
    const char* text;
    const char* reason; // expected start of the error message
};

class PixelTextRefuses : public testing::TestWithParam<BadText> {};

TEST_P(PixelTextRefuses, WithLineAndReason) {
    PixelPicture picture;
    std::string error;
    EXPECT_FALSE(readPixelText(GetParam().text, picture, error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The message may go on after the expected reason.
    EXPECT_EQ(error.rfind(GetParam().reason, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelTextRefuses,
    testing::Values(BadText{"", "line 0: no size line"},
                    BadText{"# only a comment\n", "line 1: no size line"},
                    BadText{"3\n000\n", "line 1: expected \"width height\""},
                    BadText{"3 x\n000\n", "line 1: expected \"width height\""},
                    BadText{"3 1 1\n000\n", "line 1: expected \"width height\""},
                    BadText{"0 1\n", "line 1: size out of range"},
                    BadText{"257 1\n", "line 1: size out of range"},
                    BadText{"3 1\n00\n", "line 2: row has 2 pixels, expected 3"},
                    BadText{"3 1\n0000\n", "line 2: row has 4 pixels, expected 3"},
                    BadText{"3 1\n0G0\n", "line 2: not a colour digit: 'G'"},
                    BadText{"3 1\n0 0\n", "line 2: not a colour digit: ' '"},
                    BadText{"3 1\n000\n000\n", "line 3: more rows than the height"},
                    BadText{"3 2\n000\n", "line 2: picture has 1 rows, expected 2"}));

} // namespace
} // namespace ldg::btn
