// The print options form: the values shown with one decimal and the Windows
// separator, and what OK makes of any input (it refuses only more copies
// than 16 bits hold).
#include "printing/core/PrintOptionsForm.h"
#include "state/core/PrintOptions.h"

#include <gtest/gtest.h>

using namespace ldg;

TEST(PrintOptionsForm, ShowsOneDecimalAndAtLeastOneCopy)
{
    PrintOptions o;
    // 1.25 is exact in binary, so one decimal is a true tie, and the expected "1,2" goes to the
    // even digit.
    o.leftMargin = 1.25f;
    o.printableLength = 27.5f;
    o.copies = 0;
    o.printAccount = 1;
    const PrintOptionsFields f = PrintOptionsForm::fieldsFrom(o, ',');
    EXPECT_EQ(f.leftMargin, "1,2");
    EXPECT_EQ(f.topMargin, "0,0");
    EXPECT_EQ(f.printableLength, "27,5");
    EXPECT_EQ(f.lineSpacing, "1,0");
    EXPECT_EQ(f.copies, "1");
    // fieldsFrom also writes to the options it is given: the 0 copies set above are stored as 1,
    // not just shown as 1.
    EXPECT_EQ(o.copies, 1);
    EXPECT_TRUE(f.printAccount);
    EXPECT_EQ(f.fontName, "Arial");
    EXPECT_EQ(f.fontSize, "14");
}

TEST(PrintOptionsForm, OkTakesEveryInput)
{
    // Text that is no number reads as 0. Margins and length keep 0 and even -1, while a line
    // spacing or a copy count that is not positive becomes 1. Decimal input is cut to seven
    // characters first, so "12345678" is stored as 1234567.
    const struct {
        const char* name;
        const char* value;     // for all four decimal fields
        const char* copies;
        float margin;
        float spacing;
        int storedCopies;
    } cases[] = {
        {"numbers", "2,5", "3", 2.5f, 2.5f, 3},
        {"point typed", "2.5", "2", 2.5f, 2.5f, 2},
        {"not numbers", "x", "y", 0.0f, 1.0f, 1},
        {"zero", "0", "0", 0.0f, 1.0f, 1},
        {"negative", "-1", "-4", -1.0f, 1.0f, 1},
        {"cut at seven characters", "12345678", "2", 1234567.0f, 1234567.0f, 2},
    };
    for (const auto& c : cases) {
        PrintOptions o;
        PrintOptionsFields f;
        // All four fields get the same text, so the special rule for the line spacing shows
        // against the other three.
        f.leftMargin = f.topMargin = f.printableLength = f.lineSpacing = c.value;
        f.copies = c.copies;
        f.printAccount = true;
        f.fontName = "Liberation Serif";
        f.fontSize = "30";
        PrintOptionsForm::accept(o, f, ',');
        EXPECT_FLOAT_EQ(o.leftMargin, c.margin) << c.name;
        EXPECT_FLOAT_EQ(o.topMargin, c.margin) << c.name;
        EXPECT_FLOAT_EQ(o.printableLength, c.margin) << c.name;
        EXPECT_FLOAT_EQ(o.lineSpacing, c.spacing) << c.name;
        EXPECT_EQ(o.copies, c.storedCopies) << c.name;
        EXPECT_EQ(o.printAccount, 1) << c.name;
        EXPECT_EQ(o.fontName, "Liberation Serif") << c.name;
        EXPECT_EQ(o.fontSize, 30) << c.name;
    }
}

TEST(PrintOptionsForm, RefusesMoreCopiesThanSixteenBitsHold)
{
    // The value decides, not the number of digits: "0040000" is refused as 40000. Cut to 16 bits,
    // 65537 would pass as 1 copy. "-99999" lies below the 16-bit range and is refused, whereas
    // "-4" in the test above becomes 1.
    const struct {
        const char* copies;
        int message;
        int stored;
    } cases[] = {
        {"32767", 0, 32767}, {"70000", 257, 2}, {"65537", 257, 2},
        {"32768", 257, 2}, {"0040000", 257, 2}, {"-99999", 257, 2},
    };
    for (const auto& c : cases) {
        PrintOptions o;
        // A number that no accepted row stores, so a refusal that still wrote the copies would be
        // noticed.
        o.copies = 2;
        PrintOptionsFields f = PrintOptionsForm::fieldsFrom(o, ',');
        f.copies = c.copies;
        // Differs from the default margin of 1, which shows whether accept stored anything before
        // it refused.
        f.leftMargin = "5";
        EXPECT_EQ(PrintOptionsForm::accept(o, f, ','), c.message) << c.copies;
        EXPECT_EQ(o.copies, c.stored) << c.copies;
        // A refusal changes nothing else either.
        EXPECT_FLOAT_EQ(o.leftMargin, c.message ? 1.0f : 5.0f) << c.copies;
    }
}

TEST(PrintOptionsForm, NoChosenFontKeepsTheCurrentOne)
{
    PrintOptions o;
    // The fields are left as constructed, with no font picked, so name and size must stay at their
    // defaults.
    PrintOptionsForm::accept(o, PrintOptionsFields{}, ',');
    EXPECT_EQ(o.fontName, "Arial");
    EXPECT_EQ(o.fontSize, 14);
}
