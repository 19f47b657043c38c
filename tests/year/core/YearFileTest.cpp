// Loading year files built byte by byte, and the year file names.
#include "support/RecordingSink.h"
#include "support/TempPc.h"
#include "support/YearBytes.h"

#include "common/core/Status.h"
#include "platform/dos/ProfileFile.h"
#include "state/core/DataPath.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ldg {
namespace {

// Checks how year files are read, refused, saved and recovered, and how they are named. The load
// tests build a file as bytes, a scrambled header followed by 170-byte records, put it on a
// temporary drive and load it through its DOS path. The returned status, the vouchers in the year
// and the calls noted by the sink are then compared. Tests that load several times reuse one year
// object, so anything left from an earlier load would show. Two of the name tests set the data
// directory in a profile first, because the path is built from it.
const char* const kPath = "C:\\LDG\\LDG.93";
// The file behind kPath as the host sees it. The two differ in letter case, so these tests also
// rely on DOS names being matched without regard to case.
const char* const kHostFile = "c/ldg/ldg.93";

// GoogleTest builds a new fixture for each test, so drive, year and sink start fresh there, but
// they carry over between several loads within one test.
class YearLoadTest : public testing::Test {
protected:
    void write(const std::string& bytes) { pc.writeHostFile(kHostFile, bytes); }
    int load() { return loadYearFile(year, &sink, kPath); }

    test::TempPc pc;
    YearData year;
    test::RecordingSink sink;
};

// All records made here share one sort key, so tests that care about keys must set their own.
test::VoucherFields fieldsOf(const std::string& text, float income, float expense)
{
    test::VoucherFields f;
    f.sortKey = "19930315   12";
    f.text = text;
    f.income = income;
    f.expense = expense;
    return f;
}

// The smallest valid file: no record has to follow the header. 250 is exact as a float, so the
// balance can be compared with EXPECT_EQ.
TEST_F(YearLoadTest, HeaderAloneIsAnOpenYearWithoutVouchers)
{
    write(test::scrambled(test::headerBytes(1993, 0, 250.0f)));
    EXPECT_EQ(load(), kStatusOk);
    EXPECT_EQ(year.header().year, 1993);
    EXPECT_EQ(year.header().openingBalance, 250.0f);
    EXPECT_TRUE(year.vouchers().isEmpty());
}

// A failed load must not keep the old year: it has to end closed and with an empty list, whether
// the header is too short or its contents are refused.
TEST_F(YearLoadTest, FailuresLeaveNoYear)
{
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    };
    std::string wrongMagic = test::headerBytes(1993, 0, 0.0f, 0x0F0E);
    std::string plainHeader = test::headerBytes(1993, 0);
    // Too few bytes give a read error, while a complete header with wrong contents gives an
    // invalid file. The short header stops at 1037 bytes, one less than is needed.
    const Case cases[] = {
        {"empty file", "", kStatusReadError},
        {"short header", test::scrambled(plainHeader).substr(0, 1037), kStatusReadError},
        {"wrong magic", test::scrambled(wrongMagic), kStatusInvalidFile},
        {"header not scrambled", plainHeader, kStatusInvalidFile},
        {"wrong magic before records",
         test::scrambled(wrongMagic) + test::voucherBytes(fieldsOf("a", 1, 0)), kStatusInvalidFile},
        // A year not above 0 would be an open year that counts as none.
        {"year 0", test::scrambled(test::headerBytes(0, 0)), kStatusInvalidFile},
        {"negative year", test::scrambled(test::headerBytes(-1993, 0)) + test::voucherBytes(fieldsOf("a", 1, 0)),
         kStatusInvalidFile},
    };
    for (const Case& c : cases) {
        // A year loaded before must be gone afterwards.
        write(test::scrambled(test::headerBytes(1994, 0)) + test::voucherBytes(fieldsOf("x", 1, 0)));
        // Without this successful load the checks below would pass on a year that had never held
        // anything.
        ASSERT_EQ(load(), kStatusOk);
        write(c.bytes);
        EXPECT_EQ(load(), c.status) << c.what;
        EXPECT_TRUE(year.vouchers().isEmpty()) << c.what;
        EXPECT_EQ(year.vouchers().tail(), nullptr) << c.what;
        EXPECT_FALSE(year.isOpen()) << c.what;
    }
    // A missing file has a status of its own, distinct from the read error that an empty file
    // gives.
    std::filesystem::remove(pc.host(kHostFile));
    EXPECT_EQ(load(), kStatusFileNotFound);
}

