// Saving year files: the bytes written, the backup generation, and saves that
// fail half way leaving the previous file whole.
#include "support/FileSizeLimit.h"
#include "support/RecordingSink.h"
#include "support/TempPc.h"
#include "support/YearBytes.h"

#include "common/core/Status.h"
#include "platform/dos/DiskFaults.h"
#include "state/core/ProcessState.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace ldg {
namespace {

// Saves a small 1993 year through saveYearFile into a temporary PC folder and reads the resulting
// host files back. Three names matter: the plain one is the current file, "~" the previous
// generation, and "$" the file being written, which must be gone once a save ends. Successful
// saves are compared with bytes composed by the support code. For failing saves the tests provoke
// an error and then check that the earlier file is unchanged and no "$" remains, and in some cases
// that memory and the modified flag are unchanged as well.
const char* const kPath = "C:\\LDG\\LDG.93";
// The file of kPath as the host sees it, relative to the temporary PC; the "~" and "$" suffixes
// are appended to this name.
const char* const kHostFile = "c/ldg/ldg.93";

std::string bytesOf(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// Each voucher gets the same sort key, so the order in the file comes from the order of appending
// alone.
test::VoucherFields fieldsOf(const std::string& text, float income, float expense)
{
    test::VoucherFields f;
    f.sortKey = "19930315   12";
    f.text = text;
    f.income = income;
    f.expense = expense;
    return f;
}

class YearSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(pc.host("c/ldg"));
        // The process state is shared by all tests in the program; resetting it here and in
        // TearDown keeps a busy flag set by one test from refusing the saves of the next.
        processState() = ProcessState{};
        year.header().year = 1993;
        year.header().openingBalance = 100.0f;
        year.header().reserved1[1] = 0x5C; // kept as read
        year.header().reserved2[1023] = 0x7E;
    }
    void TearDown() override { processState() = ProcessState{}; }

    // Appends a voucher holding exactly `bytes`.
    void add(const std::string& bytes)
    {
        VoucherNode* node = VoucherList::newVoucher();
        // Reads a full record from bytes, which must therefore be at least that long.
        std::memcpy(&node->voucher, bytes.data(), sizeof node->voucher);
        year.vouchers().append(node);
    }
    void addMany(int count)
    {
        for (int i = 0; i < count; ++i)
            add(test::voucherBytes(fieldsOf("Beleg " + std::to_string(i), 1.0f, 0.0f)));
    }
    std::string expectedHeader(int16_t flag)
    {
        std::string header = test::headerBytes(1993, flag, 100.0f);
        // Offsets 7 and 14 + 1023 are the two reserved bytes set in SetUp; the second is the last
        // byte of the 1038-byte header.
        header[7] = 0x5C;
        header[14 + 1023] = 0x7E;
        // The header is scrambled whatever the flag says; the flag speaks only for the records.
        return test::scrambled(header);
    }
    // Header and records as they stand in memory, in list order, for comparing the state before
    // and after a save.
    std::string memoryImage()
    {
        std::string image = bytesOf(&year.header(), sizeof(YearHeader));
        for (const VoucherNode* n = year.vouchers().head(); n; n = n->next)
            image += bytesOf(&n->voucher, sizeof(Voucher));
        return image;
    }
    int save(bool scramble) { return saveYearFile(year, &sink, kPath, scramble); }
    std::string file(const std::string& suffix = "") { return pc.readHostFile(kHostFile + suffix); }
    bool exists(const std::string& suffix) { return std::filesystem::exists(pc.host(kHostFile + suffix)); }

    test::TempPc pc;
    YearData year;
    test::RecordingSink sink;
};

