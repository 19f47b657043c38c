// Creating dBase tables, appending records and closing them: the bytes on
// the disk, the header updates, and the failures on the way.
#include "DbfBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempPc.h"

#include "common/core/Clock.h"
#include "exchange/core/DbfStatus.h"
#include "exchange/core/DbfTable.h"
#include "platform/dos/DiskFaults.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ldg {
namespace {

using namespace std::string_literals;
using test::le32;
using test::zeros;

// Writes dBase tables through dbfCreate, dbfAppendRecord and dbfClose and compares the file on
// disk, byte for byte or by its length and header fields, with the expected layout. A table is
// first described by path, version and fields, then created, then filled. An append writes the
// record and afterwards the new count and date in the header, so the failure tests look at what
// remains when one of these steps does not succeed. The test clock and the disk faults outlast a
// single table and are set back after use.
const char* const kPath = "C:\\LDG\\LDG.DBF";
const char* const kHost = "c/ldg/ldg.dbf";

// The table of the export.
void describeExport(DbfTable& table)
{
    // One record is 1 + 8 + 5 + 40 + 11 + 11 + 5 + 48 = 129 bytes; the extra first byte is the
    // deletion mark that stands before the fields.
    table.setPath(kPath);
    table.setVersion(DbfHeader::kPlain);
    table.addField(DbfField::make("DATUM", 'D', 8, 0));
    table.addField(DbfField::make("BELEG", 'N', 5, 0));
    table.addField(DbfField::make("TEXT", 'C', 40, 0));
    table.addField(DbfField::make("EINNAHME", 'N', 11, 2));
    table.addField(DbfField::make("AUSGABE", 'N', 11, 2));
    table.addField(DbfField::make("UST", 'N', 5, 2));
    table.addField(DbfField::make("KONTO", 'C', 48, 0));
}

class DbfCreateTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(pc.host("c/ldg"));
        setClockForTesting([] { return LocalTime{1993, 3, 15, 10, 0}; });
    }
    void TearDown() override { setClockForTesting({}); }

    void putExportRecord(const DbfTable& table, std::string& record)
    {
        // Blanks fill the whole record first: byte 0 stays blank, the mark of a record that is not
        // deleted.
        record.assign(static_cast<std::size_t>(table.recordLength()), ' ');
        // Amounts are given with a decimal comma; dbfPutField stores 0,00 as 0.00, right-aligned
        // in its 11 places.
        const char* values[] = {"15031993", "    1", "Miete", "0,00", "450,50", "15,00", "Raumkosten"};
        for (int i = 0; i < 7; ++i)
            ASSERT_EQ(dbfPutField(table, record.data(), values[i], i), kDbfOk) << i;
    }

    test::TempPc pc;
};

TEST_F(DbfCreateTest, ExportTableReadsBackByteForByte)
{
    DbfTable table;
    describeExport(table);
    ASSERT_EQ(dbfCreate(table, false), kDbfOk);
    EXPECT_TRUE(table.isOpen());
    EXPECT_EQ(table.recordLength(), 129);
    // 32 bytes of header, 7 descriptors of 32 and two end bytes make 258; the end-of-file byte
    // makes it 259 on disk.
    EXPECT_EQ(table.headerLength(), 258);
    EXPECT_EQ(pc.readHostFile(kHost).size(), 259u);

    std::string record;
    putExportRecord(table, record);
    ASSERT_EQ(dbfAppendRecord(table, record.data()), kDbfOk);
    ASSERT_EQ(dbfClose(&table), kDbfOk);
    EXPECT_FALSE(table.isOpen());
    EXPECT_EQ(table.fieldCount(), 0);

    // The s suffix keeps the zero bytes, at which a plain literal would end. The header length 258
    // is stored as 02 01, low byte first, and zeros(14) covers the 13 bytes after the decimals and
    // the flag byte.
    const std::string golden =
        "\x03\x5D\x03\x0F"s "\x01\0\0\0"s "\x02\x01"s "\x81\0"s + zeros(20)
        + "DATUM\0\0\0\0\0\0"s "D"s + zeros(4) + "\x08\x00"s + zeros(14)
        + "BELEG\0\0\0\0\0\0"s "N"s + zeros(4) + "\x05\x00"s + zeros(14)
        + "TEXT\0\0\0\0\0\0\0"s "C"s + zeros(4) + "\x28\x00"s + zeros(14)
        + "EINNAHME\0\0\0"s "N"s + zeros(4) + "\x0B\x02"s + zeros(14)
        + "AUSGABE\0\0\0\0"s "N"s + zeros(4) + "\x0B\x02"s + zeros(14)
        + "UST\0\0\0\0\0\0\0\0"s "N"s + zeros(4) + "\x05\x02"s + zeros(14)
        + "KONTO\0\0\0\0\0\0"s "C"s + zeros(4) + "\x30\x00"s + zeros(14)
        + "\x0D\x00"s
        + " " + "19930315" + "    1" + "Miete" + std::string(35, ' ') + "       0.00" + "     450.50" + "15.00"
        + "Raumkosten" + std::string(38, ' ') + "\x1A";
    const std::string bytes = pc.readHostFile(kHost);
    EXPECT_EQ(bytes.size(), 388u);
    EXPECT_EQ(bytes, golden);

    int status = 0;
    auto opened = dbfOpen(kPath, status);
    ASSERT_TRUE(opened);
    // Filled with # so that a byte the read leaves untouched shows up in the comparison.
    std::string back(129, '#');
    EXPECT_EQ(dbfReadRecord(*opened, 0, back.data()), kDbfOk);
    EXPECT_EQ(back, record);
    EXPECT_EQ(dbfFieldIndex(*opened, "konto"), 6);
    EXPECT_EQ(dbfFieldOffset(*opened, 6), 81);
    dbfClose(opened);
}

