/*
 * Adds up gross amounts and contained VAT in one pass over the voucher list, then turns the sums
 * into dialog texts. sumVat runs first; both text functions work from its result alone and derive
 * net amounts and balances by subtraction, so the list is not read again.
 */
#include "evaluations/core/VatSums.h"

#include "common/core/AmountText.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

namespace ldg {
namespace {

constexpr const char* kFieldFormat = "%10.2f";

// The VAT contained in a gross amount at a rate in per cent.
double vatPart(float gross, float rate)
{
    // The rate is part of the gross amount, hence the divisor: 119 at 19 per cent contains 119 x
    // 19 / 119 = 19. A rate of 0 gives 0.
    return static_cast<double>(gross) * rate / (static_cast<double>(rate) + 100.0);
}

void add(float& sum, double value)
{
    // Adds in double but rounds to float each time, so the order of the vouchers can affect the
    // last digits.
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

std::string field(float value, char decimal)
{
    return formatAmountWith(kFieldFormat, value, decimal);
}

} // namespace

VatSums sumVat(const VoucherList& list, int fromMonth, int toMonth)
{
    VatSums s;
    for (const VoucherNode* n = list.head(); n != nullptr; n = n->next) {
        const Voucher& v = n->voucher;
        const int month = v.month;
        if (month < fromMonth || month > toMonth || v.cancelled != 0)
            continue;
        add(s.grossIncome, v.income);
        // Taken per voucher because rates may differ; the total could not be split afterwards.
        add(s.incomeVat, vatPart(v.income, v.vatRate));
        add(s.grossExpense, v.expense);
        add(s.inputVat, vatPart(v.expense, v.vatRate));
    }
    return s;
}

ProfitLossTexts profitLossTexts(const VatSums& s, char decimal)
{
    const float netIncome = s.grossIncome - s.incomeVat;
    const float netExpense = s.grossExpense - s.inputVat;
    const float grossResult = s.grossIncome - s.grossExpense;
    ProfitLossTexts t;
    t.netIncome = field(netIncome, decimal);
    t.incomeVat = field(s.incomeVat, decimal);
    t.grossIncome = field(s.grossIncome, decimal);
    t.netExpense = field(netExpense, decimal);
    t.inputVat = field(s.inputVat, decimal);
    t.grossExpense = field(s.grossExpense, decimal);
    // The gross result decides the label, and exactly zero counts as a profit. The amount itself
    // keeps its sign.
    t.resultLabelId = grossResult < 0.0f ? str::Loss : str::Profit;
    t.grossResult = field(grossResult, decimal);
    t.netResult = field(netIncome - netExpense, decimal);
    return t;
}

VatPreviewTexts vatPreviewTexts(const VatSums& s, char decimal)
{
    float balance = s.incomeVat - s.inputVat;
    VatPreviewTexts t;
    t.vatReceived = field(s.incomeVat, decimal);
    t.inputVat = field(s.inputVat, decimal);
    // The label carries the direction, so the sign is dropped: 190 received less 250 input VAT is
    // -60, shown as a refund of 60.
    if (balance < 0.0f) {
        t.resultLabelId = str::VatRefund;
        balance = -balance;
    } else {
        t.resultLabelId = str::VatPayment;
    }
    // Must follow the branch above, which labels a zero balance as a payment.
    if (balance == 0.0f)
        t.resultLabelId = str::NoVatPayment;
    t.amount = field(balance, decimal);
    return t;
}

} // namespace ldg
