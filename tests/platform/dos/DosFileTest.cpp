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
        DosFile f = DosFile::create("C:\\LDG.93");
        ASSERT_TRUE(f.isOpen());
        EXPECT_EQ(f.write("abcdef", 6), 6);
        EXPECT_EQ(f.seek(2), 2);
        char buffer[8] = {};
        EXPECT_EQ(f.read(buffer, 8), 4);
        EXPECT_STREQ(buffer, "cdef");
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

    DosFile readOnly = DosFile::open("C:\\LDG.93");
    EXPECT_EQ(readOnly.write("x", 1), -1);
}

TEST(DosFile, MissingFilesAndFoldersFailCleanly)
{
    TempPc pc;
    EXPECT_FALSE(DosFile::open("C:\\FEHLT.DAT").isOpen());
    EXPECT_EQ(DosFile::size("C:\\FEHLT.DAT"), -1);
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
    EXPECT_TRUE(DosFile::replace("C:\\LDG.TMP", "C:\\LDG.93"));
    EXPECT_EQ(pc.readHostFile("c/ldg.93"), "neuer");
    EXPECT_EQ(pc.readHostFile("c/ldg.93~"), "neu");
    EXPECT_FALSE(DosFile::exists("C:\\LDG.TMP"));
    EXPECT_TRUE(DosFile::rename("C:\\LDG.93", "C:\\LDG.94"));
    EXPECT_FALSE(DosFile::exists("C:\\LDG.93"));
    EXPECT_TRUE(DosFile::exists("C:\\LDG.94"));
}
