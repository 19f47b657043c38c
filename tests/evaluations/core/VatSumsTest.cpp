// Profit and loss and the VAT preview over a small year: the VAT taken out
// of each gross amount at its own rate, periods by month, cancelled vouchers
// left out, and the result labels.
#include "evaluations/core/EvaluationPeriod.h"
#include "evaluations/core/VatSums.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ldg;

namespace {

// Amounts are gross and the rate is in percent. `cancelled` has a default, so ordinary rows can
// leave it out.
struct Row {
    int month;
    float income;
    float expense;
    float rate;
    int cancelled = 0;
};

// Turns the rows into vouchers in the order given. The account is not filled in, because the sums
// here are asked for by month and not by account.
class Year {
public:
    explicit Year(const std::vector<Row>& rows)
    {
        for (const Row& r : rows) {
            VoucherNode* n = VoucherList::newVoucher();
            n->voucher.month = static_cast<int16_t>(r.month);
            n->voucher.income = r.income;
            n->voucher.expense = r.expense;
            n->voucher.vatRate = r.rate;
            n->voucher.cancelled = static_cast<int16_t>(r.cancelled);
            list.append(n);
        }
    }
    VoucherList list;
};

} // namespace

// Entry 0 is the year, 1 to 4 are the quarters and 5 to 16 the months, so a month's index is its
// number plus 4: 7 is March, 16 December. Months have the string id 0. The ids of the quarters are
// not consecutive, 174 being followed by 205, so they can't be computed from the index.
TEST(EvaluationPeriod, SeventeenEntriesWithTheirMonths)
{
    const struct {
        int index;
        int from;
        int to;
        int stringId;
    } cases[] = {
        {0, 1, 12, 171}, {1, 1, 3, 172}, {2, 4, 6, 173}, {3, 7, 9, 174}, {4, 10, 12, 205},
        {5, 1, 1, 0},    {7, 3, 3, 0},   {16, 12, 12, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(periodMonths(c.index).from, c.from) << c.index;
        EXPECT_EQ(periodMonths(c.index).to, c.to) << c.index;
        EXPECT_EQ(periodStringId(c.index), c.stringId) << c.index;
    }
}

// The VAT is contained in the gross amount: 115 x 15 / 115 = 15, which leaves 100 net. The texts
// are right-aligned to ten characters, so the leading blanks are part of what is compared.
TEST(ProfitLoss, IncomeAtFifteenPercentIsAProfit)
{
    Year y({{2, 115.0f, 0.0f, 15.0f}});
    const ProfitLossTexts t = profitLossTexts(sumVat(y.list, 1, 12), ',');
    EXPECT_EQ(t.netIncome, "    100,00");
    EXPECT_EQ(t.incomeVat, "     15,00");
    EXPECT_EQ(t.grossIncome, "    115,00");
    EXPECT_EQ(t.netExpense, "      0,00");
    EXPECT_EQ(t.resultLabelId, 176);
    EXPECT_EQ(t.grossResult, "    115,00");
    EXPECT_EQ(t.netResult, "    100,00");
}

// 107 x 7 / 107 = 7. The expense itself is shown as a positive amount; the minus sign appears in
// the results, next to the label 175 for a loss.
TEST(ProfitLoss, ExpenseAtSevenPercentIsALossWithItsSign)
{
    Year y({{2, 0.0f, 107.0f, 7.0f}});
    const ProfitLossTexts t = profitLossTexts(sumVat(y.list, 1, 12), ',');
    EXPECT_EQ(t.netExpense, "    100,00");
    EXPECT_EQ(t.inputVat, "      7,00");
    EXPECT_EQ(t.grossExpense, "    107,00");
    EXPECT_EQ(t.resultLabelId, 175);
    EXPECT_EQ(t.grossResult, "   -107,00");
    EXPECT_EQ(t.netResult, "   -100,00");
}

// In March 50 of income meets 50 of expense, which gives 0. Counting the cancelled 999 or the
// April voucher would show in grossIncome. The separator is a point here, to show that it comes
// from the argument.
TEST(ProfitLoss, PeriodRateZeroCancelledAndAnEvenResult)
{
    Year y({{3, 50.0f, 0.0f, 0.0f},
            {3, 0.0f, 50.0f, 0.0f},
            {3, 999.0f, 0.0f, 15.0f, 1}, // cancelled
            {4, 230.0f, 0.0f, 15.0f}});  // outside March
    const VatSums march = sumVat(y.list, 3, 3);
    EXPECT_FLOAT_EQ(march.grossIncome, 50.0f);
    EXPECT_FLOAT_EQ(march.incomeVat, 0.0f);
    EXPECT_FLOAT_EQ(march.inputVat, 0.0f);
    const ProfitLossTexts t = profitLossTexts(march, '.');
    EXPECT_EQ(t.resultLabelId, 176) << "a result of exactly 0 is a profit";
    EXPECT_EQ(t.grossResult, "      0.00");
    // The second quarter takes in the April voucher: 230 x 15 / 115 = 30.
    EXPECT_FLOAT_EQ(sumVat(y.list, 4, 6).incomeVat, 30.0f);
}

// The amount is the difference without a sign, and the label tells its direction: 15 - 7 = 8 to
// pay with 181, 0 - 7 shown as 7 to be refunded with 180. Equal sums and a year without vouchers
// both give 182 and 0.
TEST(VatPreview, PaymentRefundAndNone)
{
    const struct {
        const char* name;
        std::vector<Row> rows;
        const char* received;
        const char* paid;
        int label;
        const char* amount;
    } cases[] = {
        {"pay", {{1, 115.0f, 0.0f, 15.0f}, {1, 0.0f, 107.0f, 7.0f}}, "     15,00", "      7,00", 181, "      8,00"},
        {"refund", {{1, 0.0f, 107.0f, 7.0f}}, "      0,00", "      7,00", 180, "      7,00"},
        {"even", {{1, 107.0f, 0.0f, 7.0f}, {2, 0.0f, 107.0f, 7.0f}}, "      7,00", "      7,00", 182, "      0,00"},
        {"empty", {}, "      0,00", "      0,00", 182, "      0,00"},
    };
    for (const auto& c : cases) {
        // A new year for each case, so no sums carry over from the one before.
        Year y(c.rows);
        const VatPreviewTexts t = vatPreviewTexts(sumVat(y.list, 1, 12), ',');
        EXPECT_EQ(t.vatReceived, c.received) << c.name;
        EXPECT_EQ(t.inputVat, c.paid) << c.name;
        EXPECT_EQ(t.resultLabelId, c.label) << c.name;
        EXPECT_EQ(t.amount, c.amount) << c.name;
    }
}