TEST_F(YearSaveTest, WritesHeaderAndRecordsAsTheOptionSays)
{
    std::string first = test::voucherBytes(fieldsOf("Einlage", 500.0f, 0.0f));
    std::string second = test::voucherBytes(fieldsOf("Porto", 0.0f, 2.5f));
    std::string withSlots = second;
    // These are the last eight bytes of the 170-byte record. The voucher in memory carries them,
    // while the expected file is built from second, which does not.
    withSlots.replace(162, 8, "\x01\x02\x03\x04\x05\x06\x07\x08"); // written as zeros
    add(first);
    add(withSlots);

    ASSERT_EQ(save(false), kStatusOk);
    EXPECT_EQ(file(), expectedHeader(0) + first + second);
    EXPECT_EQ(year.header().recordsScrambled, 0);

    ASSERT_EQ(save(true), kStatusOk);
    EXPECT_EQ(file(), expectedHeader(1) + test::scrambled(first) + test::scrambled(second));
    EXPECT_EQ(year.header().recordsScrambled, 1);
    EXPECT_FALSE(exists("$"));
}

TEST_F(YearSaveTest, OptionChangedBetweenSaveAndLoad)
{
    add(test::voucherBytes(fieldsOf("Einlage", 500.0f, 0.0f)));
    add(test::voucherBytes(fieldsOf("Porto", 0.0f, 2.5f)));
    // The sequence covers switching the option off and on again between saves.
    for (bool scramble : {true, false, true}) {
        std::string before = memoryImage();
        ASSERT_EQ(save(scramble), kStatusOk);
        YearData loaded;
        ASSERT_EQ(loadYearFile(loaded, nullptr, kPath), kStatusOk);
        EXPECT_EQ(loaded.header().recordsScrambled, scramble ? 1 : 0);
        // Whatever the option is now, the header said how to read it.
        year.header().recordsScrambled = loaded.header().recordsScrambled;
        std::string afterLoad;
        for (const VoucherNode* n = loaded.vouchers().head(); n; n = n->next)
            afterLoad += bytesOf(&n->voucher, sizeof(Voucher));
        // Only the records are compared; substr skips the header.
        EXPECT_EQ(afterLoad, before.substr(sizeof(YearHeader)));
    }
}

TEST_F(YearSaveTest, MemoryUnchangedAfterASave)
{
    addMany(500);
    year.header().magic = YearHeader::kMagic;
    // Preset to the value a scrambled save leaves in the header, so a difference afterwards means
    // that the save altered something else, such as records left scrambled.
    year.header().recordsScrambled = 1;
    std::string before = memoryImage();
    ASSERT_EQ(save(true), kStatusOk);
    EXPECT_EQ(memoryImage(), before);
}

TEST_F(YearSaveTest, SecondSaveKeepsTheFirstAsBackup)
{
    add(test::voucherBytes(fieldsOf("eins", 1.0f, 0.0f)));
    ASSERT_EQ(save(false), kStatusOk);
    EXPECT_FALSE(exists("~")); // nothing to back up the first time
    std::string first = file();

    add(test::voucherBytes(fieldsOf("zwei", 2.0f, 0.0f)));
    ASSERT_EQ(save(false), kStatusOk);
    std::string second = file();
    EXPECT_EQ(file("~"), first);
    EXPECT_EQ(second.size(), 1038u + 2 * 170);

    add(test::voucherBytes(fieldsOf("drei", 3.0f, 0.0f)));
    ASSERT_EQ(save(false), kStatusOk);
    // Only one generation is kept: the third save replaces the first file's backup with the second
    // file.
    EXPECT_EQ(file("~"), second);
    EXPECT_FALSE(exists("$"));
}

TEST_F(YearSaveTest, ClearsTheModifiedFlagAndReportsProgress)
{
    addMany(130);
    year.setModified(true);
    ASSERT_EQ(save(false), kStatusOk);
    EXPECT_FALSE(year.isModified());
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"49%", "99%"}));
    // The sink is pumped once for each voucher, though only two progress texts appear.
    EXPECT_EQ(sink.pumps, 130);
    EXPECT_FALSE(sink.waiting);
}

TEST_F(YearSaveTest, BusyRefusesAndWritesNothing)
{
    addMany(2);
    processState().busy = 1;
    EXPECT_EQ(save(false), kStatusSaveNotNow);
    // The refusal comes before either the file or its "$" forerunner is created.
    EXPECT_FALSE(exists(""));
    EXPECT_FALSE(exists("$"));
}

