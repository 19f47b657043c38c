/*
 * Checks the Windows-style profile calls on INI files. A bare file name means the Windows
 * directory, a name with a path is taken as it stands, and the calls without a file name use
 * WIN.INI. Sections and keys match without regard to case, and a write leaves the other lines as
 * they are.
 */
#include "platform/dos/ProfileFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

using namespace ldg::dos;
using ldg::test::TempPc;

TEST(ProfileFile, ReadsWithoutRegardToCaseAndFallsBackToDefaults)
{
    TempPc pc;
    // PATH under [other] is a decoy: a key counts only within its own section. Blanks around key
    // and value, and quotes around a value, are stripped.
    pc.writeHostFile("c/windows/LDG.INI",
                     "; Ledgora\r\n[other]\r\nPATH=falsch\r\n[LEDGORA]\r\n  path = C:\\LDG  \r\n"
                     "x=12\r\nY=abc\r\nW=-3\r\nQ=\"in Anf\xFChrung\"\r\n");
    EXPECT_EQ(getPrivateProfileString("Ledgora", "PATH", "\\", 79, "ldg.ini"), "C:\\LDG");
    // The limit counts characters of the result: "C:\LDG" cut to 3 is "C:\".
    EXPECT_EQ(getPrivateProfileString("Ledgora", "PATH", "\\", 3, "ldg.ini"), "C:\\");
    EXPECT_EQ(getPrivateProfileString("Ledgora", "fehlt", "\\", 79, "ldg.ini"), "\\");
    EXPECT_EQ(getPrivateProfileString("Fehlt", "PATH", "d", 79, "ldg.ini"), "d");
    EXPECT_EQ(getPrivateProfileString("Ledgora", "PATH", "d", 79, "nicht.ini"), "d");
    EXPECT_EQ(getPrivateProfileString("Ledgora", "Q", "", 79, "ldg.ini"), "in Anf\xFChrung");
    EXPECT_EQ(getPrivateProfileInt("Ledgora", "X", 0, "ldg.ini"), 12);
    // A key that is present but holds no number gives 0; the default is for a missing key, as with
    // H below.
    EXPECT_EQ(getPrivateProfileInt("Ledgora", "Y", 7, "ldg.ini"), 0);
    EXPECT_EQ(getPrivateProfileInt("Ledgora", "W", 7, "ldg.ini"), -3);
    EXPECT_EQ(getPrivateProfileInt("Ledgora", "H", 480, "ldg.ini"), 480);
}

TEST(ProfileFile, WritesKeepOtherLinesAndCreateWhatIsMissing)
{
    TempPc pc;
    EXPECT_TRUE(writePrivateProfileString("Ledgora", "X", "10", "ldg.ini") == false)
        << "no Windows directory yet";
    pc.writeHostFile("c/windows/ldg.ini", "; Kommentar\r\n[Ledgora]\r\nPATH=C:\\LDG\r\nX=1\r\n\r\n[Rest]\r\na=b\r\n");
    // The rewritten line takes the key as spelled in this call, so X=1 becomes x=10.
    EXPECT_TRUE(writePrivateProfileString("ledgora", "x", "10", "LDG.INI"));
    // A new key goes below the section's last entry, before the blank line that parts it from
    // [Rest].
    EXPECT_TRUE(writePrivateProfileString("Ledgora", "Y", "20", "ldg.ini"));
    EXPECT_TRUE(writePrivateProfileString("Neu", "k", "v", "ldg.ini"));
    EXPECT_EQ(pc.readHostFile("c/windows/ldg.ini"),
              "; Kommentar\r\n[Ledgora]\r\nPATH=C:\\LDG\r\nx=10\r\nY=20\r\n\r\n[Rest]\r\na=b\r\n"
              "\r\n[Neu]\r\nk=v\r\n");
    EXPECT_EQ(getPrivateProfileInt("LEDGORA", "X", 0, "ldg.ini"), 10);

    // A file named with a path lies there, not in the Windows directory.
    EXPECT_TRUE(writePrivateProfileString("Ivr", "Pfad", "C:\\IVR", "C:\\IVR.INI"));
    EXPECT_EQ(pc.readHostFile("c/ivr.ini"), "[Ivr]\r\nPfad=C:\\IVR\r\n");
    EXPECT_EQ(profilePath("WIN.INI"), "C:\\WINDOWS\\WIN.INI");
}

TEST(ProfileFile, WinIniShortcuts)
{
    TempPc pc;
    // Bare line feeds must be read as well as CR LF.
    pc.writeHostFile("c/windows/win.ini", "[windows]\nDevice=PDF-Drucker,PDF,C:\\PDF\n");
    EXPECT_EQ(getProfileString("Windows", "device", "", 63), "PDF-Drucker,PDF,C:\\PDF");
    EXPECT_TRUE(writeProfileString("intl", "sDecimal", ","));
    EXPECT_EQ(getProfileString("intl", "sdecimal", "", 7), ",");
    EXPECT_EQ(getProfileInt("intl", "iCountry", 49), 49);
}