TEST_F(DbfCreateTest, EveryAppendUpdatesCountAndDate)
{
    DbfTable table;
    describeExport(table);
    ASSERT_EQ(dbfCreate(table, false), kDbfOk);
    // Moved on after the create, so this date can reach the header only through the append.
    setClockForTesting([] { return LocalTime{2001, 12, 31, 23, 59}; });
    std::string record;
    putExportRecord(table, record);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_EQ(dbfAppendRecord(table, record.data()), kDbfOk);
        const std::string bytes = pc.readHostFile(kHost);
        // There is one end-of-file byte at each step, as the next record overwrites it. For k = 2
        // the size is 258 + 258 + 1 = 517.
        ASSERT_EQ(bytes.size(), 258u + 129u * static_cast<unsigned>(k) + 1u);
        EXPECT_EQ(bytes.back(), '\x1A');
        // The year is kept as years since 1900: 2001 gives 101, which is 0x65.
        EXPECT_EQ(bytes.substr(1, 7), "\x65\x0C\x1F"s + le32(static_cast<uint32_t>(k)));
    }
    EXPECT_EQ(dbfClose(&table), kDbfOk);
}

TEST_F(DbfCreateTest, MemoVersionsEndTheHeaderWithOneByte)
{
    DbfTable table;
    table.setPath(kPath);
    table.setVersion(DbfHeader::kDbase4WithMemo);
    table.addField(DbfField::make("NOTIZ", 'M', 10, 0));
    ASSERT_EQ(dbfCreate(table, true), kDbfOk);
    EXPECT_FALSE(table.isOpen());
    // 32 + 32 + 1, against two end bytes for the plain version. dbfCreate was told to close the
    // table, yet the header length can still be read.
    EXPECT_EQ(table.headerLength(), 65);
    const std::string bytes = pc.readHostFile(kHost);
    ASSERT_EQ(bytes.size(), 66u);
    EXPECT_EQ(bytes.substr(64), "\x0D\x1A");
    EXPECT_EQ(bytes.substr(8, 4), "\x41\x00\x0B\x00"s);
    EXPECT_EQ(dbfClose(&table), kDbfOk);
}

TEST_F(DbfCreateTest, DescriptionsOpenWouldRefuseAreNotWritten)
{
    DbfField tooLong = DbfField::make("EINSEHRLANGERNAME", 'C', 10, 0);
    EXPECT_EQ(tooLong.nameText(), "EINSEHRLAN");
    EXPECT_EQ(tooLong.name[10], '\0');

    DbfTable full;
    for (int i = 0; i < DbfTable::kMaxFields; ++i)
        EXPECT_TRUE(full.addField(DbfField::make("F", 'C', 1, 0)));
    EXPECT_FALSE(full.addField(DbfField::make("F", 'C', 1, 0)));
    EXPECT_EQ(full.fieldCount(), DbfTable::kMaxFields);

    struct Case {
        unsigned char version;
        DbfField field;
    };
    // One thing is wrong in each entry: the version, the type letter, the width of 129, the 16
    // decimals.
    const Case cases[] = {
        {0x30, DbfField::make("A", 'C', 10, 0)},
        {0x03, DbfField::make("A", 'X', 10, 0)},
        {0x03, DbfField::make("A", 'C', 129, 0)},
        {0x03, DbfField::make("A", 'N', 10, 16)},
    };
    for (const Case& c : cases) {
        DbfTable table;
        table.setPath(kPath);
        table.setVersion(c.version);
        table.addField(c.field);
        EXPECT_EQ(dbfCreate(table, true), kDbfRefused);
        EXPECT_FALSE(std::filesystem::exists(pc.host(kHost)));
    }
    DbfTable wide;
    wide.setPath(kPath);
    wide.setVersion(0x03);
    // No single field here has any of the faults above; it is the table as a whole that is
    // refused.
    for (int i = 0; i < DbfTable::kMaxFields; ++i)
        wide.addField(DbfField::make("W", 'C', 128, 0));
    EXPECT_EQ(dbfCreate(wide, true), kDbfRefused);
    EXPECT_FALSE(std::filesystem::exists(pc.host(kHost)));
}