TEST_F(YearLoadTest, PlainAndScrambledRecordsWhateverTheSetting)
{
    const std::string first = test::voucherBytes(fieldsOf("Einlage", 500.0f, 0.0f));
    const std::string second = test::voucherBytes(fieldsOf("Porto", 0.0f, 2.5f));
    struct Case {
        int16_t flag;
        std::string records;
    };
    // Only 1 means scrambled; any other value means plain records.
    const Case cases[] = {{0, first + second},
                          {1, test::scrambled(first) + test::scrambled(second)},
                          {2, first + second}};
    for (const Case& c : cases) {
        // The header is scrambled in each case; the flag inside it speaks for the records alone,
        // and each record is scrambled on its own.
        write(test::scrambled(test::headerBytes(1993, c.flag)) + c.records);
        ASSERT_EQ(load(), kStatusOk) << c.flag;
        ASSERT_EQ(year.vouchers().voucherCount(), 2);
        const Voucher& a = year.vouchers().head()->voucher;
        const Voucher& b = year.vouchers().tail()->voucher;
        // A loaded voucher has the same 170-byte layout as a plain record, so the raw memory can
        // be compared. Changing the struct's layout would break this.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&a), 170), first);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b), 170), second);
        EXPECT_EQ(year.header().recordsScrambled, c.flag);
    }
}

TEST_F(YearLoadTest, PartialLastRecordIsIgnored)
{
    std::string records;
    for (int i = 0; i < 3; ++i)
        records += test::voucherBytes(fieldsOf(std::to_string(i), 1.0f, 0.0f));
    // 169 bytes are one short of a record. The three whole ones before them still load with an ok
    // status, and the last text is \"2\".
    write(test::scrambled(test::headerBytes(1993, 0)) + records + std::string(169, 'x'));
    EXPECT_EQ(load(), kStatusOk);
    EXPECT_EQ(year.vouchers().voucherCount(), 3);
    EXPECT_EQ(year.vouchers().tail()->voucher.bookingText[0], '2');
}

TEST_F(YearLoadTest, FileOrderStoredKeysAndNoLinkSlots)
{
    // Descending keys in a file: loading never re-sorts nor rebuilds keys.
    test::VoucherFields later = fieldsOf("spaeter", 1.0f, 0.0f);
    later.sortKey = "ZZZ";
    test::VoucherFields earlier = fieldsOf("frueher", 1.0f, 0.0f);
    earlier.sortKey = "AAA";
    std::string a = test::voucherBytes(later);
    // Bytes 162 to 169 are the end of the record. They hold links that mean nothing after a load,
    // so they are filled here with values that must not survive.
    a.replace(162, 8, "\x11\x22\x33\x44\x55\x66\x77\x88"); // links of whoever wrote it
    write(test::scrambled(test::headerBytes(1993, 0)) + a + test::voucherBytes(earlier));
    ASSERT_EQ(load(), kStatusOk);
    const Voucher& head = year.vouchers().head()->voucher;
    EXPECT_STREQ(head.sortKey, "ZZZ");
    // The length is given explicitly because a string built from the pointer alone would end at
    // the first zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.nextSlot), 8), std::string(8, '\0'));
    EXPECT_STREQ(year.vouchers().tail()->voucher.sortKey, "AAA");
}

