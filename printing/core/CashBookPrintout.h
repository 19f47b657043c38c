// CashBookPrintout: the pure part of the monthly cash book printout: where
// the month starts in the year's list with its carry-forward, whether the
// list's order allows a printout, and the whole page flow of one copy as
// printed pages (header, carry-forward, headings, voucher lines with their
// running balance, the totals at every page's foot).
#pragma once

#include "common/core/PrintedPage.h"
#include "state/core/PageGeometry.h"

#include <string>
#include <vector>

namespace ldg {

class VoucherList;
struct VoucherNode;

// The printout adds up a month in list order: only the date order, ascending,
// gives a meaningful carry-forward and running balance.
bool cashBookPrintable(int sortKind, int sortAscending);

struct MonthStart {
    float carryForward = 0.0f;          // opening balance and every earlier non-cancelled voucher
    const VoucherNode* first = nullptr; // the month's first voucher, or where the month would be
    int count = 0;                      // the month's vouchers
};

// For a list in ascending date order. The walk stops at the first voucher of
// `month` or of a later month, so a month without vouchers carries forward
// only what came before it.
MonthStart monthStart(const VoucherList& list, float openingBalance, int month);

// The texts of the string table that the printout uses, Windows-1252.
struct CashBookPrintTexts {
    std::string monthName;    // "Januar" ... "Dezember"
    std::string titleWord;    // "Kassenbuch "
    std::string pageWord;     // ", Seite "
    std::string carryForward; // "Übertrag"
    std::string nextPage;     // "Weiter auf Seite "
    std::string cancelled;    // "storniert"
    std::string date;
    std::string number;
    std::string bookingText;
    std::string vat;
    std::string income;
    std::string expense;
    std::string balance;
    std::string account;
};

struct CashBookPrintSettings {
    bool printAccount = false;
    bool showZeroAmounts = false;
    bool expensesInRed = false;
    char decimal = ',';
};

// Columns in character widths from L.
namespace cashbook_columns {
inline constexpr int kDate = 0;
inline constexpr int kNumber = 6;
inline constexpr int kNumberWidth = 6;
inline constexpr int kText = 13;
inline constexpr int kVat = 54;
inline constexpr int kVatWidth = 5;
inline constexpr int kIncome = 60;
inline constexpr int kExpense = 72;
inline constexpr int kBalance = 84;
inline constexpr int kAmountWidth = 12;
inline constexpr int kAccount = 97;
inline constexpr int kRightEdge = 96;
inline constexpr int kRightEdgeWithAccount = 143;
} // namespace cashbook_columns

// One copy of `month` of `year`: a page per print job. `geometry` is the
// page frame's; the body of each page ends at its bodyLimit.
std::vector<PrintedPage> cashBookPages(const VoucherList& list, float openingBalance, int month, int year,
                                       const PageGeometry& geometry, const CashBookPrintSettings& settings,
                                       const CashBookPrintTexts& texts);

} // namespace ldg
