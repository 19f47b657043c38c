// OpenItemPrintout: the page flow of the open-items list as printed pages:
// one line per open item with its amount, the sum of its payments and the
// open amount; partial payments print no line but enter the total, which
// closes every page (carried to the next) and the list.
#pragma once

#include "common/core/PrintedPage.h"
#include "state/core/PageGeometry.h"

#include <string>
#include <vector>

namespace ldg {

class OpenItemList;

// Texts of the string table, Windows-1252.
struct OpenItemPrintTexts {
    std::string title;    // "Offene Posten-Liste"
    std::string pageWord; // ", Seite "
    std::string nextPage; // "Weiter auf Seite "
    std::string total;    // "Summe der offenen Forderungen: "
    std::string date;
    std::string bookingText;
    std::string amount;
    std::string paid;
    std::string open;
    std::string account;
};

// Columns in character widths from L.
namespace openitem_columns {
inline constexpr int kDate = 0;
inline constexpr int kText = 11;
inline constexpr int kAmount = 52;
inline constexpr int kPaid = 65;
inline constexpr int kOpen = 75;
inline constexpr int kAmountWidth = 12;
inline constexpr int kAccount = 89;
inline constexpr int kRightEdge = 88;
inline constexpr int kRightEdgeWithAccount = 135;
} // namespace openitem_columns

// One copy: a page per print job; none for an empty list.
std::vector<PrintedPage> openItemPages(const OpenItemList& list, const PageGeometry& geometry, bool printAccount,
                                       char decimal, const OpenItemPrintTexts& texts);

} // namespace ldg
