// Saving open-item files: the bytes written, the list freed afterwards, the
// backup generation, round trips, and saves that fail leaving list, flag and
// previous file as they were.
#include "OpenItemBytes.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingSink.h"
#include "support/TempPc.h"

#include "common/core/Status.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"
#include "state/core/ProcessState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace ldg {
namespace {

// Fills an open-item list with hand-built record bytes, saves it with saveOpenItemList and
// compares the file on the temporary PC byte by byte with bytes the test helpers predict. The base
// fixture holds the data, the progress sink and the helpers. The derived one adds a current file,
// a backup and a large unsaved list, so that a failing save has something to lose. A successful
// save empties the list, so a test has to add records again before the next save that should write
// some.
const char* const kPath = "C:\\LDG\\LDG.OP";
// The file of kPath as the host sees it: drive C is the folder c, and the names are in lower case.
const char* const kHostFile = "c/ldg/ldg.op";

std::string bytesOf(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// The item number, key and date keep their defaults, so the records share one key and their order
// comes from append alone. An amount of 0 with something paid stands for a payment.
test::OpenItemFields itemFields(const std::string& text, float amount, float paid)
{
    test::OpenItemFields f;
    f.text = text;
    f.amount = amount;
    f.paidAmount = paid;
    return f;
}

class OpenItemSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(pc.host("c/ldg"));
        // The process state is global, so it is reset before and after each test to keep one
        // test's settings out of the next.
        processState() = ProcessState{};
        // This number and the byte below must match the 8 and 0x7E that expectedHeader puts in.
        data.header().nextItemNumber = 8;
        // The fields before it take 2 + 4 + 2 = 8 bytes, so this is byte 8 + 31 = 39, the last of
        // the 40.
        data.header().reserved[31] = 0x7E; // kept as read
    }
    void TearDown() override { processState() = ProcessState{}; }

    // Appends a record holding exactly `bytes`.
    void add(const std::string& bytes)
    {
        OpenItemNode* node = OpenItemList::newOpenItem();
        // Copies a whole record without looking at the string's length, so bytes must hold at
        // least 182. The node's own next and prev lie outside item and are left to append.
        std::memcpy(&node->item, bytes.data(), sizeof node->item);
        data.items().append(node);
    }
    void addMany(int count)
    {
        for (int i = 0; i < count; ++i)
            add(test::openItemBytes(itemFields("Posten " + std::to_string(i), 1.0f, 0.0f)));
    }
    // The header is scrambled whatever the flag says; the flag speaks for the records alone.
    std::string expectedHeader(int16_t flag)
    {
        std::string header = test::openItemHeaderBytes(8, flag);
        header[39] = 0x7E;
        return test::scrambled(header);
    }
    // Header and records as they lie in memory, link slots included, so two images differ if a
    // single byte was touched in between.
    std::string memoryImage()
    {
        std::string image = bytesOf(&data.header(), sizeof(OpenItemFileHeader));
        for (const OpenItemNode* n = data.items().head(); n; n = n->next)
            image += bytesOf(&n->item, sizeof(OpenItem));
        return image;
    }
    int save(bool scramble) { return saveOpenItemList(data, &sink, kPath, scramble); }
    // The suffix "~" names the previous generation, "$" a file that neither a good nor a failed
    // save may leave behind.
    std::string file(const std::string& suffix = "") { return pc.readHostFile(kHostFile + suffix); }
    bool exists(const std::string& suffix) { return std::filesystem::exists(pc.host(kHostFile + suffix)); }

    test::TempPc pc;
    OpenItemData data;
    test::RecordingSink sink;
};

TEST_F(OpenItemSaveTest, WritesHeaderAndRecordsThenFreesTheList)
{
    std::string item = test::openItemBytes(itemFields("Rechnung 4711", 115.0f, 15.0f));
    std::string payment = test::openItemBytes(itemFields("Rechnung 4711", 0.0f, 15.0f));
    for (bool scramble : {false, true}) {
        add(item);
        std::string withSlots = payment;
        // The slots are the record's last 8 bytes, 174 + 8 = 182. The expected bytes are built
        // from payment, where they are zero.
        withSlots.replace(174, 8, "\x01\x02\x03\x04\x05\x06\x07\x08"); // written as zeros
        add(withSlots);
        data.setModified(true);

        ASSERT_EQ(save(scramble), kStatusOk);
        std::string records = item + payment;
        EXPECT_EQ(file(), expectedHeader(scramble ? 1 : 0) + (scramble ? test::scrambled(records) : records));
        EXPECT_EQ(data.header().magic, OpenItemFileHeader::kMagic);
        EXPECT_EQ(data.header().recordsScrambled, scramble ? 1 : 0);
        EXPECT_EQ(data.header().nextItemNumber, 8u);
        EXPECT_TRUE(data.items().isEmpty());
        EXPECT_EQ(data.items().tail(), nullptr);
        EXPECT_FALSE(data.isModified());
        EXPECT_FALSE(exists("$"));
    }
}

