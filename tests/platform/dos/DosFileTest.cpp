/*
 * Runs DosFile against real files on disk. Every test builds a TempPc, whose host folder "c"
 * answers as drive C:, and compares what DosFile reports for a DOS name with what the host file
 * holds afterwards. Two tests also set a switch or counter in diskFaults(); these outlive the
 * TempPc, so both tests put them back to the neutral value before they end.
 */
#include "platform/dos/DiskFaults.h"
#include "platform/dos/DosFile.h"
#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <filesystem>

using ldg::dos::DosFile;
using ldg::test::TempPc;

TEST(DosFile, CreateWriteSeekReadAndSize)
{
    TempPc pc;
    {
        // The inner scope destroys the handle before the host file is read back, so the bytes are
        // checked after the close.
        DosFile f = DosFile::create("C:\\LDG.93");
        ASSERT_TRUE(f.isOpen());
        EXPECT_EQ(f.write("abcdef", 6), 6);
        EXPECT_EQ(f.seek(2), 2);
        char buffer[8] = {};
        // Six bytes less the two skipped leave four, so a request for eight gives 4. The zeroed
        // buffer supplies the terminator that EXPECT_STREQ needs.
        EXPECT_EQ(f.read(buffer, 8), 4);
        EXPECT_STREQ(buffer, "cdef");
        // Offsets from the end are negative and the result is the absolute position: 6 - 1 = 5.
        EXPECT_EQ(f.seek(-1, DosFile::Origin::End), 5);
        EXPECT_EQ(f.size(), 6);
        EXPECT_TRUE(f.flush());
    }
    EXPECT_EQ(pc.readHostFile("c/ldg.93"), "abcdef");
    EXPECT_EQ(DosFile::size("c:\\ldg.93"), 6);
    EXPECT_TRUE(DosFile::exists("C:\\LDG.93"));

    // Create truncates an existing file.
    { DosFile f = DosFile::create("C:\\ldg.93"); }
    EXPECT_EQ(DosFile::size("C:\\LDG.93"), 0);

    // open() without further arguments gives a handle for reading; a write on it fails with -1.
    DosFile readOnly = DosFile::open("C:\\LDG.93");
    EXPECT_EQ(readOnly.write("x", 1), -1);
}

TEST(DosFile, MissingFilesAndFoldersFailCleanly)
{
    TempPc pc;
    EXPECT_FALSE(DosFile::open("C:\\FEHLT.DAT").isOpen());
    // -1 tells a missing file from an empty one, whose size is 0.
    EXPECT_EQ(DosFile::size("C:\\FEHLT.DAT"), -1);
    // A folder is not a file, so even the root, which is there, does not count as existing.
    EXPECT_FALSE(DosFile::exists("C:\\"));
    EXPECT_FALSE(DosFile::create("C:\\KEINORDNER\\X.DAT").isOpen());
    EXPECT_FALSE(DosFile::open("\\\\ldg.in").isOpen());
    std::filesystem::create_directories(pc.host("c/ordner"));
    EXPECT_FALSE(DosFile::open("C:\\ORDNER").isOpen());
    EXPECT_FALSE(DosFile::create("C:\\ORDNER").isOpen());
    EXPECT_FALSE(DosFile::remove("C:\\ORDNER"));
    DosFile closed;
    char c = 0;
    EXPECT_EQ(closed.read(&c, 1), -1);
}

TEST(DosFile, RenameReplaceLinkAndRemove)
{
    TempPc pc;
    pc.writeHostFile("c/ldg.93", "neu");
    pc.writeHostFile("c/LDG.93~", "alt");
    // DOS rename refuses an existing target, whatever its letter case.
    EXPECT_FALSE(DosFile::rename("C:\\LDG.93", "C:\\ldg.93~"));
    EXPECT_TRUE(DosFile::remove("c:\\ldg.93~"));
    EXPECT_TRUE(DosFile::link("C:\\LDG.93", "C:\\LDG.93~"));
    EXPECT_EQ(pc.readHostFile("c/ldg.93~"), "neu");
    pc.writeHostFile("c/ldg.tmp", "neuer");
    // Unlike rename, replace accepts an existing target. The second name still shows "neu" because
    // the new file takes over the name LDG.93 and does not overwrite the contents both names
    // shared.
    EXPECT_TRUE(DosFile::replace("C:\\LDG.TMP", "C:\\LDG.93"));
    EXPECT_EQ(pc.readHostFile("c/ldg.93"), "neuer");
    EXPECT_EQ(pc.readHostFile("c/ldg.93~"), "neu");
    EXPECT_FALSE(DosFile::exists("C:\\LDG.TMP"));
    EXPECT_TRUE(DosFile::rename("C:\\LDG.93", "C:\\LDG.94"));
    EXPECT_FALSE(DosFile::exists("C:\\LDG.93"));
    EXPECT_TRUE(DosFile::exists("C:\\LDG.94"));
}


