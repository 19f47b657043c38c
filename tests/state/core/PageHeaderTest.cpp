// The texts of the header block and the numbers of the printouts.
#include "common/core/PrintAmounts.h"
#include "state/core/PageHeader.h"

#include "common/core/FixedField.h"
#include "state/core/ProgramSettings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ldg {
namespace {

// Clearing the whole struct first leaves zeros behind each stored text and in every field not set
// here.
ProgramSettings userFields()
{
    ProgramSettings s;
    std::memset(&s, 0, sizeof s);
    storeField(s.firstName, "Erika");
    storeField(s.name, "Mustermann");
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // "e" would become part of \xDF.
    storeField(s.street, "Hauptstra\xDF" "e 7");
    storeField(s.country, "D-");
    storeField(s.postcode, "40210");
    storeField(s.town, "D\xFCsseldorf");
    storeField(s.telephone, "0211 4711");
    storeField(s.fax, "0211 4712");
    storeField(s.taxNumber, "103/5678");
    return s;
}

TEST(PageHeaderTest, AddressLeftAndDateCurrencyTaxNumberRight)
{
    // Date and currency come in as finished texts, so the result does not depend on the clock.
    const HeaderLines lines = headerLines(userFields(), "16.12.2026", "EUR");
    EXPECT_EQ(lines[0].left, "Erika Mustermann");
    EXPECT_EQ(lines[1].left, "Hauptstra\xDF" "e 7");
    EXPECT_EQ(lines[2].left, "D-40210 D\xFCsseldorf");
    EXPECT_EQ(lines[3].left, "Telefon/Fax 0211 4711 / 0211 4712");

    EXPECT_EQ(lines[0].label, "Druckdatum:");
    // The reference is the label followed by a date-wide sample, also in rows whose value is no
    // date.
    EXPECT_EQ(lines[0].reference, "Druckdatum: 00.00.0000");
    EXPECT_EQ(lines[0].value, "16.12.2026");
    EXPECT_EQ(lines[1].label, "W\xE4hrung:");
    EXPECT_EQ(lines[1].reference, "W\xE4hrung: 00.00.0000");
    EXPECT_EQ(lines[1].value, "EUR");
    EXPECT_EQ(lines[2].label, "Steuernr.:");
    EXPECT_EQ(lines[2].reference, "Steuernr.: 00.00.0000");
    EXPECT_EQ(lines[2].value, "103/5678");
    EXPECT_TRUE(lines[3].label.empty());
    EXPECT_TRUE(lines[3].value.empty());
}

TEST(PageHeaderTest, EmptyUserFieldsKeepTheSeparators)
{
    ProgramSettings s;
    std::memset(&s, 0, sizeof s);
    const HeaderLines lines = headerLines(s, "01/02/1993", "DM");
    // First name and name are joined by one blank, which remains when both are empty. In the town
    // line country and postcode are joined directly, so three empty fields leave one blank as
    // well.
    EXPECT_EQ(lines[0].left, " ");
    EXPECT_EQ(lines[2].left, " ");
    EXPECT_EQ(lines[3].left, "Telefon/Fax  / ");
    EXPECT_EQ(lines[2].value, "");
}

TEST(PageHeaderTest, FieldsWithoutTerminatorAreReadToTheirEnd)
{
    ProgramSettings s = userFields();
    std::memset(s.postcode, '9', sizeof s.postcode);
    // The postcode field has 8 bytes. With no zero among them, reading must stop at the field's
    // end: eight nines, and nothing of the next field.
    EXPECT_EQ(headerLines(s, "", "").at(2).left, "D-99999999 D\xFCsseldorf");
}

// One number with both of its printed forms: amount is padded to 10 characters, rate to 5.
struct NumberCase {
    double value;
    char decimal;
    const char* amount;
    const char* rate;
};

class PrintAmountCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PrintAmountCases, FixedWidthWithTheWindowsSeparator)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(printAmountText(c.value, c.decimal), c.amount);
    EXPECT_EQ(printRateText(c.value, c.decimal), c.rate);
}

// The widths are minimums: 1234.5 as a rate takes 7 characters and is not cut, while 7.0 gets one
// blank in front. -3.456 is rounded to two places, giving -3,46, and the sign uses up one place of
// the padding.
INSTANTIATE_TEST_SUITE_P(Numbers, PrintAmountCases,
                         ::testing::Values(NumberCase{1234.5, ',', "   1234,50", "1234,50"},
                                           NumberCase{16.0, ',', "     16,00", "16,00"},
                                           NumberCase{7.0, '.', "      7.00", " 7.00"},
                                           NumberCase{-3.456, ',', "     -3,46", "-3,46"},
                                           NumberCase{0.0, ',', "      0,00", " 0,00"}));

} // namespace
} // namespace ldg
