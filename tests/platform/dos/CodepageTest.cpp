#include "platform/dos/Codepage.h"
#include "platform/dos/DosMachine.h"

#include <gtest/gtest.h>

using namespace ldg::dos;

TEST(Codepage, AnsiAndUtf8RoundTrip)
{
    const std::string ansi = "Kassenbuch \xC4\xD6\xDC\xE4\xF6\xFC\xDF \x80 \xA7";
    const std::string utf8 = cp1252ToUtf8(ansi);
    EXPECT_EQ(utf8, "Kassenbuch \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F "
                    "\xE2\x82\xAC \xC2\xA7");
    EXPECT_EQ(utf8ToCp1252(utf8), ansi);
    // Every byte survives, the unassigned ones included.
    std::string all;
    for (int i = 1; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    // No Windows-1252 code, or broken UTF-8: a question mark.
    EXPECT_EQ(utf8ToCp1252("\xE2\x88\x9E x \xC3"), "? x ?");
}

TEST(Codepage, OemConversionAndCaseFolding)
{
    EXPECT_EQ(ansiToOem("\xFC\xE4\xF6\xDF"), "\x81\x84\x94\xE1");
    EXPECT_EQ(oemToAnsi("\x81\x84\x94\xE1"), "\xFC\xE4\xF6\xDF");
    EXPECT_EQ(ansiToOem("\x80"), "?");
    EXPECT_TRUE(equalsIgnoreCase("LDG.INI", "ldg.ini"));
    EXPECT_TRUE(equalsIgnoreCase("\xDC" "BER", "\xFC" "ber"));
    EXPECT_FALSE(equalsIgnoreCase("\xD7", "\xF7")); // multiplication and division signs
    EXPECT_FALSE(equalsIgnoreCase("ldg.in", "ldg.ini"));
}

TEST(Codepage, TheOemCodePageIsTheMachines)
{
    DosMachine& machine = DosMachine::instance();
    ASSERT_EQ(machine.oemCodePage(), 850);
    // "§" has a code in 850 (0xF5) and none in 437; "ü" is 0x81 in both.
    EXPECT_EQ(ansiToOem("\xA7\xFC"), "\xF5\x81");
    ASSERT_TRUE(machine.setOemCodePage(437));
    EXPECT_EQ(ansiToOem("\xA7\xFC"), "?\x81");
    EXPECT_EQ(oemToAnsi("\x81\xE1"), "\xFC\xDF");
    char text[] = "\x81\x94";
    oemToAnsiInPlace(text, 2);
    EXPECT_STREQ(text, "\xFC\xF6");
    // A code page the host cannot convert is refused and changes nothing.
    EXPECT_FALSE(machine.setOemCodePage(99999));
    EXPECT_FALSE(machine.setOemCodePage(0));
    EXPECT_EQ(machine.oemCodePage(), 437);
    machine.setOemCodePage(850);
}