TEST_F(YearSaveTest, DiskFullHalfWayLeavesThePreviousFileWhole)
{
    addMany(3);
    ASSERT_EQ(save(true), kStatusOk);
    // The first save has nothing to back up, so a second one is needed to produce "~".
    ASSERT_EQ(save(true), kStatusOk); // now with a backup as well
    std::string previous = file();
    std::string backup = file("~");

    addMany(2000); // 340 000 bytes of records
    year.setModified(true);
    const std::string before = memoryImage();
    {
        // The limit ends with this block; the last save below needs 1038 + 2003 * 170 = 341 548
        // bytes.
        test::FileSizeLimit limit(100000);
        // With the option switched off since: memory keeps its flag too.
        EXPECT_EQ(save(false), kStatusWriteError);
    }
    EXPECT_EQ(memoryImage(), before);
    EXPECT_EQ(file(), previous);
    EXPECT_EQ(file("~"), backup);
    EXPECT_FALSE(exists("$"));
    EXPECT_TRUE(year.isModified());
    ASSERT_EQ(save(true), kStatusOk); // and the next save works
    EXPECT_EQ(file().size(), 1038u + 2003 * 170);
}

TEST_F(YearSaveTest, AFailedCloseIsAWriteErrorAndLeavesThePreviousFileWhole)
{
    addMany(3);
    ASSERT_EQ(save(true), kStatusOk);
    const std::string previous = file();
    addMany(2);
    year.setModified(true);
    const std::string before = memoryImage();
    // Zero makes the next close fail, and -1 switches the fault off again. The save in between
    // uses EXPECT rather than ASSERT, so the reset is reached even if the check fails.
    dos::diskFaults().closesBeforeFailure = 0;
    EXPECT_EQ(save(false), kStatusWriteError);
    dos::diskFaults().closesBeforeFailure = -1;
    // The earlier save left the scrambled flag at 1 and the failed one asked for 0, so this also
    // shows that the flag in memory was kept.
    EXPECT_EQ(memoryImage(), before);
    EXPECT_EQ(file(), previous);
    EXPECT_FALSE(exists("$"));
    EXPECT_TRUE(year.isModified());
}

TEST_F(YearSaveTest, WithoutHardLinksTheBackupIsACopy)
{
    addMany(3);
    ASSERT_EQ(save(true), kStatusOk);
    const std::string previous = file();
    addMany(2);
    // Stays set until cleared, so it has to be reset before other tests save.
    dos::diskFaults().noHardLinks = true;
    EXPECT_EQ(save(true), kStatusOk);
    dos::diskFaults().noHardLinks = false;
    EXPECT_EQ(file("~"), previous);
    EXPECT_EQ(file().size(), 1038u + 5 * 170);
}

TEST_F(YearSaveTest, BackupThatCannotBeMadeLeavesThePreviousFileWhole)
{
    addMany(3);
    ASSERT_EQ(save(false), kStatusOk);
    std::string previous = file();
    // A folder holding the backup's name blocks the backup step, which this second save needs
    // because a file already exists.
    std::filesystem::create_directories(pc.host("c/ldg/ldg.93~")); // in the way
    addMany(1);
    EXPECT_EQ(save(false), kStatusWriteError);
    EXPECT_EQ(file(), previous);
    EXPECT_FALSE(exists("$"));
}

TEST_F(YearSaveTest, LeftoverOfAnInterruptedSaveIsOverwritten)
{
    addMany(2);
    // Longer than the 1378 bytes of the new file, so leftover bytes would show in the size.
    pc.writeHostFile(std::string(kHostFile) + "$", std::string(5000, 'x'));
    ASSERT_EQ(save(false), kStatusOk);
    EXPECT_EQ(file().size(), 1038u + 2 * 170);
    EXPECT_FALSE(exists("$"));
}

TEST_F(YearSaveTest, MissingFolderIsAWriteError)
{
    addMany(1);
    // SetUp creates only the LDG folder, so there is nowhere to write this file.
    EXPECT_EQ(saveYearFile(year, &sink, "C:\\NICHTDA\\ldg.93", false), kStatusWriteError);
}

} // namespace
} // namespace ldg
