// Put-field: the conversions and checks of each field type, where the value
// lands in the record, and that a refused value leaves the record alone.
#include "exchange/core/DbfStatus.h"
#include "exchange/core/DbfTable.h"

#include <gtest/gtest.h>

namespace ldg {
namespace {

// One field definition, the value put into it and the exact bytes expected, padding included.
struct PutCase {
    char type;
    int width;
    int decimals;
    const char* value;
    const char* stored; // nullptr: refused
};

// Dates are typed day first and stored year first; 1435 is the lowest year taken. The value is cut
// to the field's width before it is converted, which is why a date with points passes only in the
// field of width 10. Numbers move to the right and get a point for a comma, but missing decimals
// aren't filled in: "7,5" gives "  7.5". An empty value blanks a number or logical field but is
// refused for a date.
const PutCase kCases[] = {
    {'D', 8, 0, "15031993", "19930315"},
    {'D', 8, 0, "01011435", "14350101"},
    {'D', 8, 0, "29021996", "19960229"}, // a leap year's 29 February is kept
    {'D', 8, 0, "29022000", "20000229"},
    {'D', 8, 0, "29021993", nullptr},
    {'D', 8, 0, "29021900", nullptr},
    {'D', 8, 0, "31041993", nullptr},
    {'D', 8, 0, "15131993", nullptr},
    {'D', 8, 0, "00031993", nullptr},
    {'D', 8, 0, "31121434", nullptr},
    {'D', 8, 0, "15.03.1993", nullptr}, // cut to "15.03.19" before the points go
    {'D', 8, 0, "1503199x", nullptr},
    {'D', 8, 0, "", nullptr},
    {'D', 10, 0, "15.03.1993", "19930315  "},
    {'N', 5, 2, "7,5", "  7.5"},
    {'N', 5, 2, "100.00", "100.0"},
    {'N', 11, 2, "-450,50", "    -450.50"},
    {'N', 5, 0, "    1", "    1"},
    {'N', 5, 0, "", "     "},
    {'N', 5, 0, "1e5", nullptr},
    {'F', 6, 1, "+3.1", "  +3.1"},
    {'L', 1, 0, "j", "J"},
    {'L', 1, 0, "n", "N"},
    {'L', 1, 0, "t", "T"},
    {'L', 1, 0, "", " "},
    {'L', 1, 0, "Y", nullptr},
    {'C', 5, 0, "Miete im Mai", "Miete"},
    {'C', 5, 0, "ab", "ab   "},
    {'C', 5, 0, "  ab", "  ab "},
    {'M', 10, 0, "memo", "memo      "},
};

TEST(DbfPutFieldTest, ConvertsAndChecksEachType)
{
    for (const PutCase& c : kCases) {
        DbfTable table;
        // A field in front, so that the value has to land at offset 1 + 3 = 4 and not at the
        // start.
        table.addField(DbfField::make("VOR", 'C', 3, 0));
        table.addField(DbfField::make("WERT", c.type, c.width, c.decimals));
        // Filled with '#', with two bytes to spare at the end, so any write outside the field
        // shows. For N 5 this is 11 bytes, and "7,5" must give "####  7.5##".
        std::string record(1 + 3 + static_cast<std::size_t>(c.width) + 2, '#');
        const int status = dbfPutField(table, record.data(), c.value, 1);
        const std::string what = std::string(1, c.type) + std::to_string(c.width) + " \"" + c.value + "\"";
        if (c.stored) {
            EXPECT_EQ(status, kDbfOk) << what;
            EXPECT_EQ(record, "####" + std::string(c.stored) + "##") << what;
        } else {
            EXPECT_EQ(status, kDbfRefused) << what;
            // A refusal must come before the first byte is written, not halfway through the field.
            EXPECT_EQ(record, std::string(record.size(), '#')) << what;
        }
    }
}

TEST(DbfPutFieldTest, MissingBufferValueOrFieldIsRefused)
{
    DbfTable table;
    table.addField(DbfField::make("TEXT", 'C', 128, 0));
    std::string record(1 + 128 + 1, '#');
    // A missing buffer or value has its own status, distinct from a field index out of range.
    EXPECT_EQ(dbfPutField(table, nullptr, "x", 0), kDbfNoValue);
    EXPECT_EQ(dbfPutField(table, record.data(), nullptr, 0), kDbfNoValue);
    // The table has one field, index 0, so 1 and -1 lie just outside on either side.
    EXPECT_EQ(dbfPutField(table, record.data(), "x", 1), kDbfRefused);
    EXPECT_EQ(dbfPutField(table, record.data(), "x", -1), kDbfRefused);
    EXPECT_EQ(record, std::string(130, '#'));

    // A value longer than any field fills the widest one and no more.
    const std::string longValue(300, 'v');
    // The final '#' at index 129 would be overwritten if the cut were one byte too late.
    EXPECT_EQ(dbfPutField(table, record.data(), longValue.c_str(), 0), kDbfOk);
    EXPECT_EQ(record, "#" + std::string(128, 'v') + "#");
}

} // namespace
} // namespace ldg
