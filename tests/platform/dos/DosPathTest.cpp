/*
 * Checks how DosMachine turns a DOS name into a full DOS path and that into a host path.
 * absolutePath fills in the drive and current directory, resolves "." and "..", and needs no file
 * to exist; hostPath then finds the host name without regard to letter case. Both give an empty
 * optional for a refused name. The current drive and directory live in the one DosMachine
 * instance, so tests with relative names set them first.
 */
#include "platform/dos/DosMachine.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <filesystem>

using ldg::dos::DosMachine;
using ldg::test::TempPc;

TEST(DosPath, AbsoluteFormsAndRejections)
{
    TempPc pc;
    auto& m = DosMachine::instance();
    ASSERT_TRUE(m.changeDirectory("C:\\"));
    struct Case {
        const char* input;
        const char* expected; // nullptr: refused
    };
    // In the second case the slashes become backslashes, "." drops out, "x/.." cancels itself and
    // the drive letter turns upper case, while the other letters stay as typed. Climbing above the
    // root is refused, not cut off at the root.
    const Case cases[] = {
        {"C:\\LDG\\ldg.93", "C:\\LDG\\ldg.93"},
        {"c:/ldg/./x/../ldg.gr", "C:\\ldg\\ldg.gr"},
        {"\\ldg.in", "C:\\ldg.in"},
        {"ldg.in", "C:\\ldg.in"},
        {"C:", "C:\\"},
        {"\\\\server\\share\\ldg.in", nullptr},
        {"\\\\ldg.in", nullptr},
        {"C:\\..\\..\\etc\\passwd", nullptr},
        {"..\\x", nullptr},
        {"C:\\LDG\\..\\..\\x", nullptr},
        {"1:\\x", nullptr},
        {"C:\\a|b", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        auto result = m.absolutePath(c.input);
        if (c.expected) {
            ASSERT_TRUE(result.has_value()) << c.input;
            EXPECT_EQ(*result, c.expected) << c.input;
        } else {
            EXPECT_FALSE(result.has_value()) << c.input << " gave " << result.value_or("");
        }
    }
}

TEST(DosPath, RelativeNamesFollowTheCurrentDirectory)
{
    TempPc pc;
    std::filesystem::create_directories(pc.host("c/ldg/daten"));
    auto& m = DosMachine::instance();
    ASSERT_TRUE(m.changeDirectory("C:\\LDG"));
    // The answer has no drive letter and keeps the case given to changeDirectory, although the
    // host folder is "ldg".
    EXPECT_EQ(m.currentDirectory('C'), "\\LDG");
    EXPECT_EQ(*m.absolutePath("ldg.93"), "C:\\LDG\\ldg.93");
    EXPECT_EQ(*m.absolutePath("daten\\..\\ldg.gr"), "C:\\LDG\\ldg.gr");
    // A drive letter without a backslash is still relative to that drive's current directory,
    // whereas a leading backslash starts at the root.
    EXPECT_EQ(*m.absolutePath("C:ldg.op"), "C:\\LDG\\ldg.op");
    EXPECT_EQ(*m.absolutePath("\\ldg.in"), "C:\\ldg.in");
    EXPECT_FALSE(m.changeDirectory("C:\\FEHLT"));
}

TEST(DosPath, LetterCaseIsIgnoredAndNewNamesAreLowerCase)
{
    TempPc pc;
    pc.writeHostFile("c/Windows/LDG.INI", "[Ledgora]\r\n");
    auto& m = DosMachine::instance();
    EXPECT_EQ(*m.hostPath("C:\\WINDOWS\\ldg.ini"), pc.host("c/Windows/LDG.INI"));
    EXPECT_EQ(*m.hostPath("c:\\windows\\Ldg.Ini"), pc.host("c/Windows/LDG.INI"));
    // The file has not been created, yet hostPath gives the path it would get, in lower case.
    EXPECT_EQ(*m.hostPath("C:\\LDG\\LDG.93"), pc.host("c/ldg/ldg.93"));
    // Umlauts fold too: the host name is UTF-8, the DOS name Windows-1252.
    pc.writeHostFile("c/\xC3\x9C" "bersicht.txt", "x");
    // The literals are split because "b" is a hex digit and would otherwise be read into the \x
    // escape before it.
    EXPECT_EQ(*m.hostPath("C:\\\xFC" "BERSICHT.TXT"), pc.host("c/\xC3\x9C" "bersicht.txt"));
}

TEST(DosPath, DrivesExistOnlyAsFoldersOrMappings)
{
    TempPc pc;
    auto& m = DosMachine::instance();
    EXPECT_FALSE(m.hostPath("A:\\setup.inf").has_value());
    EXPECT_FALSE(m.setCurrentDrive('A'));
    std::filesystem::create_directories(pc.host("floppy"));
    // The drive may be mapped with a small letter and is then reached as "a:" and "A:" alike.
    m.mapDrive('a', pc.host("floppy"));
    EXPECT_EQ(*m.hostPath("a:\\SETUP.INF"), pc.host("floppy/setup.inf"));
    EXPECT_TRUE(m.setCurrentDrive('A'));
    EXPECT_EQ(*m.absolutePath("ldg.exe"), "A:\\ldg.exe");
    // Wildcards select files in listings but never name one.
    EXPECT_TRUE(m.absolutePath("C:\\*.DBF").has_value());
    EXPECT_FALSE(m.hostPath("C:\\*.DBF").has_value());
}

TEST(DosPath, FirstStartWritesAGermanWinIni)
{
    TempPc pc;
    auto& m = DosMachine::instance();
    // True means that the first start was carried out; the second call below gives false.
    EXPECT_TRUE(m.ensureFirstStart());
    std::string win = pc.readHostFile("c/windows/win.ini");
    EXPECT_NE(win.find("sDecimal=,"), std::string::npos);
    EXPECT_NE(win.find("sCurrency=\x80\r\n"), std::string::npos); // "€"
    EXPECT_NE(win.find("device=PDF-Drucker,PDF,C:\\PDF"), std::string::npos);
    EXPECT_NE(win.find("[devices]\r\nPDF-Drucker=PDF,C:\\PDF"), std::string::npos);
    // The printer entries name C:\PDF as the port, so that folder has to exist as well.
    EXPECT_TRUE(std::filesystem::is_directory(pc.host("c/pdf")));
    // A second start leaves a changed WIN.INI alone.
    pc.writeHostFile("c/windows/win.ini", "[intl]\r\nsDecimal=.\r\n");
    EXPECT_FALSE(m.ensureFirstStart());
    EXPECT_EQ(pc.readHostFile("c/windows/win.ini"), "[intl]\r\nsDecimal=.\r\n");
}
