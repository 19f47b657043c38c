#include "common/core/Scramble.h"
#include "platform/dos/DosFile.h"
#include "state/core/Password.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ldg;

namespace {

const char* kPath = "C:\\LDG\\LDG.IN";

// An ldg.in as the older program wrote it: fields at their offsets,
// scrambled whole, a password in small letters at offset 264.
std::string olderSettingsFile()
{
    std::string bytes(646, '\0');
    std::memcpy(&bytes[0], "Mustermann", 10);
    std::memcpy(&bytes[144], "12345", 5);
    std::memcpy(&bytes[248], "15", 2);
    std::memcpy(&bytes[264], "geheim", 6);
    bytes[296] = 1;                       // scramble data
    bytes[298] = 12;                      // font size 12
    std::memcpy(&bytes[300], "Times New Roman", 15);
    const unsigned char two[4] = {0x00, 0x00, 0x00, 0x40}; // 2.0f
    std::memcpy(&bytes[368], two, 4);     // left margin
    bytes[384] = 3;                       // copies
    bytes[386] = 2;                       // sort by account
    bytes[388] = 1;                       // ascending
    bytes[392] = 1;                       // expenses in red
    scrambleBlock(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(SettingsFile, ReadsTheOlderFormatByteForByte)
{
    test::TempPc pc;
    pc.writeHostFile("c/ldg/ldg.in", olderSettingsFile());
    ProgramSettings s;
    PrintOptions print;
    ASSERT_EQ(loadSettings(s, print, kPath), 1);
    EXPECT_STREQ(s.name, "Mustermann");
    EXPECT_STREQ(s.postcode, "12345");
    EXPECT_EQ(s.scrambleData, 1);
    EXPECT_EQ(s.sortKind, 2);
    EXPECT_EQ(s.sortAscending, 1);
    EXPECT_EQ(s.expensesInRed, 1);
    EXPECT_EQ(print.fontName, "Times New Roman");
    EXPECT_EQ(print.fontSize, 12);
    EXPECT_EQ(print.leftMargin, 2.0f);
    EXPECT_EQ(print.copies, 3);

    // Older-form password: any letter case; after a save only the hash is
    // left, still accepted in any case.
    EXPECT_TRUE(passwordIsSet(s));
    EXPECT_TRUE(passwordMatches(s, "GEHEIM"));
    EXPECT_TRUE(passwordMatches(s, "GeHeim"));
    EXPECT_FALSE(passwordMatches(s, "GEHEIMX"));
    ASSERT_EQ(saveSettings(s, print, kPath), 1);
    EXPECT_EQ(s.oldPassword[0], '\0');
    EXPECT_EQ(std::string(s.passwordHash).rfind("$argon2id$", 0), 0u);

    ProgramSettings again;
    PrintOptions print2;
    ASSERT_EQ(loadSettings(again, print2, kPath), 1);
    EXPECT_EQ(std::memcmp(&again, &s, sizeof s), 0);
    EXPECT_TRUE(passwordMatches(again, "geheim"));
    EXPECT_FALSE(passwordMatches(again, "falsch"));
    // The file holds no readable text.
    std::string raw = pc.readHostFile("c/ldg/ldg.in");
    ASSERT_EQ(raw.size(), 646u);
    EXPECT_EQ(raw.find("Mustermann"), std::string::npos);
    EXPECT_EQ(raw.find("argon2id"), std::string::npos);
}

TEST(SettingsFile, MissingFileGivesDefaultsAndAFailedSaveKeepsTheOldFile)
{
    test::TempPc pc;
    ProgramSettings s;
    std::memset(&s, 0x55, sizeof s);
    PrintOptions print;
    EXPECT_EQ(loadSettings(s, print, kPath), 4);
    EXPECT_EQ(s.copies, 1);
    EXPECT_EQ(s.sortKind, 0);
    EXPECT_EQ(s.sortAscending, 0);
    EXPECT_FALSE(passwordIsSet(s));
    EXPECT_EQ(print.fontName, "Arial");
    EXPECT_EQ(print.fontSize, 14);

    // No folder C:\LDG: the save fails with 3 and memory stays as it was.
    std::memcpy(s.name, "Neu", 4);
    EXPECT_EQ(saveSettings(s, print, kPath), 3);
    EXPECT_STREQ(s.name, "Neu");

    pc.writeHostFile("c/ldg/ldg.in", olderSettingsFile());
    ASSERT_EQ(saveSettings(s, print, kPath), 1);
    EXPECT_EQ(s.printFontSize, 14);
    EXPECT_STREQ(s.printFontName, "Arial");
    EXPECT_FALSE(dos::DosFile::exists("C:\\LDG\\LDG.IN$"));
}

TEST(SettingsFile, ShortFileLeavesTheRestZero)
{
    test::TempPc pc;
    std::string bytes = olderSettingsFile().substr(0, 100);
    pc.writeHostFile("c/ldg/ldg.in", bytes);
    ProgramSettings s;
    PrintOptions print;
    ASSERT_EQ(loadSettings(s, print, kPath), 1);
    EXPECT_STREQ(s.name, "Mustermann");
    EXPECT_EQ(s.postcode[0], '\0');
    EXPECT_EQ(s.copies, 0);
}
