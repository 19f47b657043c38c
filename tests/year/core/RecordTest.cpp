// The voucher and header records against hand-built bytes, the scrambling,
// and the sort keys.
#include "support/YearBytes.h"

#include "common/core/Scramble.h"
#include "year/core/SortKey.h"
#include "year/core/Voucher.h"
#include "year/core/YearHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ldg {
namespace {

// Sets record fields by name, reads the structs back as raw bytes and compares them with strings
// the test support code builds separately, so a moved or resized field shows up. Scrambling is
// compared with the support code's own version and then reversed. The sort key tests fill a zeroed
// voucher through voucherOf, let makeSortKey derive the key from its fields, and then check the
// key bytes or pass two keys to compareSortKeys.
std::string bytesOf(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// Copies the characters alone, with no terminator or padding: text must fit the field, and the
// bytes after it keep what they held.
void setText(char* field, const std::string& text) { std::memcpy(field, text.data(), text.size()); }

TEST(RecordTest, VoucherFieldsLandOnTheirBytes)
{
    test::VoucherFields f;
    f.sortKey = "19930315   12";
    f.income = 1234.5f;
    f.vatRate = 7.0f;
    f.month = 3;
    f.cancelled = 1;

    Voucher v{};
    setText(v.sortKey, f.sortKey);
    setText(v.bookingDate, f.date);
    setText(v.voucherNumber, f.number);
    setText(v.bookingText, "Miete                                   ");
    v.income = 1234.5f;
    v.vatRate = 7.0f;
    setText(v.account, f.account);
    v.month = 3;
    v.cancelled = 1;
    // Compares the whole struct, so padding inserted between fields would fail here too.
    EXPECT_EQ(bytesOf(&v, sizeof v), test::voucherBytes(f));
    EXPECT_FLOAT_EQ(v.income, 1234.5f);
    EXPECT_EQ(v.month, 3);
}

TEST(RecordTest, NumbersAreLittleEndian)
{
    Voucher v{};
    v.expense = 100.0f; // 0x42C80000
    v.month = -2;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
    // The expense fills bytes 78 to 81, low byte first: 00 00 C8 42.
    EXPECT_EQ(bytes[78], 0x00);
    EXPECT_EQ(bytes[80], 0xC8);
    EXPECT_EQ(bytes[81], 0x42);
    // In 16 bits -2 is 0xFFFE, stored as FE FF.
    EXPECT_EQ(bytes[136], 0xFE);
    EXPECT_EQ(bytes[137], 0xFF);
}

TEST(RecordTest, HeaderFieldsLandOnTheirBytes)
{
    YearHeader h{};
    h.magic = YearHeader::kMagic;
    h.openingBalance = 100.0f;
    h.year = 1993;
    h.recordsScrambled = 1;
    EXPECT_EQ(bytesOf(&h, sizeof h), test::headerBytes(1993, 1, 100.0f));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&h);
    EXPECT_EQ(bytes[0], 0x0D);
    EXPECT_EQ(bytes[1], 0x0F);
}

TEST(ScrambleTest, MatchesTheRuleAndIsItsOwnInverse)
{
    std::string plain;
    for (int i = 0; i < 256; ++i)
        plain += static_cast<char>(i);
    std::string block = plain;
    scrambleBlock(block.data(), block.size());
    EXPECT_EQ(block, test::scrambled(plain));
    unscrambleBlock(block.data(), block.size());
    EXPECT_EQ(block, plain);
    // Scrambling twice, without unscrambleBlock, shows that the one operation undoes itself.
    scrambleBlock(block.data(), block.size());
    scrambleBlock(block.data(), block.size());
    EXPECT_EQ(block, plain);
}

TEST(ScrambleTest, ZeroBecomesTheInvertedByteAndNothingBeyondIsTouched)
{
    // The fifth byte lies past the length of 4 passed below and must survive.
    unsigned char block[5] = {0, 0, 0, 0, 0x55};
    scrambleBlock(block, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(block[i], static_cast<unsigned char>(~kScrambleByte));
    EXPECT_EQ(block[4], 0x55);
    // If the inverted byte were zero, a scrambleBlock that did nothing would pass the loop above.
    EXPECT_NE(static_cast<unsigned char>(~kScrambleByte), 0);
}

// Text is blank-padded or cut to 40 characters; the sort key stays zero until makeSortKey runs.
Voucher voucherOf(const std::string& date, const std::string& number, const std::string& text,
                  const std::string& account)
{
    Voucher v{};
    setText(v.bookingDate, date);
    setText(v.voucherNumber, number);
    std::string padded = text;
    padded.resize(40, ' ');
    setText(v.bookingText, padded);
    setText(v.account, account);
    return v;
}

std::string keyOf(const Voucher& v) { return bytesOf(v.sortKey, sizeof v.sortKey); }

TEST(SortKeyTest, KeysOfEachKind)
{
    struct Case {
        int kind;
        std::string expected; // all 16 bytes
    };
    // The explicit length keeps the zeros inside the strings. The date key turns 15.03.1993 into
    // 19930315 and appends the five-character number "   12", 13 characters in all.
    const Case cases[] = {
        {kSortByDate, std::string("19930315   12\0\0\0", 16)},
        {kSortByText, std::string("B\xFCromaterial un\0", 16)},
        {kSortByAccount, std::string("Porto\0\0\0\0\0\0\0\0\0\0\0", 16)},
        {7, std::string("19930315   12\0\0\0", 16)}, // unknown kind: the date key
    };
    for (const Case& c : cases) {
        Voucher v = voucherOf("15.03.1993", "   12", "B\xFCromaterial und Papier", "Porto");
        std::memset(v.sortKey, 'x', sizeof v.sortKey); // cleared first
        makeSortKey(v, c.kind);
        EXPECT_EQ(keyOf(v), c.expected) << "kind " << c.kind;
    }
}

TEST(SortKeyTest, AccountKeyTakesFifteenCharacters)
{
    Voucher v = voucherOf("01.01.1993", "    1", "x", "Kfz-Kosten Reparaturen");
    makeSortKey(v, kSortByAccount);
    // Reading the key as a C string needs the sixteenth byte to be zero.
    EXPECT_EQ(std::string(v.sortKey), "Kfz-Kosten Repa");
}

TEST(SortKeyTest, NumberSevenSortsBeforeTwelveOnTheSameDay)
{
    Voucher twelve = voucherOf("15.03.1993", "   12", "a", "k");
    Voucher seven = voucherOf("15.03.1993", "    7", "a", "k");
    makeSortKey(twelve, kSortByDate);
    makeSortKey(seven, kSortByDate);
    EXPECT_EQ(std::strlen(twelve.sortKey), 13u);
    // The keys first differ at the twelfth character, a blank against '1', and the blank is
    // smaller.
    EXPECT_LT(compareSortKeys(seven.sortKey, twelve.sortKey), 0);
}

TEST(SortKeyTest, ComparisonIsUnsignedAndStopsAtZero)
{
    // 0xE4 is 228 unsigned, above 'z' at 122; as a signed char it would be -28 and sort first.
    char umlaut[16] = "\xE4";
    char z[16] = "z";
    EXPECT_GT(compareSortKeys(umlaut, z), 0);
    char a[16] = {'A', 'B', '\0', 'x'};
    char b[16] = {'A', 'B', '\0', 'y'};
    EXPECT_EQ(compareSortKeys(a, b), 0);
    char prefix[16] = "AB";
    char longer[16] = "ABC";
    EXPECT_LT(compareSortKeys(prefix, longer), 0);
    char full1[16], full2[16];
    std::memset(full1, 'M', 16);
    std::memset(full2, 'M', 16);
    EXPECT_EQ(compareSortKeys(full1, full2), 0); // no terminator: the field's 16 bytes
}

} // namespace
} // namespace ldg
