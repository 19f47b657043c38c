/*
 * Covers the helpers that pad, trim and replace within the string they are given, then the file
 * size and existence calls and the test for all-zero bytes. fileSize answers -1 for an empty file
 * as for a missing one, so only fileExists tells the two apart.
 */
#include "common/core/TextFields.h"
#include "platform/dos/DosFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

using namespace ldg;

TEST(TextFields, PaddingTrimmingAndReplacing)
{
    struct Case {
        const char* input;
        bool left;
        std::size_t length;
        const char* expected;
    };
    // Both directions also cut text that is too long, and both keep its beginning: "123456" padded
    // on the left to 5 becomes "12345".
    const Case cases[] = {
        {"12", true, 5, "   12"},
        {"123456", true, 5, "12345"},
        {"", true, 3, "   "},
        {"abc", false, 5, "abc  "},
        {"  abc", false, 5, "  abc"},
        {"  ab", false, 5, "  ab "},
        {"abcdefg", false, 5, "abcde"},
        {"", false, 2, "  "},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        if (c.left)
            padLeft(text, c.length, ' ');
        else
            padRight(text, c.length, ' ');
        EXPECT_EQ(text, c.expected) << '"' << c.input << '"';
    }

    std::string text = " \t Kasse  \t";
    trimBlanks(text);
    EXPECT_EQ(text, "Kasse");
    text = " \t ";
    trimBlanks(text);
    EXPECT_EQ(text, "");
    text = "1.234.5";
    replaceChar(text, '.', ',');
    EXPECT_EQ(text, "1,234,5");
}

TEST(FileTests, EmptyAndMissingFilesBothHaveNoSize)
{
    test::TempPc pc;
    // Written under lower-case host names and asked for below by upper-case DOS names.
    pc.writeHostFile("c/leer.dat", "");
    pc.writeHostFile("c/voll.dat", "abc");
    EXPECT_EQ(dos::fileSize("C:\\LEER.DAT"), -1);
    EXPECT_EQ(dos::fileSize("C:\\FEHLT.DAT"), -1);
    EXPECT_EQ(dos::fileSize("C:\\VOLL.DAT"), 3);
    EXPECT_EQ(dos::fileExists("C:\\LEER.DAT"), 1);
    EXPECT_EQ(dos::fileExists("C:\\FEHLT.DAT"), 0);
    const unsigned char zeros[4] = {0, 0, 0, 0};
    const unsigned char mixed[4] = {0, 0, 1, 0};
    EXPECT_EQ(isAllZero(zeros, 4), 1);
    // Only the given length counts: the 1 at index 2 is outside the first 2 bytes but inside the
    // first 3.
    EXPECT_EQ(isAllZero(mixed, 2), 1);
    EXPECT_EQ(isAllZero(mixed, 3), 0);
}
