// The open-item record and file header against hand-built bytes, and the
// sort keys.
#include "OpenItemBytes.h"

#include "openitems/core/OpenItem.h"
#include "openitems/core/OpenItemFileHeader.h"
#include "openitems/core/OpenItemSortKey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace ldg {
namespace {

// The size is passed on, so zero bytes are part of the string and of the comparison. Records are
// created with {} to give the bytes that are not set a known value.
std::string bytesOf(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// Copies without a closing zero and without a check of the length: the text must fit the field,
// and what lies behind it keeps its old content.
void setText(char* field, const std::string& text) { std::memcpy(field, text.data(), text.size()); }

TEST(OpenItemRecordTest, FieldsLandOnTheirBytes)
{
    test::OpenItemFields f;
    // Four different bytes, so a wrong byte order or a shifted field shows up in the comparison.
    // Fields not set on f keep its defaults, which the literals given to item below have to match.
    f.itemNumber = 0x01020304;
    f.paidAmount = 40.25f;

    OpenItem item{};
    setText(item.sortKey, f.sortKey);
    item.itemNumber = 0x01020304;
    setText(item.bookingDate, f.date);
    setText(item.bookingText, f.text);
    item.amount = 115.0f;
    item.paidAmount = 40.25f;
    item.vatRate = 15.0f;
    setText(item.account, f.account);
    item.month = 3;
    EXPECT_EQ(bytesOf(&item, sizeof item), test::openItemBytes(f));
    EXPECT_EQ(item.itemNumber, 0x01020304u);
    EXPECT_FALSE(item.isPartialPayment());
    // The paid amount stays 40.25; the amount of zero alone turns the record into a partial
    // payment.
    item.amount = 0.0f;
    EXPECT_TRUE(item.isPartialPayment());
}

TEST(OpenItemRecordTest, HeaderFieldsLandOnTheirBytes)
{
    OpenItemFileHeader header{};
    header.magic = OpenItemFileHeader::kMagic;
    // 70000 is more than 16 bits can hold, so a number cut to its low half would be noticed.
    header.nextItemNumber = 70000;
    header.recordsScrambled = 1;
    EXPECT_EQ(bytesOf(&header, sizeof header), test::openItemHeaderBytes(70000, 1));
}

struct KeyCase {
    uint32_t itemNumber;
    const char* date;
    const char* key;
};

// GoogleTest finds this through the namespace of KeyCase and uses it to name the failing case
// instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.itemNumber << " " << c.date; }

class OpenItemSortKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(OpenItemSortKeyTest, NumberThenYearMonthDay)
{
    const KeyCase& c = GetParam();
    OpenItem item{};
    std::memset(item.sortKey, 'x', sizeof item.sortKey); // cleared first
    item.itemNumber = c.itemNumber;
    setText(item.bookingDate, c.date);
    makeOpenItemSortKey(item);
    // The key is padded to the whole field with zeros, so a leftover 'x' behind the text fails the
    // comparison as well.
    std::string expected(c.key);
    expected.resize(sizeof item.sortKey, '\0');
    EXPECT_EQ(bytesOf(item.sortKey, sizeof item.sortKey), expected);
}

// The number is right-aligned in five places, followed by year, month and day: 7 gives "    7" and
// "19930315". The date is taken apart by position, since '/' works like '.'. 65543 - 65536 = 7
// gives the key of 7, and 32768 becomes -32768, which takes six places and makes the key one
// longer.
INSTANTIATE_TEST_SUITE_P(
    Keys, OpenItemSortKeyTest,
    testing::Values(KeyCase{7, "15.03.1993", "    719930315"},
                    KeyCase{12, "15.03.1993", "   1219930315"},
                    KeyCase{0, "01/12/2026", "    020261201"},
                    KeyCase{32767, "31.12.1999", "3276719991231"},
                    // Only the low 16 bits count, read as signed.
                    KeyCase{65543, "15.03.1993", "    719930315"},
                    KeyCase{32768, "15.03.1993", "-3276819930315"},
                    KeyCase{65535, "15.03.1993", "   -119930315"}));

TEST(OpenItemSortKeyTest, ComparedAsUnsignedBytesUpToTheZero)
{
    char a[24] = "    719930315";
    char b[24] = "   1219930315";
    EXPECT_LT(compareOpenItemKeys(a, b), 0); // a blank sorts before a digit
    EXPECT_GT(compareOpenItemKeys(b, a), 0);
    char c[24] = "    719930315";
    c[20] = 'z'; // behind the zero: not compared
    EXPECT_EQ(compareOpenItemKeys(a, c), 0);
    // 0xFC is 252 as an unsigned byte and sorts behind the '1' in the same place of a; as a signed
    // char it would be -4 and sort before it.
    char d[24] = "    7\xFC";
    EXPECT_GT(compareOpenItemKeys(d, a), 0);
}

} // namespace
} // namespace ldg