TEST_F(OpenItemSaveTest, RoundTripByteForByte)
{
    for (bool scramble : {false, true}) {
        add(test::openItemBytes(itemFields("Rechnung 1", 115.0f, 15.0f)));
        add(test::openItemBytes(itemFields("Rechnung 1", 0.0f, 15.0f)));
        add(test::openItemBytes(itemFields("Rechnung 2", 57.5f, 0.0f)));
        // Saving sets these two fields itself. They are set beforehand so that the image taken
        // next already equals what the load brings back.
        data.header().magic = OpenItemFileHeader::kMagic;
        data.header().recordsScrambled = static_cast<int16_t>(scramble ? 1 : 0);
        std::string before = memoryImage();
        ASSERT_EQ(save(scramble), kStatusOk);
        std::string written = file();

        // The header, not the option, says how the records are stored.
        data.header() = OpenItemFileHeader{};
        // No sink is passed here, so the load also has to work without a progress display.
        ASSERT_EQ(loadOpenItemList(data, nullptr, kPath), kStatusOk);
        EXPECT_EQ(memoryImage(), before);
        ASSERT_EQ(save(scramble), kStatusOk);
        EXPECT_EQ(file(), written);
        // Saving the loaded list again moved the first file to the backup, so both generations
        // must be identical.
        EXPECT_EQ(file("~"), written);
    }
}

// The saves write 1, 2 and 0 records, that is files of 222, 404 and 40 bytes, so a mixed-up
// generation cannot pass for the right one.
TEST_F(OpenItemSaveTest, EachSaveKeepsThePreviousAsBackup)
{
    addMany(1);
    ASSERT_EQ(save(false), kStatusOk);
    EXPECT_FALSE(exists("~")); // nothing to back up the first time
    std::string first = file();

    addMany(2);
    ASSERT_EQ(save(false), kStatusOk);
    EXPECT_EQ(file("~"), first);
    EXPECT_EQ(file().size(), 40u + 2 * 182);
    std::string second = file();

    ASSERT_EQ(save(false), kStatusOk); // an empty list is a header alone
    EXPECT_EQ(file(), expectedHeader(0));
    EXPECT_EQ(file("~"), second);
}

TEST_F(OpenItemSaveTest, ProgressEvery128RecordsAndAPumpAfterEach)
{
    const struct {
        int records;
        // The percentage is taken from the record count: 128 of 256 gives 50%. A single record
        // never reaches a step, so no text appears.
        std::vector<std::string> texts;
    } cases[] = {{1, {}}, {128, {"100%"}}, {256, {"50%", "100%"}}};
    for (const auto& c : cases) {
        addMany(c.records);
        sink = test::RecordingSink{};
        ASSERT_EQ(save(false), kStatusOk);
        EXPECT_EQ(sink.texts, c.texts) << c.records;
        EXPECT_EQ(sink.pumps, c.records);
        EXPECT_FALSE(sink.waiting);
    }
}

// Whatever stops the save, the list, the flag and both files stay as they
// were, and the next save works.
class OpenItemFailedSaveTest : public OpenItemSaveTest {
protected:
    void SetUp() override
    {
        OpenItemSaveTest::SetUp();
        addMany(3);
        // Both saves are scrambled, which leaves the header's flag at 1. A later failing save
        // without scrambling would show in memoryImage if it had already changed the flag.
        ASSERT_EQ(save(true), kStatusOk);
        addMany(3);
        ASSERT_EQ(save(true), kStatusOk); // now with a backup as well
        previous = file();
        backup = file("~");
        addMany(1000); // 182 000 bytes of records
        data.setModified(true);
        // Taken last, when the list and header are as the failing save will find them.
        listBefore = memoryImage();
    }
    // The backup is not compared here, because one test puts a folder in its place; the others
    // check it themselves.
    void expectNothingChanged()
    {
        EXPECT_EQ(memoryImage(), listBefore);
        EXPECT_EQ(data.items().countOpenItems(), 1000);
        EXPECT_TRUE(data.isModified());
        EXPECT_EQ(file(), previous);
        EXPECT_FALSE(exists("$"));
        EXPECT_FALSE(sink.waiting);
    }

    std::string previous;
    std::string backup;
    std::string listBefore;
};

TEST_F(OpenItemFailedSaveTest, DiskFullHalfWay)
{
    {
        // The header and 549 records make 40 + 549 * 182 = 99 958 bytes, so the limit falls inside
        // the next record. The block ends the limit before the second save, which needs 182 040
        // bytes.
        test::FileSizeLimit limit(100000);
        // With the option switched off since: the header's flag stays as it is.
        EXPECT_EQ(save(false), kStatusWriteError);
    }
    expectNothingChanged();
    EXPECT_EQ(file("~"), backup);
    ASSERT_EQ(save(true), kStatusOk);
    EXPECT_EQ(file().size(), 40u + 1000 * 182);
    // The failed attempt used up no generation: the backup is the file from before it.
    EXPECT_EQ(file("~"), previous);
}

TEST_F(OpenItemFailedSaveTest, BackupInTheWay)
{
    std::filesystem::remove(pc.host(std::string(kHostFile) + "~"));
    // A folder under the backup's name keeps the old file from taking that name.
    std::filesystem::create_directories(pc.host(std::string(kHostFile) + "~"));
    EXPECT_EQ(save(false), kStatusWriteError);
    expectNothingChanged();
    // This throws if the folder is not empty, so it also notices anything the failed save put
    // inside.
    std::filesystem::remove(pc.host(std::string(kHostFile) + "~"));
    EXPECT_EQ(save(true), kStatusOk);
}

TEST_F(OpenItemFailedSaveTest, MissingFolder)
{
    EXPECT_EQ(saveOpenItemList(data, &sink, "C:\\NICHTDA\\LDG.OP", false), kStatusWriteError);
    expectNothingChanged();
    EXPECT_EQ(file("~"), backup);
}

} // namespace
} // namespace ldg
