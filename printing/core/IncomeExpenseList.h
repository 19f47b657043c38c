// IncomeExpenseList: the pure part of the income/expense list: an account's
// net result and voucher count over a period, the texts of its line on the
// screen, the window's caption, and the page flow of the printout.
#pragma once

#include "common/core/PrintedPage.h"
#include "state/core/PageGeometry.h"

#include <string>
#include <vector>

namespace ldg {

class VoucherList;

struct AccountResult {
    float net = 0.0f; // income - expense, single precision
    int count = 0;    // vouchers counted
};

// Over the vouchers with fromMonth <= month <= toMonth whose account begins
// with `name` (case-sensitive), cancelled ones included.
AccountResult accountResult(const VoucherList& list, const std::string& name, int fromMonth, int toMonth);
// The results of several names in one walk of the list; each name's sum is
// added up in list order, so every result equals accountResult's.
std::vector<AccountResult> accountResults(const VoucherList& list, const std::vector<std::string>& names,
                                          int fromMonth, int toMonth);

struct IncomeExpenseTexts {
    std::string caption;     // "Einnahmen/Ausgaben-Liste  - "
    std::string vouchers;    // "Belege"
    std::string voucher;     // "Beleg "
    std::string nextPage;    // "Weiter auf Seite "
    std::string pageWord;    // ", Seite "
};

struct IncomeExpenseSettings {
    bool showZeroAmounts = false;
    bool expensesInRed = false;
    char decimal = ',';
};

// "Einnahmen/Ausgaben-Liste  - <period> <year>".
std::string incomeExpenseCaption(const IncomeExpenseTexts& texts, const std::string& periodText, int year);

struct IncomeExpenseLine {
    std::string amount; // "%8.2f"; empty when 0 and zero values are not shown
    bool red = false;   // negative with expenses in red
    std::string number; // "%5d"
    std::string word;   // "Beleg " for one voucher, else "Belege"
};

IncomeExpenseLine incomeExpenseLine(const AccountResult& result, const IncomeExpenseSettings& settings,
                                    const IncomeExpenseTexts& texts);

// Columns of the printout in character widths from L, and its right edge
// from the page's left edge.
namespace income_expense_columns {
inline constexpr int kAmountEnd = 48;
inline constexpr int kCountEnd = 55;
inline constexpr int kWord = 56;
inline constexpr int kRightEdge = 90;
} // namespace income_expense_columns

struct IncomeExpensePrintout {
    std::vector<PrintedPage> pages;
    bool readError = false; // a short record followed: message 2 after the last page
};

// The accounts `names` (the whole records of the file, in file order; a
// short record after them when `shortRecord`) as pages of the document
// `title`; `recordCount` (file size / 74) is the base of the progress text.
IncomeExpensePrintout incomeExpensePages(const std::vector<std::string>& names, bool shortRecord, long recordCount,
                                         const VoucherList& list, int fromMonth, int toMonth,
                                         const std::string& title, const PageGeometry& geometry,
                                         const IncomeExpenseSettings& settings, const IncomeExpenseTexts& texts);

} // namespace ldg
