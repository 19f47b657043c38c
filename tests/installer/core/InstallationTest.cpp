// An installation from the floppy drive onto drive C: of a private PC: the
// directory, the profile entry, the copy list with its keep rules and the
// two libraries in the Windows directory.
#include "installer/core/InstallObserver.h"
#include "installer/core/Installation.h"

#include "platform/dos/ProfileFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ldg::inst {
namespace {

// Installs from a floppy folder into a temporary PC and looks at the result from the host side.
// The recorder notes what the installer reports, so a test can check the order of the copies and
// where they stopped. The fixture supplies a Windows directory and a full disk in drive A; single
// tests then add older files or take some away. The profile entry is written before the copying
// begins, so it is there after a failed copy as well, but not when the directory is refused.
class Recorder : public InstallObserver {
public:
    void copyStarts() override { events.push_back("start"); }
    void copying(const std::string& fileName) override { events.push_back(fileName); }
    std::vector<std::string> events;
};

class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepare(pc);
        writeDisk(pc, "a", "disk");
    }
    // The file brings the Windows directory into being, where the two libraries go and under which
    // the default target lies.
    static void prepare(const test::TempPc& machine) { machine.writeHostFile("c/windows/win.ini", ""); }
    // Every file of the disk, its content the drive's word and its name.
    static void writeDisk(const test::TempPc& machine, const std::string& drive, const std::string& word)
    {
        // The word in front tells the copies apart: "disk ldg.exe" came from drive A, "second
        // ldg.exe" from B, "mine" was there before.
        for (const char* name : {"ldg.exe", "ldg.gr", "ldg.hlp", "ldg.op", "ldg.93", "ldg.in",
                                 "bwcc.dll", "ldgbtn.dll"})
            machine.writeHostFile(drive + "/" + name, word + " " + name);
    }
    std::string profilePath() const
    {
        return dos::getPrivateProfileString("Ledgora", "PATH", "<none>", 200, "ldg.ini");
    }

    test::TempPc pc;
    Recorder observer;
};

TEST_F(InstallationTest, DefaultTargetIsTheWindowsDirectoryInCapitals)
{
    EXPECT_EQ(defaultTargetDirectory(), "C:\\WINDOWS\\LDG");
    // Umlauts are turned into capitals too: E4 becomes C4 in the Windows character set.
    EXPECT_EQ(targetDirectoryFromField("c:\\k\xE4sse"), "C:\\K\xC4SSE");
    // A longer entry is cut to 79 characters; here 11 of the 90 are dropped.
    EXPECT_EQ(targetDirectoryFromField(std::string(90, 'x')), std::string(79, 'X'));
}

TEST_F(InstallationTest, FreshInstallationCopiesEverythingInOrder)
{
    ASSERT_EQ(install("C:\\LEDGORA", 'A', observer), InstallResult::Done);
    EXPECT_EQ(profilePath(), "C:\\LEDGORA");
    for (const char* name : {"ldg.exe", "ldg.gr", "ldg.hlp", "ldg.op", "ldg.93", "ldg.in"})
        EXPECT_EQ(pc.readHostFile(std::string("c/ledgora/") + name), std::string("disk ") + name);
    EXPECT_EQ(pc.readHostFile("c/windows/bwcc.dll"), "disk bwcc.dll");
    EXPECT_EQ(pc.readHostFile("c/windows/ldgbtn.dll"), "disk ldgbtn.dll");
    // The start is reported once, before the first file; the two libraries come after the six
    // files of the target directory.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"start", "ldg.exe", "ldg.gr", "ldg.hlp",
                                                         "ldg.op", "ldg.93", "ldg.in", "bwcc.dll",
                                                         "ldgbtn.dll"}));
    // The program copied stays runnable on the host.
    const auto perms = std::filesystem::status(pc.host("c/ledgora/ldg.exe")).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
}

TEST_F(InstallationTest, ExistingDirectoryKeepsTheDataAndReplacesProgramAndHelp)
{
    // Some names are in capitals to show that existing files are found whatever their case.
    for (const char* name : {"LDG.EXE", "ldg.gr", "ldg.hlp", "LDG.OP", "ldg.93", "ldg.in"})
        pc.writeHostFile(std::string("c/ledgora/") + name, "mine");
    ASSERT_EQ(install("C:\\LEDGORA", 'A', observer), InstallResult::Done);
    // The program is replaced under the name it already has on the host.
    EXPECT_EQ(pc.readHostFile("c/ledgora/LDG.EXE"), "disk ldg.exe");
    EXPECT_EQ(pc.readHostFile("c/ledgora/ldg.hlp"), "disk ldg.hlp");
    for (const char* name : {"ldg.gr", "LDG.OP", "ldg.93", "ldg.in"})
        EXPECT_EQ(pc.readHostFile(std::string("c/ledgora/") + name), "mine") << name;
}

