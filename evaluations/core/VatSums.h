// VatSums: the gross amounts and the VAT contained in them over a range of
// months, the base of the profit and loss statement and the VAT preview.
// Every amount is gross at the voucher's own rate; the VAT part is taken out
// voucher by voucher, and each sum is single precision after every addition.
// Cancelled vouchers count nowhere.
#pragma once

#include "resources/ldg/LdgIds.h"

#include <string>

namespace ldg {

class VoucherList;

struct VatSums {
    float grossIncome = 0.0f;  // GI
    float incomeVat = 0.0f;    // VI
    float grossExpense = 0.0f; // GE
    float inputVat = 0.0f;     // VE
};

VatSums sumVat(const VoucherList& list, int fromMonth, int toMonth);

// The fields of the profit and loss dialog, each "%10.2f" with the Windows
// decimal separator.
struct ProfitLossTexts {
    std::string netIncome;     // 10
    std::string incomeVat;     // 12
    std::string grossIncome;   // 14
    std::string netExpense;    // 11
    std::string inputVat;      // 13
    std::string grossExpense;  // 15
    int resultLabelId = str::Profit; // 34: Profit or Loss
    std::string grossResult;   // 17
    std::string netResult;     // 18
};

ProfitLossTexts profitLossTexts(const VatSums& sums, char decimal);

// The fields of the VAT preview: the VAT received (20), the input VAT (21),
// the text of the result (23: 180 refund, 181 payment, 182 none) and its
// amount, never negative (25).
struct VatPreviewTexts {
    std::string vatReceived;
    std::string inputVat;
    int resultLabelId = str::NoVatPayment;
    std::string amount;
};

VatPreviewTexts vatPreviewTexts(const VatSums& sums, char decimal);

} // namespace ldg
