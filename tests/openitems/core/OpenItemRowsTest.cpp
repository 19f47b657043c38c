// The rows of the open-items window: columns in units of the list font, the
// payment in the amount column of a partial payment, the VAT column placed
// through the shared buffer, and the group lines.
#include "openitems/core/OpenItemRows.h"

#include "openitems/core/OpenItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ldg {
namespace {

constexpr int kUnit = 6;

OpenItem record(uint32_t number, float amount, float paid, float vat, const char* account)
{
    OpenItem item{};
    item.itemNumber = number;
    std::memcpy(item.bookingDate, "03.01.2024", 10);
    std::memcpy(item.bookingText, "Rechnung", 8);
    item.amount = amount;
    item.paidAmount = paid;
    item.vatRate = vat;
    std::memcpy(item.account, account, std::strlen(account));
    return item;
}

// "x:text" per drawn text.
std::vector<std::string> texts(const OpenItemRow& row)
{
    std::vector<std::string> out;
    for (const OpenItemRowText& t : row.texts)
        out.push_back(std::to_string(t.x) + ":" + t.text);
    return out;
}

OpenItemRows fixedWidthRows()
{
    // Every byte 6 pixels, the zero ones included.
    return OpenItemRows([](const std::string& bytes) { return int(bytes.size()) * kUnit; }, kUnit);
}

TEST(OpenItemRowsTest, ColumnsOfItemsAndPayments)
{
    OpenItemRows rows = fixedWidthRows();
    const OpenItem item = record(7, 100.0f, 30.0f, 16.0f, "Erl\xF6se");
    EXPECT_EQ(texts(rows.layout(item, nullptr, false, true, ',')),
              (std::vector<std::string>{"6:03.01.2024", "72:Rechnung", "312:    100,00", "372:     70,00",
                                        "432:16,00", "474:Erl\xF6se"}));
    // A payment shows its own amount, nothing open and no rate.
    const OpenItem payment = record(7, 0.0f, 30.0f, 0.0f, "Teilzahlung");
    EXPECT_EQ(texts(rows.layout(payment, &item, false, true, ',')),
              (std::vector<std::string>{"6:03.01.2024", "72:Rechnung", "312:     30,00", "474:Teilzahlung"}));
    // Paid in full: 0 with the decimal character; a zero rate only on request.
    const OpenItem paid = record(8, 50.0f, 50.0f, 0.0f, "Kasse");
    const OpenItemRow hidden = rows.layout(paid, &payment, false, true, ',');
    EXPECT_EQ(hidden.texts.size(), 5u);
    EXPECT_EQ(hidden.texts[3].text, "      0,00");
    const OpenItemRow shown = rows.layout(paid, &payment, true, true, ',');
    ASSERT_EQ(shown.texts.size(), 6u);
    EXPECT_EQ(shown.texts[4].text, " 0,00");
}

TEST(OpenItemRowsTest, GroupLinesOnlyBetweenItems)
{
    OpenItemRows rows = fixedWidthRows();
    const OpenItem seven = record(7, 100.0f, 0.0f, 0.0f, "x");
    const OpenItem sevenPaid = record(7, 0.0f, 10.0f, 0.0f, "x");
    const OpenItem eight = record(8, 100.0f, 0.0f, 0.0f, "x");
    EXPECT_FALSE(rows.layout(seven, nullptr, false, true, ',').groupLineAbove);
    EXPECT_FALSE(rows.layout(sevenPaid, &seven, false, true, ',').groupLineAbove);
    EXPECT_TRUE(rows.layout(eight, &sevenPaid, false, true, ',').groupLineAbove);
    EXPECT_FALSE(rows.layout(eight, &sevenPaid, false, false, ',').groupLineAbove);
}

} // namespace
} // namespace ldg
