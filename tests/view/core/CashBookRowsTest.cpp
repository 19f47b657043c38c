#include "view/core/CashBookRows.h"
#include "year/core/Voucher.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ldg;

namespace {

// A font where every byte, the zero too, is 6 pixels wide.
int measure(const std::string& bytes) { return 6 * static_cast<int>(bytes.size()); }

Voucher voucher(const char* date, const char* number, float income, float expense, float vat,
                int month)
{
    Voucher v{};
    std::strcpy(v.bookingDate, date);
    std::strcpy(v.voucherNumber, number);
    std::strcpy(v.bookingText, "Miete                                   ");
    std::strcpy(v.account, "Raumkosten");
    v.income = income;
    v.expense = expense;
    v.vatRate = vat;
    v.month = static_cast<int16_t>(month);
    return v;
}

const RowText* find(const RowLayout& row, const std::string& text)
{
    for (const auto& t : row.texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

} // namespace

TEST(CashBookRows, ColumnsAndOptions)
{
    CashBookRows rows(measure, 6);
    Voucher v = voucher("15.03.1993", "   12", 0, 500, 15, 3);
    RowLayout row = rows.layout(v, nullptr, {}, ',');
    ASSERT_EQ(row.texts.size(), 6u); // no income column
    EXPECT_EQ(row.texts[0].text, "15.03");
    EXPECT_EQ(row.texts[0].x, 6);
    EXPECT_EQ(row.texts[1].text, "   12");
    EXPECT_EQ(row.texts[1].x, 14 * 6 - 36); // the six bytes of the field measured
    EXPECT_EQ(row.texts[2].x, 90);
    const RowText* expense = find(row, "    500,00");
    ASSERT_NE(expense, nullptr);
    EXPECT_EQ(expense->x, 75 * 6 - 60);
    EXPECT_FALSE(expense->red);
    // The VAT text is placed by ten bytes of the shared buffer: its five
    // characters, its zero and four left over from the amount.
    const RowText* vat = find(row, "15,00");
    ASSERT_NE(vat, nullptr);
    EXPECT_EQ(vat->x, 85 * 6 - 60);
    EXPECT_EQ(row.texts.back().text, "Raumkosten");
    EXPECT_EQ(row.texts.back().x, 82 * 6);

    CashBookOptions all{true, true, true};
    Voucher income = voucher("16.04.1993", "   13", 12345678, 0, 0, 4);
    row = rows.layout(income, &v, all, ',');
    EXPECT_TRUE(row.monthLineAbove);
    EXPECT_NE(find(row, "12345678,0"), nullptr); // eleven characters, ten drawn
    const RowText* zero = find(row, "      0,00");
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->red);
    EXPECT_NE(find(row, " 0,00"), nullptr);
    EXPECT_FALSE(rows.layout(income, &income, all, ',').monthLineAbove);
    EXPECT_FALSE(rows.layout(income, &v, {}, ',').monthLineAbove);

    // Huge amounts are cut, never written past the buffer.
    Voucher huge = voucher("01.01.1993", "    1", 3.0e30f, 0, 0, 1);
    row = rows.layout(huge, nullptr, {}, '.');
    EXPECT_EQ(row.texts[3].text.size(), 10u);
}