// The percentage is taken from the record index over the last index, 129, and cut to a whole
// number: 49.6 gives 49. Index 0 reports nothing. The sink must not be left waiting at the end.
TEST_F(YearLoadTest, ProgressEverySixtyFourRecordsAndAPumpForEach)
{
    std::string records;
    for (int i = 0; i < 130; ++i)
        records += test::voucherBytes(fieldsOf("x", 1.0f, 0.0f));
    write(test::scrambled(test::headerBytes(1993, 0)) + records);
    EXPECT_EQ(load(), kStatusOk);
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"49%", "99%"})); // 64*100/129, 128*100/129
    EXPECT_EQ(sink.pumps, 130);
    EXPECT_FALSE(sink.waiting);
}

// The file has 32769 records, two more than the 32767 a year holds. Loading stops at the limit,
// keeps what it has and marks the year as partial.
TEST_F(YearLoadTest, MoreVouchersThanAYearHoldsLoadsTheFirstOnesAndIsNeverSaved)
{
    std::string record = test::voucherBytes(fieldsOf("x", 1.0f, 0.0f));
    std::string bytes = test::scrambled(test::headerBytes(1993, 0));
    // Reserving the full size, over 5.5 million bytes, avoids copying the string again and again
    // while it grows.
    bytes.reserve(bytes.size() + 32769 * 170);
    for (int i = 0; i < 32768; ++i)
        bytes += record;
    bytes += test::voucherBytes(fieldsOf("last", 1.0f, 0.0f));
    write(bytes);
    EXPECT_EQ(load(), kStatusYearFull);
    EXPECT_EQ(year.vouchers().voucherCount(), 32767);
    EXPECT_TRUE(year.vouchers().isFull());
    EXPECT_EQ(year.header().year, 1993);
    EXPECT_TRUE(year.isPartial());

    // Saving would lose the vouchers past the first ones for good: refused,
    // twice over, and the file stays as it is, without a backup.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(saveYearFile(year, &sink, kPath, false), kStatusPartialYear);
    EXPECT_EQ(pc.readHostFile(kHostFile), bytes);
    EXPECT_FALSE(std::filesystem::exists(pc.host(std::string(kHostFile) + "~")));

    // A year loaded whole afterwards saves again.
    write(test::scrambled(test::headerBytes(1993, 0)) + record);
    // The partial mark belongs to the load, not to the object: a whole load into the same year
    // clears it.
    EXPECT_EQ(load(), kStatusOk);
    EXPECT_FALSE(year.isPartial());
    EXPECT_EQ(saveYearFile(year, &sink, kPath, false), kStatusOk);
}

TEST(YearFileNameTest, Suffixes)
{
    struct Case {
        int year;
        const char* name;
    };
    // Years before 2000 count from 1900 and are padded with a blank to two places, so 1905 gives
    // \" 5\". From 2000 on they count from 2000 without padding, so 2000 gives \"0\" and 2100
    // gives \"100\".
    const Case cases[] = {{1993, "ldg.93"}, {2000, "ldg.0"}, {2012, "ldg.12"},
                          {2100, "ldg.100"}, {1905, "ldg. 5"}};
    for (const Case& c : cases)
        EXPECT_EQ(yearFileBaseName(c.year), c.name) << c.year;
}

TEST(YearFileNameTest, DataDirectoryFromTheProfileAndExistence)
{
    test::TempPc pc;
    // A profile name without a directory belongs to the Windows directory, which therefore has to
    // exist before the entry is written.
    std::filesystem::create_directories(pc.host("c/windows"));
    YearData year;
    ASSERT_TRUE(dos::writePrivateProfileString("Ledgora", "PATH", "C:\\LDG", "ldg.ini"));
    // The result says whether the file exists. The path is set in the year either way, as the next
    // line shows.
    EXPECT_FALSE(yearFileName(year, 1993));
    EXPECT_EQ(year.path(), "C:\\LDG\\ldg.93");
    pc.writeHostFile("c/ldg/LDG.93", "x"); // letter case does not matter
    EXPECT_TRUE(yearFileName(year, 1993));
    EXPECT_FALSE(yearFileName(year, 2000));
    EXPECT_EQ(year.path(), "C:\\LDG\\ldg.0");
    pc.writeHostFile("c/ldg/ldg.0", "x");
    EXPECT_TRUE(yearFileName(year, 2000));
}