TEST_F(InstallationTest, SecondInstallationCopiesOnlyTheButtonLibrary)
{
    pc.writeHostFile("c/windows/BWCC.DLL", "old bwcc");
    pc.writeHostFile("c/windows/ldgbtn.dll", "old buttons");
    ASSERT_EQ(install("C:\\LEDGORA", 'A', observer), InstallResult::Done);
    // An existing bwcc.dll is kept, even an older one, while ldgbtn.dll is replaced each time. The
    // check after this rules out a second copy in lower case.
    EXPECT_EQ(pc.readHostFile("c/windows/BWCC.DLL"), "old bwcc");
    EXPECT_FALSE(std::filesystem::exists(pc.host("c/windows/bwcc.dll")));
    EXPECT_EQ(pc.readHostFile("c/windows/ldgbtn.dll"), "disk ldgbtn.dll");
}

TEST_F(InstallationTest, DirectoryThatCannotBeMadeIsRefusedWithoutAChange)
{
    // The parent directory does not exist, nothing was typed, the drive is not there, and a
    // character is not allowed in names: four reasons with the same result.
    for (const char* typed : {"C:\\NEU\\LDG", "", "Q:\\LDG", "C:\\LDG*"}) {
        observer.events.clear();
        EXPECT_EQ(install(typed, 'A', observer), InstallResult::InvalidDirectory) << typed;
        EXPECT_TRUE(observer.events.empty()) << typed;
        EXPECT_EQ(profilePath(), "<none>") << typed;
    }
    // Only the last directory of a path is made, so the missing parent C:\NEU does not come into
    // being either.
    EXPECT_FALSE(std::filesystem::exists(pc.host("c/neu")));
}

TEST_F(InstallationTest, ProfileKeepsATrailingBackslashAsTyped)
{
    // The backslash goes into the profile as it is, but the files end up in the same directory as
    // without it.
    ASSERT_EQ(install("C:\\LEDGORA\\", 'A', observer), InstallResult::Done);
    EXPECT_EQ(profilePath(), "C:\\LEDGORA\\");
    EXPECT_EQ(pc.readHostFile("c/ledgora/ldg.93"), "disk ldg.93");
}

TEST_F(InstallationTest, ReadsFromTheDriveGiven)
{
    // Both drives now hold a complete disk, so only the letter passed in decides which one is
    // read.
    writeDisk(pc, "b", "second");
    ASSERT_EQ(install("C:\\LEDGORA", 'B', observer), InstallResult::Done);
    EXPECT_EQ(pc.readHostFile("c/ledgora/ldg.exe"), "second ldg.exe");
    EXPECT_EQ(pc.readHostFile("c/windows/ldgbtn.dll"), "second ldgbtn.dll");
}

TEST_F(InstallationTest, EveryFailedCopyIsACopyErrorAndWhatWasDoneStays)
{
    // Each case spoils one file on the disk; lastEvent is the report after which nothing more may
    // follow.
    struct Case {
        const char* what;
        const char* hostFile;
        const char* content; // nullptr: the file is missing
        const char* lastEvent;
    };
    const Case cases[] = {
        {"list file missing", "a/ldg.hlp", nullptr, "ldg.hlp"},
        {"list file empty", "a/ldg.op", "", "ldg.op"},
        {"library missing", "a/ldgbtn.dll", nullptr, "ldgbtn.dll"},
        {"bwcc missing", "a/bwcc.dll", nullptr, "bwcc.dll"},
    };
    for (const Case& c : cases) {
        // The newest TempPc is the one install and profilePath work on, so each case starts with a
        // PC free of files from the one before.
        test::TempPc fresh;
        observer.events.clear();
        prepare(fresh);
        writeDisk(fresh, "a", "disk");
        if (c.content == nullptr)
            std::filesystem::remove(fresh.host(c.hostFile));
        else
            fresh.writeHostFile(c.hostFile, c.content);
        EXPECT_EQ(install("C:\\LEDGORA", 'A', observer), InstallResult::CopyError) << c.what;
        // A name is reported before its copy is tried, so the last event is the file that failed.
        // With bwcc.dll missing, ldgbtn.dll is therefore not reached.
        EXPECT_EQ(observer.events.back(), c.lastEvent) << c.what;
        EXPECT_EQ(profilePath(), "C:\\LEDGORA") << c.what;
        // The program is first in the copy list and was finished before the spoiled file; nothing
        // is rolled back.
        EXPECT_EQ(fresh.readHostFile("c/ledgora/ldg.exe"), "disk ldg.exe") << c.what;
    }
}

TEST_F(InstallationTest, MissingFloppyDriveIsACopyError)
{
    // The disk is only read after the directory and profile entry have been made, so the entry is
    // there even without a drive.
    std::filesystem::remove_all(pc.host("a"));
    EXPECT_EQ(install("C:\\LEDGORA", 'A', observer), InstallResult::CopyError);
    EXPECT_EQ(profilePath(), "C:\\LEDGORA");
}

} // namespace
} // namespace ldg::inst
