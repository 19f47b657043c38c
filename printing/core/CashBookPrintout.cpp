/*
 * Lays out one month of vouchers as pages of positioned texts, rules and marker items.
 * cashBookPages() first has monthStart() walk the list for the carry forward, the month's first
 * voucher and the voucher count; PageFlow then continues from that node, keeping list position,
 * balance and totals from page to page. Both walks compare months as they go and stop at the first
 * that no longer fits, so the list must be in ascending date order. cashBookPrintable() tests for
 * that order, and the caller has to ask it beforehand.
 */
#include "printing/core/CashBookPrintout.h"

#include "common/core/PrintAmounts.h"
#include "year/core/VoucherList.h"

#include <algorithm>
#include <cstring>

namespace ldg {

namespace {

namespace col = cashbook_columns;

constexpr int kDateSortKind = 0;
constexpr int kDateChars = 5;   // day, separator, month

// A field that fills its whole array has no terminating zero, so the length is bounded by `size`.
// The same bound shortens texts: with kDateChars a date beginning "24.12." prints as "24.12".
std::string fieldText(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Builds the pages of one copy; the state is that of one printout run.
class PageFlow {
public:
    // The carry forward opens both the balance and the income total, so that income minus expense
    // equals the balance in every totals line. Carrying 100 forward, with 50 income and 30
    // expense, gives 150, 30 and 120.
    PageFlow(const PageGeometry& g, const CashBookPrintSettings& settings, const CashBookPrintTexts& texts,
             int month, int year, const MonthStart& start)
        : m_g(g), m_settings(settings), m_texts(texts), m_month(month), m_year(year), m_current(start.first),
          m_monthCount(start.count), m_balance(start.carryForward), m_incomeTotal(start.carryForward)
    {
        const int columns = settings.printAccount ? col::kRightEdgeWithAccount : col::kRightEdge;
        m_right = std::min(g.columnX(columns), g.pageWidth);
        const int H = g.lineHeight;
        // The argument is the distance of the first voucher row as page() reaches it: 8 lines down
        // to the headings, then one line and a half. A change to the page head in page() has to be
        // repeated here.
        m_limit = g.bodyLimit(g.top + 9 * H + H / 2);
    }

    std::vector<PrintedPage> run()
    {
        std::vector<PrintedPage> pages;
        // The page is added before its content is known, so a month without vouchers still yields
        // one page with the carry forward and the totals.
        for (bool more = true; more;) {
            pages.emplace_back();
            more = page(pages.back());
        }
        return pages;
    }

private:
    // One page; true when the month goes on on the next one.
    bool page(PrintedPage& p)
    {
        const int T = m_g.top;
        const int H = m_g.lineHeight;
        p.title = m_texts.titleWord + m_texts.monthName + " " + std::to_string(m_year) + m_texts.pageWord +
                  std::to_string(m_page);
        p.rightEdge = m_right;
        // Set anew for each page, because growing the vector in run() can move the pages and leave
        // an older pointer dangling.
        m_items = &p.items;
        add(PrintItem::Header, T, 0, 0, false, {});
        right(col::kBalance, col::kAmountWidth, T + 4 * H, m_texts.carryForward, false);
        left(0, T + 5 * H, p.title, true);
        // On the first page this is the month's carry forward, on later pages the balance after
        // the last voucher of the page before.
        right(col::kBalance, col::kAmountWidth, T + 5 * H, amount(m_balance), true);
        int d = T + 8 * H;
        rule(d - H / 3);
        headings(d);
        d += H;
        rule(d + m_g.charWidth / 2);
        d += H / 2;
        for (;;) {
            if (m_current == nullptr)
                break;
            if (d >= m_limit) {
                rule(d + m_g.charWidth / 2);
                d += H / 2;
                totals(d);
                d += H;
                // Counted up before the footer is written, so the footer of page 1 names page 2,
                // and the next title uses the same number.
                ++m_page;
                left(0, d, m_texts.nextPage + std::to_string(m_page), true);
                return true;
            }
            const Voucher& v = m_current->voucher;
            if (v.month != m_month)
                break;
            // Cancelled vouchers still get a line and count in m_lines, but change neither balance
            // nor totals.
            if (v.cancelled == 0) {
                // Takes the difference first and then adds it, as monthStart() does, so that float
                // rounding agrees and the next month's carry forward matches this month's closing
                // balance.
                const float difference = float(v.income) - float(v.expense);
                m_balance = m_balance + difference;
                m_incomeTotal = m_incomeTotal + float(v.income);
                m_expenseTotal = m_expenseTotal + float(v.expense);
            }
            voucherLine(v, d);
            ++m_lines;
            // Every fourth voucher leaves a progress mark, rounded down: the 4th of 30 gives 400 /
            // 30 = "13%". The count cannot be 0 here, as monthStart() has counted at least the
            // voucher just printed.
            if (m_lines % 4 == 0)
                add(PrintItem::Progress, d, 0, 0, false,
                    std::to_string(static_cast<long>(m_lines) * 100 / m_monthCount) + "%");
            m_current = m_current->next;
            d += H;
        }
        rule(d + m_g.charWidth / 3);
        d += H / 2;
        totals(d);
        // Two rules close the month; a page that continues ends with its footer text instead.
        rule(d + m_g.charHeight);
        rule(d + m_g.charHeight + 3);
        return false;
    }

    void headings(int d)
    {
        left(col::kDate, d, m_texts.date, true);
        right(col::kNumber, col::kNumberWidth, d, m_texts.number, true);
        left(col::kText, d, m_texts.bookingText, true);
        right(col::kVat, col::kVatWidth, d, m_texts.vat, true);
        right(col::kIncome, col::kAmountWidth, d, m_texts.income, true);
        right(col::kExpense, col::kAmountWidth, d, m_texts.expense, true);
        right(col::kBalance, col::kAmountWidth, d, m_texts.balance, true);
        if (m_settings.printAccount)
            left(col::kAccount, d, m_texts.account, true);
    }

    void voucherLine(const Voucher& v, int d)
    {
        const bool zeros = m_settings.showZeroAmounts;
        left(col::kDate, d, fieldText(v.bookingDate, kDateChars), false);
        right(col::kNumber, col::kNumberWidth, d, fieldText(v.voucherNumber, sizeof v.voucherNumber), false);
        left(col::kText, d, fieldText(v.bookingText, sizeof v.bookingText), false);
        // A zero rate or amount leaves its column blank unless the settings ask for zeros; the
        // balance is printed in any case.
        if (float(v.vatRate) != 0.0f || zeros)
            right(col::kVat, col::kVatWidth, d, printRateText(v.vatRate, m_settings.decimal), false);
        if (float(v.income) != 0.0f || zeros)
            right(col::kIncome, col::kAmountWidth, d, amount(v.income), false);
        if (float(v.expense) != 0.0f || zeros) {
            right(col::kExpense, col::kAmountWidth, d, amount(v.expense), false);
            // Colours the item just added, so this has to follow its right() call directly.
            m_items->back().red = m_settings.expensesInRed;
        }
        // page() has already booked this voucher, so the line shows the balance after it.
        right(col::kBalance, col::kAmountWidth, d, amount(m_balance), false);
        // A cancelled voucher says so even without the account column.
        if (v.cancelled != 0)
            left(col::kAccount, d, m_texts.cancelled, false);
        else if (m_settings.printAccount)
            left(col::kAccount, d, fieldText(v.account, sizeof v.account), false);
    }

    void totals(int d)
    {
        right(col::kIncome, col::kAmountWidth, d, amount(m_incomeTotal), true);
        right(col::kExpense, col::kAmountWidth, d, amount(m_expenseTotal), true);
        right(col::kBalance, col::kAmountWidth, d, amount(m_balance), true);
    }

    std::string amount(float value) const { return printAmountText(value, m_settings.decimal); }

    // Every item passes through here. left() and right() differ only in the width they store: 0
    // for the first, the column's width for the second.
    void add(PrintItem::Kind kind, int d, int column, int width, bool bold, std::string text)
    {
        PrintItem& item = m_items->emplace_back();
        item.kind = kind;
        item.distance = d;
        item.column = column;
        item.width = width;
        item.bold = bold;
        item.text = std::move(text);
    }
    void left(int column, int d, std::string text, bool bold) { add(PrintItem::Text, d, column, 0, bold, std::move(text)); }
    void right(int column, int width, int d, std::string text, bool bold)
    {
        add(PrintItem::Text, d, column, width, bold, std::move(text));
    }
    void rule(int d) { add(PrintItem::Rule, d, 0, 0, false, {}); }

    // These refer to the caller's objects, so a PageFlow must not outlive them; cashBookPages()
    // uses it up within one expression.
    const PageGeometry& m_g;
    const CashBookPrintSettings& m_settings;
    const CashBookPrintTexts& m_texts;
    int m_month;
    int m_year;
    const VoucherNode* m_current;
    int m_monthCount;
    float m_balance;
    float m_incomeTotal;
    float m_expenseTotal = 0.0f;
    int m_page = 1;
    int m_lines = 0;
    int m_right = 0;
    int m_limit = 0;
    std::vector<PrintItem>* m_items = nullptr;
};

} // namespace

bool cashBookPrintable(int sortKind, int sortAscending)
{
    // The flag has to be exactly 1; other nonzero values are refused too.
    return sortKind == kDateSortKind && sortAscending == 1;
}

MonthStart monthStart(const VoucherList& list, float openingBalance, int month)
{
    MonthStart start;
    start.carryForward = openingBalance;
    const VoucherNode* node = list.head();
    // Sums up what earlier months changed, without cancelled vouchers: opening at 100, with 50
    // income in month 1 and 20 expense in month 2, month 3 starts at 130.
    for (; node != nullptr && node->voucher.month < month; node = node->next) {
        if (node->voucher.cancelled == 0) {
            const float difference = float(node->voucher.income) - float(node->voucher.expense);
            start.carryForward = start.carryForward + difference;
        }
    }
    // For a month without vouchers this is a later month's node or null, with the count at 0;
    // page() then stops before printing a voucher line.
    start.first = node;
    // Counts cancelled vouchers too, because they take up lines and the progress percentage is
    // measured in lines.
    for (; node != nullptr && node->voucher.month == month; node = node->next)
        ++start.count;
    return start;
}

std::vector<PrintedPage> cashBookPages(const VoucherList& list, float openingBalance, int month, int year,
                                       const PageGeometry& geometry, const CashBookPrintSettings& settings,
                                       const CashBookPrintTexts& texts)
{
    return PageFlow(geometry, settings, texts, month, year, monthStart(list, openingBalance, month)).run();
}

} // namespace ldg
