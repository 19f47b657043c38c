/*
 * Lays out the open-item list as pages of positioned texts, rules and progress marks.
 * openItemPages builds one PageFlow and runs it; run() asks page() for page after page until that
 * reports the end of the list. The current record, the running total, the page number and the
 * record counter are members, so each page resumes where the one before it stopped. Text, rules
 * and marks all reach the page through add(), which appends to the page that page() has just made
 * current.
 */
#include "openitems/core/OpenItemPrintout.h"

#include "common/core/AmountText.h"
#include "common/core/PrintAmounts.h"
#include "openitems/core/OpenItemList.h"

#include <algorithm>
#include <cstring>

namespace ldg {

namespace {

namespace col = openitem_columns;

// Serves a single run: the list position only moves forward and the total is not reset, so a
// second printout needs a new object.
class PageFlow {
public:
    PageFlow(const OpenItemList& list, const PageGeometry& g, bool printAccount, char decimal,
             const OpenItemPrintTexts& texts)
        : m_g(g), m_printAccount(printAccount), m_decimal(decimal), m_texts(texts), m_current(list.head()),
          m_count(list.countOpenItems())
    {
        // The right edge moves outwards when the account column is printed, but it is capped at
        // the page width.
        const int columns = printAccount ? col::kRightEdgeWithAccount : col::kRightEdge;
        m_right = std::min(g.columnX(columns), g.pageWidth);
        const int H = g.lineHeight;
        // The argument is the distance of the first row as page() reaches it: 8 lines to the
        // headings, one more below them, then half a line. With top 100 and line height 20 both
        // come to 290. A change to the head of the page has to be made in both places.
        m_limit = g.bodyLimit(g.top + 9 * H + H / 2);
    }

    std::vector<PrintedPage> run()
    {
        std::vector<PrintedPage> pages;
        if (m_current == nullptr)
            return pages;
        // The loop makes the page before filling it. Growing the vector may move earlier pages,
        // which is harmless because page() points m_items at the new page each time.
        for (bool more = true; more;) {
            pages.emplace_back();
            more = page(pages.back());
        }
        return pages;
    }

private:
    // One page; true when the list goes on on the next one.
    bool page(PrintedPage& p)
    {
        const int T = m_g.top;
        const int H = m_g.lineHeight;
        p.title = m_texts.title + m_texts.pageWord + std::to_string(m_page);
        p.rightEdge = m_right;
        // Must come before the first add(), which writes through this pointer.
        m_items = &p.items;
        add(PrintItem::Header, T, 0, 0, false, {});
        left(0, T + 5 * H, m_texts.title, true);
        int d = T + 8 * H;
        rule(d - H / 3);
        headings(d);
        d += H;
        rule(d + m_g.charWidth / 2);
        d += H / 2;
        for (; m_current != nullptr; m_current = m_current->next) {
            const OpenItem& item = m_current->item;
            // A record with a zero amount prints no line and cannot cause a page break, but it
            // still counts for the total and the progress. Payments that follow the last printed
            // item are therefore already in the total carried over.
            if (float(item.amount) != 0.0f) {
                // Tested before the line is printed. Returning here skips the loop's step to the
                // next record, so the item that found no room becomes the first line of the next
                // page and is not yet in the total shown here.
                if (d >= m_limit) {
                    rule(d + m_g.charWidth / 2);
                    d += H / 2;
                    right(col::kOpen, col::kAmountWidth, d, formatAmountWith("%.2f", m_total, m_decimal), true);
                    ++m_page;
                    left(0, d, m_texts.nextPage + std::to_string(m_page), true);
                    return true;
                }
                line(item, d);
                d += H;
            }
            // An item's own paid sum is not subtracted, because its payment records are; doing
            // both would count payments twice. An item of 100.00 and a payment record with amount
            // 0 and 30.00 paid leave 70.00.
            m_total = m_total + float(item.amount);
            if (item.isPartialPayment())
                m_total = m_total - float(item.paidAmount);
            ++m_counter;
            // Every eighth record leaves a progress mark among the page's items: record 16 of 40
            // gives "40%".
            if (m_counter % 8 == 0)
                add(PrintItem::Progress, d, 0, 0, false, std::to_string(long(m_counter) * 100 / m_count) + "%");
        }
        rule(d + m_g.charWidth / 2);
        d += H / 2;
        left(0, d, m_texts.total + formatAmountWith("%.2f", m_total, m_decimal), true);
        return false;
    }

    void headings(int d)
    {
        left(col::kDate, d, m_texts.date, true);
        left(col::kText, d, m_texts.bookingText, true);
        right(col::kAmount, col::kAmountWidth, d, m_texts.amount, true);
        right(col::kPaid, col::kAmountWidth, d, m_texts.paid, true);
        right(col::kOpen, col::kAmountWidth, d, m_texts.open, true);
        if (m_printAccount)
            left(col::kAccount, d, m_texts.account, true);
    }

    void line(const OpenItem& item, int d)
    {
        // The fixed fields may be filled to the last byte without a closing zero, so strnlen
        // bounds each read.
        left(col::kDate, d, std::string(item.bookingDate, strnlen(item.bookingDate, 10)), false);
        left(col::kText, d, std::string(item.bookingText, strnlen(item.bookingText, sizeof item.bookingText)), false);
        right(col::kAmount, col::kAmountWidth, d, printAmountText(item.amount, m_decimal), false);
        right(col::kPaid, col::kAmountWidth, d, printAmountText(item.paidAmount, m_decimal), false);
        // Here the item's paid sum is used, so the line shows the open amount without looking at
        // the payment records.
        const float open = float(item.amount) - float(item.paidAmount);
        right(col::kOpen, col::kAmountWidth, d, printAmountText(open, m_decimal), false);
        if (m_printAccount)
            left(col::kAccount, d, std::string(item.account, strnlen(item.account, sizeof item.account)), false);
    }

    void add(PrintItem::Kind kind, int d, int column, int width, bool bold, std::string text)
    {
        // The reference holds only until the next item is appended, since the vector may then move
        // its contents.
        PrintItem& item = m_items->emplace_back();
        item.kind = kind;
        item.distance = d;
        item.column = column;
        item.width = width;
        item.bold = bold;
        item.text = std::move(text);
    }
    // Left-aligned text carries width 0, while right() passes the width of its column.
    void left(int column, int d, std::string text, bool bold) { add(PrintItem::Text, d, column, 0, bold, std::move(text)); }
    void right(int column, int width, int d, std::string text, bool bold)
    {
        add(PrintItem::Text, d, column, width, bold, std::move(text));
    }
    void rule(int d) { add(PrintItem::Rule, d, 0, 0, false, {}); }

    const PageGeometry& m_g;
    bool m_printAccount;
    char m_decimal;
    const OpenItemPrintTexts& m_texts;
    // The next record not yet handled; null once the list is done.
    const OpenItemNode* m_current;
    int m_count;
    int m_counter = 0;
    float m_total = 0.0f;
    int m_page = 1;
    int m_right = 0;
    int m_limit = 0;
    std::vector<PrintItem>* m_items = nullptr;
};

} // namespace

std::vector<PrintedPage> openItemPages(const OpenItemList& list, const PageGeometry& geometry, bool printAccount,
                                       char decimal, const OpenItemPrintTexts& texts)
{
    // The flow keeps references to the geometry and the texts, which is enough because it ends
    // with this expression.
    return PageFlow(list, geometry, printAccount, decimal, texts).run();
}

} // namespace ldg
