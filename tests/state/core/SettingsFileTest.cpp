/*
 * Checks loading and saving of the settings file, byte for byte where the layout matters.
 * olderSettingsFile() builds a scrambled 646-byte block, a TempPc holds it under the path kPath
 * names, and loadSettings() spreads it over ProgramSettings and PrintOptions. saveSettings() goes
 * the other way and also changes the settings in memory, since it turns an older-form password
 * into a hash. The returned status tells the outcomes apart: 1 for success, 3 for a failed save, 4
 * for a missing file and kStatusSettingsRepaired when values had to be replaced.
 */
#include "common/core/Scramble.h"
#include "common/core/Status.h"
#include "platform/dos/DosFile.h"
#include "state/core/Password.h"
#include "state/core/PrintOptions.h"
#include "state/core/ProgramSettings.h"
#include "state/core/SettingsFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace ldg;

namespace {

const char* kPath = "C:\\LDG\\LDG.IN";

// An ldg.in as the older program wrote it: fields at their offsets,
// scrambled whole, a password in small letters at offset 264.
std::string olderSettingsFile()
{
    // Starting from zeros ends every text copied in below and leaves all other fields at zero.
    std::string bytes(646, '\0');
    std::memcpy(&bytes[0], "Mustermann", 10);
    std::memcpy(&bytes[144], "12345", 5);
    std::memcpy(&bytes[248], "15", 2);
    std::memcpy(&bytes[264], "geheim", 6);
    // Numbers of 16 bits are stored low byte first, so for small values it is enough to set the
    // first byte; the second is already zero.
    bytes[296] = 1;                       // scramble data
    bytes[298] = 12;                      // font size 12
    std::memcpy(&bytes[300], "Times New Roman", 15);
    // The bytes are written out, lowest first, so that the test pins the stored form: 2.0f is
    // 0x40000000 and becomes 00 00 00 40.
    const unsigned char two[4] = {0x00, 0x00, 0x00, 0x40}; // 2.0f
    std::memcpy(&bytes[368], two, 4);     // left margin
    const unsigned char one[4] = {0x00, 0x00, 0x80, 0x3F}; // 1.0f
    std::memcpy(&bytes[364], one, 4);     // line spacing
    bytes[384] = 3;                       // copies
    bytes[386] = 2;                       // sort by account
    bytes[388] = 1;                       // ascending
    bytes[392] = 1;                       // expenses in red
    // This has to come last, because the offsets above refer to the plain bytes.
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
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(s.passwordHash).rfind("$argon2id$", 0), 0u);

    ProgramSettings again;
    PrintOptions print2;
    ASSERT_EQ(loadSettings(again, print2, kPath), 1);
    // Comparing all bytes works because the save has already put its changes into s: memory and
    // file must agree down to the unused bytes behind each text.
    EXPECT_EQ(std::memcmp(&again, &s, sizeof s), 0);
    EXPECT_TRUE(passwordMatches(again, "geheim"));
    EXPECT_FALSE(passwordMatches(again, "falsch"));
    // The file holds no readable text.
    std::string raw = pc.readHostFile("c/ldg/ldg.in");
    // The hash fits into the older layout, so the file keeps its length.
    ASSERT_EQ(raw.size(), 646u);
    EXPECT_EQ(raw.find("Mustermann"), std::string::npos);
    EXPECT_EQ(raw.find("argon2id"), std::string::npos);
}

TEST(SettingsFile, MissingFileGivesDefaultsAndAFailedSaveKeepsTheOldFile)
{
    test::TempPc pc;
    ProgramSettings s;
    // The pattern makes a field that loadSettings() leaves untouched show up: sortKind would not
    // be 0 by chance.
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

    // Storing this file also brings the folder C:\LDG into being, so the same save now succeeds.
    pc.writeHostFile("c/ldg/ldg.in", olderSettingsFile());
    ASSERT_EQ(saveSettings(s, print, kPath), 1);
    // The file just replaced held size 12 and Times New Roman. A save does not merge with it; the
    // values in print win.
    EXPECT_EQ(s.printFontSize, 14);
    EXPECT_STREQ(s.printFontName, "Arial");
    // No file with the added $ may be left behind after a successful save.
    EXPECT_FALSE(dos::DosFile::exists("C:\\LDG\\LDG.IN$"));
}

