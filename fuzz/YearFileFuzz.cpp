// Year files: the load, then what the program does with the vouchers: the
// cash book rows, the evaluations of every period, the cash balance, the
// printout of every month, and a save and load of what was loaded.
#include "FuzzPc.h"

#include "common/core/Status.h"
#include "evaluations/core/EvaluationPeriod.h"
#include "evaluations/core/VatSums.h"
#include "printing/core/CashBookPrintout.h"
#include "state/core/PageGeometry.h"
#include "view/core/CashBookRows.h"
#include "vouchers/core/YearAmounts.h"
#include "year/core/YearData.h"
#include "year/core/YearFile.h"

using namespace ldg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::FuzzPc::instance().put("C:\\LDG\\LDG.93", data, size);
    YearData year;
    const int status = loadYearFile(year, nullptr, path);
    if (status != kStatusOk && status != kStatusYearFull)
        return 0;
    const VoucherList& list = year.vouchers();

    CashBookRows rows([](const std::string& text) { return static_cast<int>(text.size()) * 6; }, 6);
    const Voucher* previous = nullptr;
    for (const VoucherNode* node = list.head(); node != nullptr; node = node->next) {
        rows.layout(node->voucher, previous, CashBookOptions{true, true, true}, ',');
        previous = &node->voucher;
    }
    for (int period = 0; period < kPeriodCount; ++period) {
        const MonthRange months = periodMonths(period);
        const VatSums sums = sumVat(list, months.from, months.to);
        profitLossTexts(sums, ',');
        vatPreviewTexts(sums, '.');
    }
    cashBalanceText(year, "DM", ',');
    openingBalanceText(year, ',');

    const PageGeometry geometry = pageGeometry(PrintOptions{}, 49, 14, 2100, 2970);
    for (int month = 1; month <= 12; ++month)
        cashBookPages(list, year.header().openingBalance, month, year.header().year, geometry,
                      CashBookPrintSettings{true, true, true, ','}, CashBookPrintTexts{});

    if (saveYearFile(year, nullptr, "C:\\LDG\\LDG.94", true) == kStatusOk) {
        YearData again;
        loadYearFile(again, nullptr, "C:\\LDG\\LDG.94");
    }
    return 0;
}