TEST_F(DbfCreateTest, FailedWritesAreReported)
{
    {
        DbfTable table;
        table.setPath("C:\\FEHLT\\LDG.DBF");
        table.setVersion(0x03);
        table.addField(DbfField::make("A", 'C', 1, 0));
        EXPECT_EQ(dbfCreate(table, false), kDbfCloseFailed);
    }
    {
        // 100 bytes cannot hold the 258-byte header. The limit ends with its block, so the next
        // create can write again.
        test::FileSizeLimit limit(100);
        DbfTable table;
        describeExport(table);
        EXPECT_EQ(dbfCreate(table, false), kDbfWriteFailed);
        EXPECT_FALSE(table.isOpen());
    }
    DbfTable table;
    describeExport(table);
    ASSERT_EQ(dbfCreate(table, false), kDbfOk);
    std::string record;
    putExportRecord(table, record);
    {
        // Room for half a record only.
        test::FileSizeLimit limit(300);
        EXPECT_EQ(dbfAppendRecord(table, record.data()), kDbfWriteFailed);
    }
    // The count rises only once the record is written. Any part of it that did reach the file lies
    // beyond what the header counts, and the close has nothing left to update.
    EXPECT_EQ(table.recordCount(), 0u);
    EXPECT_EQ(dbfClose(&table), kDbfOk);
    EXPECT_EQ(pc.readHostFile(kHost).substr(4, 4), le32(0));
}

TEST_F(DbfCreateTest, AppendedRecordWhoseHeaderCannotFollowFailsTheClose)
{
    DbfTable table;
    describeExport(table);
    ASSERT_EQ(dbfCreate(table, false), kDbfOk);
    std::string record;
    putExportRecord(table, record);
    // The file vanishes: the record reaches it, the reopen fails.
    std::filesystem::remove(pc.host(kHost));
    EXPECT_EQ(dbfAppendRecord(table, record.data()), kDbfCannotOpen);
    // The record is counted in memory but not in the file; the close tries to bring the header up
    // to date and fails too.
    EXPECT_TRUE(table.isHeaderDirty());
    EXPECT_EQ(dbfClose(&table), kDbfWriteFailed);
    // The cast picks the pointer overload, as dbfClose also takes what dbfOpen returns.
    EXPECT_EQ(dbfClose(static_cast<DbfTable*>(nullptr)), kDbfRefused);
}

TEST_F(DbfCreateTest, FailedClosesAreReported)
{
    struct Case {
        const char* what;
        int closesBeforeFailure; // counted from the open
        int append;
        int close;
    };
    // Open closes its first look at the file; append closes the table once.
    const Case cases[] = {
        {"table file at close", 1, kDbfOk, kDbfCloseFailed},
        {"memo file at close", 2, kDbfOk, kDbfMemoCloseFailed},
        // The record is counted, but its header can no longer follow.
        {"table file after an appended record", 0, kDbfAppendCloseFailed, kDbfWriteFailed},
    };
    for (const Case& c : cases) {
        DbfTable made;
        made.setPath(kPath);
        made.setVersion(0x83);
        made.addField(DbfField::make("NOTIZ", 'M', 10, 0));
        ASSERT_EQ(dbfCreate(made, true), kDbfOk);
        pc.writeHostFile("c/ldg/ldg.dbt", std::string(512, '\0'));
        int status = 0;
        auto table = dbfOpen(kPath, status);
        ASSERT_TRUE(table) << c.what;
        ASSERT_TRUE(table->isMemoOpen()) << c.what;
        std::string record(static_cast<std::size_t>(table->recordLength()), ' ');
        // With 1 the append's own close succeeds and the table's final close fails; with 2 that
        // one succeeds too and the memo file's fails; with 0 the append's close fails at once.
        dos::diskFaults().closesBeforeFailure = c.closesBeforeFailure;
        EXPECT_EQ(dbfAppendRecord(*table, record.data()), c.append) << c.what;
        if (c.append != kDbfOk)
            dos::diskFaults().closesBeforeFailure = -1;
        EXPECT_EQ(dbfClose(table), c.close) << c.what;
        dos::diskFaults().closesBeforeFailure = -1;
    }
    dos::diskFaults().closesBeforeFailure = 0;
    int status = 0;
    EXPECT_FALSE(dbfOpen(kPath, status));
    EXPECT_EQ(status, kDbfCloseFailed);
    dos::diskFaults().closesBeforeFailure = -1;
}

TEST_F(DbfCreateTest, FullTableTakesNoMoreRecords)
{
    // The largest signed 32-bit count and the largest unsigned one, where adding 1 would wrap to
    // 0.
    for (uint32_t count : {0x7FFFFFFFu, 0xFFFFFFFFu}) {
        std::string bytes = test::dbfFile({{"A", 'C', 1}}, {});
        bytes.replace(4, 4, le32(count));
        pc.writeHostFile(kHost, bytes);
        int status = 0;
        auto table = dbfOpen(kPath, status);
        ASSERT_TRUE(table);
        EXPECT_EQ(dbfAppendRecord(*table, " x"), kDbfTableFull) << count;
        EXPECT_EQ(table->recordCount(), count);
        EXPECT_EQ(dbfClose(table), kDbfOk);
        EXPECT_EQ(pc.readHostFile(kHost), bytes);
    }
}

} // namespace
} // namespace ldg
