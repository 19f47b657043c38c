// The chunked copy: whole files of any length, and its failures.
#include "installer/core/InstallCopy.h"

#include "support/TempPc.h"

#include <gtest/gtest.h>

#include <string>

namespace ldg::inst {
namespace {

// Tests the copy routine with files on a temporary PC, comparing the whole content and the result
// code. The test data has to reveal a chunk that is lost, repeated or swapped. For that reason the
// bytes do not simply repeat every 256: byte 0 is 0, but byte 256 is 1792 + 1, which leaves 1.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TEST(InstallCopy, CopiesEveryLengthWholeAcrossChunks)
{
    // One byte less than the buffer, exactly one buffer and one byte more are the lengths at which
    // the chunk loop changes its number of rounds.
    for (std::size_t size : {std::size_t{1}, kCopyBufferSize - 1, kCopyBufferSize,
                             kCopyBufferSize + 1, 3 * kCopyBufferSize + 17}) {
        test::TempPc pc;
        const std::string bytes = pattern(size);
        pc.writeHostFile("a/ldg.exe", bytes);
        ASSERT_EQ(copyInstallFile("A:\\LDG.EXE", "C:\\ldg.exe"), CopyResult::Ok) << size;
        EXPECT_EQ(pc.readHostFile("c/ldg.exe"), bytes) << size;
    }
}

TEST(InstallCopy, ReportsEachFailure)
{
    test::TempPc pc;
    pc.writeHostFile("a/ldg.op", "");
    pc.writeHostFile("a/ldg.gr", "accounts");
    // A missing source and a missing target directory give the same result; only an empty source
    // has its own.
    EXPECT_EQ(copyInstallFile("A:\\missing", "C:\\missing"), CopyResult::CopyError);
    EXPECT_EQ(copyInstallFile("A:\\ldg.gr", "C:\\NODIR\\ldg.gr"), CopyResult::CopyError);
    EXPECT_EQ(copyInstallFile("A:\\ldg.op", "C:\\ldg.op"), CopyResult::EmptySource);
}

TEST(InstallCopy, RefusesToCopyAFileOntoItself)
{
    test::TempPc pc;
    pc.writeHostFile("a/ldg.exe", "program");
    // The two names differ in case alone and mean the same file, whose content must survive the
    // refusal.
    EXPECT_EQ(copyInstallFile("A:\\ldg.exe", "a:\\LDG.EXE"), CopyResult::CopyError);
    EXPECT_EQ(pc.readHostFile("a/ldg.exe"), "program");
}

} // namespace
} // namespace ldg::inst