TEST(SettingsFile, ShortFileLeavesTheRestZero)
{
    test::TempPc pc;
    // The cut comes after scrambling. 100 bytes hold the whole name, but neither the postcode at
    // 144 nor the copies at 384. The name must still be readable without the bytes that follow it.
    std::string bytes = olderSettingsFile().substr(0, 100);
    pc.writeHostFile("c/ldg/ldg.in", bytes);
    ProgramSettings s;
    PrintOptions print;
    // Cut off: what is there is kept, the missing print values take their
    // defaults, and the program says so.
    ASSERT_EQ(loadSettings(s, print, kPath), kStatusSettingsRepaired);
    EXPECT_STREQ(s.name, "Mustermann");
    EXPECT_EQ(s.postcode[0], '\0');
    EXPECT_EQ(s.copies, 1);
    EXPECT_EQ(print.lineSpacing, 1.0f);
    EXPECT_EQ(print.fontSize, 14);
}

TEST(SettingsFile, ValuesTheProgramNeverWritesTakeTheirDefaults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One damaged value: bytes replaces the plain contents of the file from offset on.
    struct Case {
        const char* what;
        std::size_t offset;
        std::string bytes;
    };
    auto f32 = [](float value) {
        std::string b(4, '\0');
        std::memcpy(b.data(), &value, 4);
        return b;
    };
    // Low byte first, also for negative values: 3000 is 0x0BB8 and gives B8 0B, -2 gives FE FF.
    auto i16 = [](int value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; };
    // Each entry damages a single field of an otherwise sound file. The two texts fill their
    // fields to the last byte, so no terminating zero is left; the hash field ends exactly with
    // the file, 398 + 248 = 646.
    const Case cases[] = {
        {"left margin 3e7 cm", 368, f32(3e7f)},
        {"NaN line spacing", 364, f32(nan)},
        {"line spacing 0", 364, f32(0.0f)},
        {"infinite top margin", 372, f32(-inf)},
        {"printable length -1e8", 380, f32(-1e8f)},
        {"font size 0", 298, i16(0)},
        {"font size 3000", 298, i16(3000)},
        {"copies -2", 384, i16(-2)},
        {"sort kind 7", 386, i16(7)},
        {"scramble flag 2", 296, i16(2)},
        {"name without its end", 0, std::string(48, 'x')},
        {"hash without its end", 398, std::string(248, 'h')},
    };
    for (const Case& c : cases) {
        test::TempPc pc;
        std::string bytes = olderSettingsFile();
        // The block is unscrambled, patched and scrambled again, because bytes put straight into
        // the scrambled block would be read back as something else.
        unscrambleBlock(bytes.data(), bytes.size());
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        scrambleBlock(bytes.data(), bytes.size());
        pc.writeHostFile("c/ldg/ldg.in", bytes);
        ProgramSettings s;
        PrintOptions print;
        EXPECT_EQ(loadSettings(s, print, kPath), kStatusSettingsRepaired) << c.what;
        // The damaged value took its default; the others are as stored.
        EXPECT_TRUE(std::isfinite(print.leftMargin) && print.leftMargin <= kMaxPrintValue) << c.what;
        // NaN fails both comparisons, so this needs no separate isfinite().
        EXPECT_TRUE(print.lineSpacing > 0.0f && print.lineSpacing <= kMaxPrintValue) << c.what;
        EXPECT_TRUE(std::isfinite(print.topMargin) && std::isfinite(print.printableLength)) << c.what;
        EXPECT_TRUE(print.fontSize >= 1 && print.fontSize <= kMaxPrintFontSize) << c.what;
        EXPECT_GE(print.copies, 1) << c.what;
        EXPECT_TRUE(s.sortKind >= 0 && s.sortKind <= 2) << c.what;
        EXPECT_TRUE(s.scrambleData == 0 || s.scrambleData == 1) << c.what;
        // strnlen() returns the full size when it finds no zero, so a smaller result proves that
        // the text ends inside its field.
        EXPECT_LT(strnlen(s.name, sizeof s.name), sizeof s.name) << c.what;
        EXPECT_LT(strnlen(s.passwordHash, sizeof s.passwordHash), sizeof s.passwordHash) << c.what;
        // A repair is limited to the damaged value: postcode and sort direction must survive in
        // every case.
        EXPECT_STREQ(s.postcode, "12345") << c.what;
        EXPECT_EQ(s.sortAscending, 1) << c.what;
    }
    // The sound file is loaded as it is.
    test::TempPc pc;
    pc.writeHostFile("c/ldg/ldg.in", olderSettingsFile());
    ProgramSettings s;
    PrintOptions print;
    EXPECT_EQ(loadSettings(s, print, kPath), kStatusOk);
    EXPECT_EQ(print.leftMargin, 2.0f);
}