TEST(DosFile, ReplacingKeepsTheOldFileUnderItsNameWithAndWithoutLinks)
{
    // The second round acts as a disk without hard links, where the backup has to come about
    // another way. The outcome must be the same.
    for (bool links : {true, false}) {
        TempPc pc;
        ldg::dos::diskFaults().noHardLinks = !links;
        pc.writeHostFile("c/ldg.93", "alt");
        pc.writeHostFile("c/ldg.93~", "uralt");
        pc.writeHostFile("c/ldg.93$", "neu");
        // The names move up by one: "neu" becomes LDG.93, "alt" becomes the backup, and the older
        // backup "uralt" is dropped.
        EXPECT_TRUE(DosFile::replaceKeepingBackup("C:\\LDG.93$", "C:\\LDG.93", "C:\\LDG.93~")) << links;
        EXPECT_EQ(pc.readHostFile("c/ldg.93"), "neu") << links;
        EXPECT_EQ(pc.readHostFile("c/ldg.93~"), "alt") << links;
        EXPECT_FALSE(DosFile::exists("C:\\LDG.93$")) << links;
        // A new file without a previous one gets no backup.
        pc.writeHostFile("c/ldg.op$", "eins");
        EXPECT_TRUE(DosFile::replaceKeepingBackup("C:\\LDG.OP$", "C:\\LDG.OP", "C:\\LDG.OP~")) << links;
        EXPECT_EQ(pc.readHostFile("c/ldg.op"), "eins") << links;
        EXPECT_FALSE(DosFile::exists("C:\\LDG.OP~")) << links;
    }
    // The last round leaves the switch on, and it would spoil later tests in the same process.
    ldg::dos::diskFaults().noHardLinks = false;
}

TEST(DosFile, AFailedCloseIsReportedAndTheSaveKeepsTheOldFile)
{
    TempPc pc;
    pc.writeHostFile("c/ldg.in", "alt");
    DosFile file = DosFile::create("C:\\NEU.TXT");
    ASSERT_TRUE(file.isOpen());
    // Zero closes may still succeed, so both the explicit close and the save after it fail, until
    // -1 turns the fault off.
    ldg::dos::diskFaults().closesBeforeFailure = 0;
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(DosFile::writeWhole("C:\\LDG.IN", "neu", 3));
    ldg::dos::diskFaults().closesBeforeFailure = -1;
    EXPECT_TRUE(file.close()); // nothing open any more
    EXPECT_EQ(pc.readHostFile("c/ldg.in"), "alt");
    // A failed save also clears away its temporary, which bears the target's name with "$"
    // appended.
    EXPECT_FALSE(DosFile::exists("C:\\LDG.IN$"));
    EXPECT_TRUE(DosFile::writeWhole("C:\\LDG.IN", "neu", 3));
    EXPECT_EQ(pc.readHostFile("c/ldg.in"), "neu");
}

TEST(DosFile, SymbolicLinksNeverLeadOffTheDrive)
{
    TempPc pc;
    const std::string outside = pc.host("outside");
    std::filesystem::create_directories(outside);
    pc.writeHostFile("outside/geheim", "geheim");
    std::filesystem::create_directories(pc.host("c/ldg"));
    // The links cover four cases: a file outside the drive, a folder outside, a target outside
    // that does not exist, and a file on the drive itself.
    std::filesystem::create_symlink(outside + "/geheim", pc.host("c/ldg/ldg.gr"));
    std::filesystem::create_symlink(outside, pc.host("c/fremd"));
    std::filesystem::create_symlink(outside + "/neu", pc.host("c/ldg/ldg.93$"));
    pc.writeHostFile("c/ldg/ldg.93", "alt");
    // This link stays on the drive, yet writing through it while saving LDG.OP would overwrite
    // LDG.93.
    std::filesystem::create_symlink(pc.host("c/ldg/ldg.93"), pc.host("c/ldg/ldg.op$"));

    EXPECT_FALSE(DosFile::open("C:\\LDG\\LDG.GR").isOpen());
    EXPECT_FALSE(DosFile::exists("C:\\LDG\\LDG.GR"));
    EXPECT_FALSE(DosFile::create("C:\\FREMD\\NEU").isOpen());
    EXPECT_FALSE(DosFile::create("C:\\LDG\\LDG.93$").isOpen()); // a link to nowhere outside
    EXPECT_FALSE(std::filesystem::exists(outside + "/neu"));

    // A temporary is made afresh: a link planted under its name is removed,
    // never written through, wherever it points.
    EXPECT_TRUE(DosFile::writeWhole("C:\\LDG\\LDG.OP", "posten", 6));
    EXPECT_EQ(pc.readHostFile("c/ldg/ldg.93"), "alt");
    EXPECT_EQ(pc.readHostFile("c/ldg/ldg.op"), "posten");
    // create() refused this same name above because of the link; createNew() removes the link and
    // makes a plain file.
    DosFile file = DosFile::createNew("C:\\LDG\\LDG.93$");
    ASSERT_TRUE(file.isOpen());
    file.close();
    EXPECT_FALSE(std::filesystem::is_symlink(pc.host("c/ldg/ldg.93$")));
    EXPECT_FALSE(std::filesystem::exists(outside + "/neu"));
    EXPECT_EQ(pc.readHostFile("outside/geheim"), "geheim");
}