TEST(YearFileNameTest, ADataDirectoryOfSeventyNineCharactersIsFound)
{
    test::TempPc pc;
    std::filesystem::create_directories(pc.host("c/windows"));
    // 3 characters for the drive and backslash, 8, 1 for the separator and 67 make 79. The profile
    // gets three more, 82 in all, which must be cut off again.
    const std::string dir = "C:\\" + std::string(8, 'A') + "\\" + std::string(67, 'B');
    ASSERT_EQ(dir.size(), 79u);
    ASSERT_TRUE(dos::writePrivateProfileString("Ledgora", "PATH", (dir + "XYZ").c_str(), "ldg.ini"));
    pc.writeHostFile("c/aaaaaaaa/" + std::string(67, 'b') + "/ldg.93", "x");
    YearData year;
    EXPECT_TRUE(yearFileName(year, 1993)); // the path is cut after 79 characters
    EXPECT_EQ(year.path(), dir + "\\ldg.93");
    EXPECT_EQ(dataFilePath("ldg.in"), dir + "\\ldg.in");
}

} // namespace
} // namespace ldg

namespace ldg {
namespace {

// The copy ending in \"$\" is preferred to the one ending in \"~\", but only if it is whole.
// Recovery uses up the first and keeps the second.
TEST_F(YearLoadTest, AMissingFileIsRecoveredFromAWholeCopyAndALeftoverIsRemoved)
{
    const std::string whole = test::scrambled(test::headerBytes(1993, 0)) + test::voucherBytes(fieldsOf("Kasse", 5.0f, 0.0f));
    const std::string older = test::scrambled(test::headerBytes(1993, 0));
    struct Case {
        const char* what;
        const std::string* temporary; // nullptr: none
        const std::string* backup;
        const char* chosen;    // suffix, "" for none
    };
    // Seven bytes less leave the only record incomplete. A plain load would skip such a record,
    // but a copy offered for recovery has to be complete.
    const std::string torn = whole.substr(0, whole.size() - 7);
    const std::string foreign = std::string(1038, 'x');
    const Case cases[] = {
        {"whole temporary first", &whole, &older, "$"},
        {"torn temporary, whole backup", &torn, &older, "~"},
        {"foreign temporary, no backup", &foreign, nullptr, ""},
        {"backup only", nullptr, &whole, "~"},
        {"nothing", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A drive of its own for each case, so that no copy from the case before can be found.
        test::TempPc fresh;
        if (c.temporary)
            fresh.writeHostFile(std::string(kHostFile) + "$", *c.temporary);
        if (c.backup)
            fresh.writeHostFile(std::string(kHostFile) + "~", *c.backup);
        const std::string copy = recoverableYearCopy(kPath);
        EXPECT_EQ(copy, c.chosen[0] ? std::string(kPath) + c.chosen : std::string()) << c.what;
        if (copy.empty())
            continue;
        ASSERT_TRUE(recoverYearFile(copy, kPath)) << c.what;
        // A copy is offered only while the year file is missing, even though the \"~\" copy may
        // still lie beside it.
        EXPECT_TRUE(recoverableYearCopy(kPath).empty()) << c.what; // the file is there again
        EXPECT_EQ(loadYearFile(year, &sink, kPath), kStatusOk) << c.what;
        EXPECT_FALSE(std::filesystem::exists(fresh.host(std::string(kHostFile) + "$"))) << c.what;
        // A chosen \"$\" is gone by now, so the file is compared with the bytes it was made from.
        // A chosen \"~\" still exists and can be read for the comparison.
        EXPECT_EQ(fresh.readHostFile(kHostFile), c.chosen[0] == '$' ? whole : fresh.readHostFile(std::string(kHostFile) + "~")) << c.what;
    }
}

} // namespace
} // namespace ldg
