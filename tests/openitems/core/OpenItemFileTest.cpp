// Loading open-item files built byte by byte: the header alone, short and
// foreign files, partial last records, scrambled and plain records, progress.
#include "OpenItemBytes.h"
#include "support/RecordingSink.h"
#include "support/TempPc.h"

#include "common/core/Status.h"
#include "openitems/core/OpenItemData.h"
#include "openitems/core/OpenItemFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ldg {
namespace {

// Writes open-item files as raw bytes on the temporary PC, loads them with loadOpenItemList and
// checks the status, the header, the records and their links. The fixture keeps the data across
// several loads, which lets a test load a good file first and then see what a bad one leaves
// behind. Descriptors are counted around some loads to show that the file was closed on success
// and on failure.
const char* const kPath = "C:\\LDG\\LDG.OP";
const char* const kHostFile = "c/ldg/ldg.op";

// Descriptors open in this process: a load must close what it opened.
long openDescriptors()
{
    // The directory iterator has a descriptor of its own open while it counts, so the result is
    // meaningful only in comparison with another call.
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

test::OpenItemFields itemFields(uint32_t number, const std::string& text, float amount)
{
    test::OpenItemFields f;
    f.itemNumber = number;
    // Four blanks suit a number of one digit, the key's number being five places wide: 7 gives "
    // 719930315".
    f.sortKey = "    " + std::to_string(number) + "19930315";
    f.text = text;
    f.amount = amount;
    // A positive amount makes an unpaid item, an amount of 0 a payment of 12.50.
    f.paidAmount = amount > 0 ? 0.0f : 12.5f;
    return f;
}

std::string recordsOf(const OpenItemList& list)
{
    std::string bytes;
    for (const OpenItemNode* n = list.head(); n; n = n->next)
        bytes += std::string(reinterpret_cast<const char*>(&n->item), sizeof n->item);
    return bytes;
}

class OpenItemLoadTest : public testing::Test {
protected:
    void write(const std::string& bytes) { pc.writeHostFile(kHostFile, bytes); }
    int load() { return loadOpenItemList(data, &sink, kPath); }

    test::TempPc pc;
    OpenItemData data;
    test::RecordingSink sink;
};

TEST_F(OpenItemLoadTest, HeaderAloneIsAnEmptyList)
{
    std::string header = test::openItemHeaderBytes(42, 1);
    // Byte 39 is reserved[31], the header's last byte, so the check below shows that the header
    // was read to its end.
    header[39] = 0x5C;
    write(test::scrambled(header));
    long before = openDescriptors();
    EXPECT_EQ(load(), kStatusOk);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_TRUE(data.items().isEmpty());
    EXPECT_EQ(data.items().tail(), nullptr);
    EXPECT_EQ(data.header().nextItemNumber, 42u);
    EXPECT_EQ(data.header().recordsScrambled, 1);
    EXPECT_EQ(data.header().reserved[31], 0x5C);
}

TEST_F(OpenItemLoadTest, FailuresLeaveAnEmptyListAndThePreviousHeader)
{
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    };
    // The bad headers carry 500 and the good one 9, so the number left in data tells which header
    // was taken over.
    std::string plainHeader = test::openItemHeaderBytes(500, 0);
    std::string wrongMagic = test::openItemHeaderBytes(500, 0, 0x0F0E);
    std::string record = test::openItemBytes(itemFields(7, "x", 1.0f));
    // One byte short of a header is a read error; a whole header with the wrong magic is an
    // invalid file. A plain header fails too, because the load unscrambles it and so spoils its
    // magic.
    const Case cases[] = {
        {"empty file", "", kStatusReadError},
        {"39 bytes", test::scrambled(plainHeader).substr(0, 39), kStatusReadError},
        {"wrong magic", test::scrambled(wrongMagic), kStatusInvalidFile},
        {"header not scrambled", plainHeader, kStatusInvalidFile},
        {"wrong magic before records", test::scrambled(wrongMagic) + record, kStatusInvalidFile},
    };
    for (const Case& c : cases) {
        // Each case starts from two loaded records, so an empty list afterwards proves that the
        // failed load cleared them.
        write(test::scrambled(test::openItemHeaderBytes(9, 0)) + record + record);
        ASSERT_EQ(load(), kStatusOk);
        ASSERT_EQ(data.items().countOpenItems(), 2);
        write(c.bytes);
        long before = openDescriptors();
        EXPECT_EQ(load(), c.status) << c.what;
        EXPECT_EQ(openDescriptors(), before) << c.what;
        EXPECT_TRUE(data.items().isEmpty()) << c.what;
        EXPECT_EQ(data.items().tail(), nullptr) << c.what;
        EXPECT_EQ(data.items().countOpenItems(), 0) << c.what;
        // No foreign or half-read number becomes the next item's.
        EXPECT_EQ(data.header().nextItemNumber, 9u) << c.what;
    }
    std::filesystem::remove(pc.host(kHostFile));
    EXPECT_EQ(load(), kStatusFileNotFound);
    EXPECT_TRUE(data.items().isEmpty());
}

// The flag and the real storage are separate, since a flag other than 1, such as 2, also means
// plain records.
struct RecordsCase {
    const char* what;
    int16_t flag;      // recordsScrambled in the header
    bool scrambled;    // how the records are stored
    std::size_t extra; // bytes after the last whole record
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const RecordsCase& c, std::ostream* out) { *out << c.what; }

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second testing::Test base.
class OpenItemRecordsTest : public OpenItemLoadTest, public testing::WithParamInterface<RecordsCase> {};

TEST_P(OpenItemRecordsTest, WholeRecordsInFileOrder)
{
    const RecordsCase& c = GetParam();
    // File order is kept even against the keys.
    std::string records = test::openItemBytes(itemFields(9, "neun", 90.0f)) +
                          test::openItemBytes(itemFields(7, "Teilzahlung", 0.0f)) +
                          test::openItemBytes(itemFields(7, "sieben", 70.0f));
    std::string stored = records;
    // Changed before scrambling and in the first record alone. The comparison uses records, where
    // the slots are zero, so the load has to clear them.
    stored.replace(174, 8, "\x11\x22\x33\x44\x55\x66\x77\x88"); // someone's links
    if (c.scrambled)
        stored = test::scrambled(stored);
    write(test::scrambled(test::openItemHeaderBytes(3, c.flag)) + stored + std::string(c.extra, 'r'));

    ASSERT_EQ(load(), kStatusOk) << c.what;
    EXPECT_EQ(data.items().countOpenItems(), 3) << c.what;
    EXPECT_EQ(recordsOf(data.items()), records) << c.what;
    EXPECT_EQ(data.items().tail()->item.itemNumber, 7u);
    // Of three records the tail is at position 2, so its backward link must lead to position 1.
    EXPECT_EQ(data.items().tail()->prev, data.items().openItemAt(1));
}

// An incomplete record at the end is dropped without an error. The extras of 1 and 181 bytes are
// the smallest and the largest that do not make up a fourth record of 182.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenItemRecordsTest,
    testing::Values(RecordsCase{"plain", 0, false, 0}, RecordsCase{"scrambled", 1, true, 0},
                    RecordsCase{"any other flag is plain", 2, false, 0},
                    RecordsCase{"one byte more", 0, false, 1},
                    RecordsCase{"181 bytes more", 1, true, 181}));

TEST_F(OpenItemLoadTest, ProgressEvery128RecordsAndAPumpAfterEach)
{
    const struct {
        int records;
        // Steps come at multiples of 128 and fractions are dropped: of 300 records, 128 give 42.67
        // and so 42%, 256 give 85.33 and so 85%. No 100% follows, as 300 is not a multiple of 128.
        std::vector<std::string> texts;
    } cases[] = {{1, {}}, {127, {}}, {128, {"100%"}}, {300, {"42%", "85%"}}};
    for (const auto& c : cases) {
        std::string bytes = test::scrambled(test::openItemHeaderBytes(0, 0));
        for (int i = 0; i < c.records; ++i)
            bytes += test::openItemBytes(itemFields(1, "r", 1.0f));
        write(bytes);
        // A fresh sink, so that the texts and pumps of the case before are not counted again.
        sink = test::RecordingSink{};
        ASSERT_EQ(load(), kStatusOk);
        EXPECT_EQ(data.items().countOpenItems(), c.records);
        EXPECT_EQ(sink.texts, c.texts) << c.records;
        EXPECT_EQ(sink.pumps, c.records);
        EXPECT_FALSE(sink.waiting);
    }
}

} // namespace
} // namespace ldg
