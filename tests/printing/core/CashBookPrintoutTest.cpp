// The cash book printout without a printer: the month's start and
// carry-forward, the page flow with its totals on every page's foot, the
// running balance, cancelled vouchers, zero values, red expenses, a month
// that fills exactly one page and a month without vouchers.
#include "printing/core/CashBookPrintout.h"

#include "common/core/FixedField.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace ldg {
namespace {

namespace col = cashbook_columns;

// The members with defaults stand last, so {2, 10, 0} is enough for an ordinary February voucher
// with an income of 10.
struct Entry {
    int month;
    float income;
    float expense;
    bool cancelled = false;
    float vatRate = 0.0f;
};

// A list in ascending date order, one voucher a day of its month.
class ListOf {
public:
    explicit ListOf(const std::vector<Entry>& entries)
    {
        int number = 0;
        for (const Entry& e : entries) {
            VoucherNode* node = VoucherList::newVoucher();
            Voucher& v = node->voucher;
            ++number;
            char text[32];
            // The day is one above the voucher's number, so the second voucher of February is
            // dated 03.02. The remainder keeps it between 1 and 28, which every month has.
            std::snprintf(text, sizeof text, "%02d.%02d.2024", number % 28 + 1, e.month);
            storeField(v.bookingDate, text);
            // Right-aligned to five characters, hence the expected "    2" on the page.
            std::snprintf(text, sizeof text, "%5d", number);
            storeField(v.voucherNumber, text);
            // Padded with blanks to 40 characters, so the printed text of voucher 2 is "Text 2"
            // and 34 blanks.
            std::snprintf(v.bookingText, sizeof v.bookingText, "%-40s", ("Text " + std::to_string(number)).c_str());
            std::snprintf(v.account, sizeof v.account, "Konto %d", number);
            v.income = e.income;
            v.expense = e.expense;
            v.vatRate = e.vatRate;
            v.month = static_cast<int16_t>(e.month);
            v.cancelled = static_cast<int16_t>(e.cancelled ? 1 : 0);
            m_list.append(node);
        }
    }
    const VoucherList& list() const { return m_list; }

private:
    VoucherList m_list;
};

// The blanks and the comma inside these words are part of the layout: title word, month, year and
// page word join to "Kassenbuch Februar 2024, Seite 1".
CashBookPrintTexts texts()
{
    CashBookPrintTexts t;
    t.monthName = "Februar";
    t.titleWord = "Kassenbuch ";
    t.pageWord = ", Seite ";
    // Split because "b" and "e" are hexadecimal digits and would be taken into the escape.
    t.carryForward = "\xDC" "bertrag";
    t.nextPage = "Weiter auf Seite ";
    t.cancelled = "storniert";
    t.date = "Datum";
    t.number = "Beleg";
    t.bookingText = "Buchungstext";
    t.vat = "USt%";
    t.income = "Einnahme";
    t.expense = "Ausgabe";
    t.balance = "Bestand";
    t.account = "Konto";
    return t;
}

// H = h = 40, w = 10; the body starts at 9H + H/2 = 380 and five lines fit
// above the limit 580.
constexpr int kH = 40;
// The expected distances are built on this value. It must agree with what the printout works out
// from the heights in geometry(), or the helpers look for lines in the wrong places.
constexpr int kFirstLine = 380;
constexpr int kLinesPerPage = 5;

PageGeometry geometry()
{
    PageGeometry g;
    g.left = 100;
    g.top = 0;
    g.charHeight = 40;
    g.charWidth = 10;
    g.lineHeight = kH;
    // 380 + 5 * 40 = 580, which is where the sixth line would begin.
    g.limit = kFirstLine + kLinesPerPage * kH;
    g.pageWidth = 2100;
    g.pageLength = 2970;
    return g;
}

// The default opening balance of 100 is contained in most of the expected sums below.
std::vector<PrintedPage> pages(const ListOf& l, int month, CashBookPrintSettings s = {}, float opening = 100.0f)
{
    return cashBookPages(l.list(), opening, month, 2024, geometry(), s, texts());
}

// The pointers lead into the page's own items, so the page must outlive the result.
std::vector<const PrintItem*> textsAt(const PrintedPage& p, int distance)
{
    std::vector<const PrintItem*> out;
    for (const PrintItem& item : p.items)
        if (item.kind == PrintItem::Text && item.distance == distance)
            out.push_back(&item);
    return out;
}

// Gives a copy of the first text at this place, or nothing. Tests that go on to use the item
// assert it first where its absence is a possible outcome.
std::optional<PrintItem> at(const PrintedPage& p, int distance, int column)
{
    for (const PrintItem* item : textsAt(p, distance))
        if (item->column == column)
            return *item;
    return std::nullopt;
}

std::string textAt(const PrintedPage& p, int distance, int column)
{
    const auto item = at(p, distance, column);
    // The marker differs from any printed text, so a missing item cannot be mistaken for a blank
    // one.
    return item ? item->text : "<none>";
}

int lineDistance(int line) { return kFirstLine + line * kH; }

// The foot's totals: the last bold income item of the page.
struct Foot {
    std::string income, expense, balance;
    int distance = 0;
};
// Looks for the distance first and then reads all three totals there. Voucher amounts are not bold
// and the bold heading is excluded by its text, so what remains in the income column is the total.
// Without one, the distance stays 0.
Foot foot(const PrintedPage& p)
{
    Foot f;
    for (const PrintItem& item : p.items)
        if (item.kind == PrintItem::Text && item.bold && item.column == col::kIncome && item.text != "Einnahme")
            f.distance = item.distance;
    f.income = textAt(p, f.distance, col::kIncome);
    f.expense = textAt(p, f.distance, col::kExpense);
    f.balance = textAt(p, f.distance, col::kBalance);
    return f;
}

// Each voucher prints its date in normal type. The title, the heading and the line to the next
// page use the same column but are bold, so they are not counted.
int voucherLines(const PrintedPage& p)
{
    int n = 0;
    for (const PrintItem& item : p.items)
        if (item.kind == PrintItem::Text && item.column == col::kDate && !item.bold)
            ++n;
    return n;
}

TEST(CashBookPrintable, OnlyDateAscending)
{
    EXPECT_TRUE(cashBookPrintable(0, 1));
    const std::pair<int, int> refused[] = {{0, 0}, {1, 1}, {2, 1}, {1, 0}, {0, 2}};
    for (auto [kind, ascending] : refused)
        EXPECT_FALSE(cashBookPrintable(kind, ascending)) << kind << "/" << ascending;
}

// A month with the balance expected before its first voucher and the number of vouchers expected
// in it.
struct StartCase {
    int month;
    float carryForward;
    int count;
};

class MonthStartCases : public ::testing::TestWithParam<StartCase> {};

// Opening 100; January +50 and a cancelled +1000; February -20, +5; April +7.
TEST_P(MonthStartCases, CarryForwardAndCount)
{
    // For March the sum is 100 + 50 - 20 + 5 = 135, with the cancelled 1000 left out. It still
    // counts as a voucher, which is why January has two.
    const ListOf l({{1, 50, 0}, {1, 1000, 0, true}, {2, 0, 20}, {2, 5, 0}, {4, 7, 0}});
    const StartCase& c = GetParam();
    const MonthStart s = monthStart(l.list(), 100.0f, c.month);
    EXPECT_FLOAT_EQ(s.carryForward, c.carryForward);
    EXPECT_EQ(s.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Months, MonthStartCases,
                         ::testing::Values(StartCase{1, 100, 2}, StartCase{2, 150, 2},
                                           // March has no voucher: April's does not belong to its carry-forward.
                                           StartCase{3, 135, 0}, StartCase{4, 135, 1},
                                           StartCase{12, 142, 0}));

TEST(CashBookPages, FirstPageHeaderCarryForwardHeadingsLinesAndEndBlock)
{
    // January's 50 raises the opening 100 to the carry-forward of 150. February then runs to 180
    // and, after the expense, to 167.50.
    const ListOf l({{1, 50, 0}, {2, 30, 0, false, 19}, {2, 0, 12.5f}});
    CashBookPrintSettings s;
    s.printAccount = true;
    const auto result = pages(l, 2, s);
    ASSERT_EQ(result.size(), 1u);
    const PrintedPage& p = result[0];
    EXPECT_EQ(p.title, "Kassenbuch Februar 2024, Seite 1");
    // The left margin of 100 plus 143 characters of width 10, which is the width with the account
    // column.
    EXPECT_EQ(p.rightEdge, 100 + 143 * 10);
    ASSERT_FALSE(p.items.empty());
    EXPECT_EQ(p.items[0].kind, PrintItem::Header);
    EXPECT_EQ(p.items[0].distance, 0);

    const auto carry = at(p, 4 * kH, col::kBalance);
    ASSERT_TRUE(carry);
    EXPECT_EQ(carry->text, "\xDC" "bertrag");
    EXPECT_EQ(carry->width, 12);
    EXPECT_FALSE(carry->bold);
    EXPECT_EQ(textAt(p, 5 * kH, 0), p.title);
    EXPECT_EQ(textAt(p, 5 * kH, col::kBalance), "    150,00");
    EXPECT_TRUE(at(p, 5 * kH, col::kBalance)->bold);

    // The columns are written as numbers and not through the named constants, so moving a column
    // by accident shows up here.
    const std::vector<std::pair<int, std::string>> headings = {
        {0, "Datum"}, {6, "Beleg"}, {13, "Buchungstext"}, {54, "USt%"}, {60, "Einnahme"},
        {72, "Ausgabe"}, {84, "Bestand"}, {97, "Konto"}};
    for (const auto& [column, text] : headings) {
        EXPECT_EQ(textAt(p, 8 * kH, column), text);
        EXPECT_TRUE(at(p, 8 * kH, column)->bold) << text;
    }

    // Voucher lines: texts in their columns, running balance after each.
    const int d0 = lineDistance(0);
    EXPECT_EQ(textAt(p, d0, col::kDate), "03.02");
    EXPECT_EQ(textAt(p, d0, col::kNumber), "    2");
    EXPECT_EQ(at(p, d0, col::kNumber)->width, 6);
    EXPECT_EQ(textAt(p, d0, col::kText), std::string("Text 2") + std::string(34, ' '));
    EXPECT_EQ(textAt(p, d0, col::kVat), "19,00");
    EXPECT_EQ(at(p, d0, col::kVat)->width, 5);
    EXPECT_EQ(textAt(p, d0, col::kIncome), "     30,00");
    EXPECT_EQ(textAt(p, d0, col::kBalance), "    180,00");
    EXPECT_EQ(textAt(p, d0, col::kAccount), "Konto 2");
    EXPECT_EQ(textAt(p, lineDistance(1), col::kExpense), "     12,50");
    EXPECT_EQ(textAt(p, lineDistance(1), col::kBalance), "    167,50");

    // End block: rule at d + w/3, totals H/2 lower, the double rule below.
    const int d = lineDistance(2);
    const Foot f = foot(p);
    EXPECT_EQ(f.distance, d + kH / 2);
    // The income total starts from the carry-forward: 150 + 30 = 180. Income less expense
    // therefore gives the balance at the foot.
    EXPECT_EQ(f.income, "    180,00");
    EXPECT_EQ(f.expense, "     12,50");
    EXPECT_EQ(f.balance, "    167,50");
    std::vector<int> rules;
    for (const PrintItem& item : p.items)
        if (item.kind == PrintItem::Rule)
            rules.push_back(item.distance);
    // In numbers these are 307, 365, 463, 520 and 523: two rules around the headings, one under
    // the last voucher and the double one below the totals at 480.
    EXPECT_EQ(rules, (std::vector<int>{8 * kH - kH / 3, 9 * kH + 5, d + 3, f.distance + 40, f.distance + 43}));
}

TEST(CashBookPages, TotalsIncludeTheCarryForwardAndRunOverEveryPage)
{
    // January +1000, then twelve February vouchers: 5 + 5 + 2 lines.
    std::vector<Entry> entries = {{1, 1000, 0}};
    // Even positions bring 10, odd ones cost 3. Page 1 thus holds three incomes and two expenses,
    // page 2 the reverse, and page 3 one of each.
    for (int i = 0; i < 12; ++i)
        entries.push_back(i % 2 == 0 ? Entry{2, 10, 0} : Entry{2, 0, 3});
    // A March voucher behind the month, which must not reach any line or total.
    entries.push_back({3, 99, 0});
    const ListOf l(entries);
    const auto result = pages(l, 2);
    ASSERT_EQ(result.size(), 3u);
    const char* incomes[] = {"   1130,00", "   1150,00", "   1160,00"};
    const char* expenses[] = {"      6,00", "     15,00", "     18,00"};
    const char* balances[] = {"   1124,00", "   1135,00", "   1142,00"};
    // Each page after the first begins with the balance at the foot of the one before. The first
    // begins with 100 + 1000.
    const char* carried[] = {"   1100,00", "   1124,00", "   1135,00"};
    for (std::size_t i = 0; i < result.size(); ++i) {
        const PrintedPage& p = result[i];
        EXPECT_EQ(p.title, "Kassenbuch Februar 2024, Seite " + std::to_string(i + 1));
        EXPECT_EQ(textAt(p, 5 * kH, col::kBalance), carried[i]) << i;
        EXPECT_EQ(voucherLines(p), i < 2 ? kLinesPerPage : 2) << i;
        const Foot f = foot(p);
        EXPECT_EQ(f.income, incomes[i]) << i;
        EXPECT_EQ(f.expense, expenses[i]) << i;
        EXPECT_EQ(f.balance, balances[i]) << i;
    }
    // A full page ends with the line to the next page, in bold, H below the totals.
    const Foot f = foot(result[0]);
    // 380 + 200 + 20 = 600, beyond the limit of 580: the limit holds for voucher lines, and the
    // foot is placed below it.
    EXPECT_EQ(f.distance, lineDistance(kLinesPerPage) + kH / 2);
    const auto next = at(result[0], f.distance + kH, 0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, "Weiter auf Seite 2");
    EXPECT_TRUE(next->bold);
    EXPECT_EQ(textAt(result[1], f.distance + kH, 0), "Weiter auf Seite 3");
}

TEST(CashBookPages, CancelledVoucherPrintsItsAmountsButCountsNowhere)
{
    // The balance goes 140, 140, 145. The cancelled line repeats the balance before it, and its 25
    // is missing from the expense total.
    const ListOf l({{2, 40, 0}, {2, 0, 25, true}, {2, 5, 0}});
    for (bool account : {false, true}) {
        CashBookPrintSettings s;
        s.printAccount = account;
        const PrintedPage p = pages(l, 2, s)[0];
        EXPECT_EQ(p.rightEdge, 100 + (account ? 143 : 96) * 10);
        const int d = lineDistance(1);
        EXPECT_EQ(textAt(p, d, col::kExpense), "     25,00");
        EXPECT_EQ(textAt(p, d, col::kBalance), "    140,00");
        // The word takes the place of the account and is printed even when the account column is
        // switched off and the page is only 96 characters wide.
        EXPECT_EQ(textAt(p, d, col::kAccount), "storniert");
        EXPECT_EQ(textAt(p, lineDistance(0), col::kAccount), account ? "Konto 1" : "<none>");
        const Foot f = foot(p);
        EXPECT_EQ(f.income, "    145,00");
        EXPECT_EQ(f.expense, "      0,00");
        EXPECT_EQ(f.balance, "    145,00");
    }
}

struct ZeroCase {
    bool showZeros;
    bool red;
    Entry entry;
    const char* vat;
    const char* income;
    const char* expense;
};

class ZeroValueCases : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroValueCases, ZeroAmountsAndRatesAreLeftOutUnlessShownAndExpensesMayBeRed)
{
    const ZeroCase& c = GetParam();
    const ListOf l({c.entry});
    CashBookPrintSettings s;
    s.showZeroAmounts = c.showZeros;
    s.expensesInRed = c.red;
    // An opening of 0 keeps the balance to what the voucher itself brings. The balance column must
    // be filled in every case, whatever the settings.
    const PrintedPage p = pages(l, c.entry.month, s, 0.0f)[0];
    const int d = lineDistance(0);
    EXPECT_EQ(textAt(p, d, col::kVat), c.vat);
    EXPECT_EQ(textAt(p, d, col::kIncome), c.income);
    EXPECT_EQ(textAt(p, d, col::kExpense), c.expense);
    EXPECT_NE(textAt(p, d, col::kBalance), "<none>");
    // Every item on the page is checked, so the test also fails if the heading or the expense
    // total turns red along with the voucher's amount.
    for (const PrintItem& item : p.items)
        EXPECT_EQ(item.red, c.red && item.distance == d && item.column == col::kExpense) << item.text;
}

// The cases separate the two rules: a missing rate or amount appears as zero only when asked for,
// a rate of 7 prints regardless, and red applies to the expense alone even when the line has an
// income too.
INSTANTIATE_TEST_SUITE_P(
    Lines, ZeroValueCases,
    ::testing::Values(ZeroCase{false, false, {5, 10, 0}, "<none>", "     10,00", "<none>"},
                      ZeroCase{true, false, {5, 10, 0}, " 0,00", "     10,00", "      0,00"},
                      ZeroCase{false, false, {5, 10, 0, false, 7}, " 7,00", "     10,00", "<none>"},
                      ZeroCase{false, true, {5, 0, 4}, "<none>", "<none>", "      4,00"},
                      ZeroCase{true, true, {5, 4, 4}, " 0,00", "      4,00", "      4,00"}));

TEST(CashBookPages, AMonthFillingThePageExactly)
{
    std::vector<Entry> month(kLinesPerPage, Entry{2, 1, 0});
    // Last month of the list: the flow ends on the page.
    EXPECT_EQ(pages(ListOf(month), 2).size(), 1u);
    // A voucher of the next month follows: the full page goes on to a page
    // with only the header, the carry-forward, the headings and the end block.
    month.push_back({3, 1, 0});
    // Whether the second page appears depends on a voucher following in the list, not on one
    // following in the month.
    const auto result = pages(ListOf(month), 2);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(voucherLines(result[0]), kLinesPerPage);
    EXPECT_EQ(voucherLines(result[1]), 0);
    EXPECT_EQ(textAt(result[1], 5 * kH, col::kBalance), "    105,00");
    // With no voucher lines the end block starts at the first line's place, so the totals are at
    // 380 + 20 = 400. The balance is 100 plus five times 1.
    EXPECT_EQ(foot(result[1]).distance, kFirstLine + kH / 2);
    EXPECT_EQ(foot(result[1]).balance, "    105,00");
}

TEST(CashBookPages, AMonthWithoutVouchersPrintsOnePageWithItsCarryForward)
{
    // Only January's 20 lies before February. The later vouchers must change neither the
    // carry-forward nor the totals.
    const ListOf l({{1, 20, 0}, {3, 0, 5}, {4, 1000, 0}});
    const auto result = pages(l, 2);
    ASSERT_EQ(result.size(), 1u);
    const PrintedPage& p = result[0];
    EXPECT_EQ(voucherLines(p), 0);
    EXPECT_EQ(textAt(p, 5 * kH, col::kBalance), "    120,00");
    const Foot f = foot(p);
    EXPECT_EQ(f.income, "    120,00");
    EXPECT_EQ(f.expense, "      0,00");
    EXPECT_EQ(f.balance, "    120,00");
    // Even a list without a single voucher yields a page, so callers can count on at least one.
    EXPECT_EQ(pages(ListOf(std::vector<Entry>{}), 7).size(), 1u);
}

TEST(CashBookPages, ProgressEveryFourthLineAsAShareOfTheMonth)
{
    const ListOf l(std::vector<Entry>(10, Entry{6, 1, 0}));
    std::vector<std::string> progress;
    for (const PrintedPage& p : pages(l, 6))
        for (const PrintItem& item : p.items)
            if (item.kind == PrintItem::Progress)
                progress.push_back(item.text);
    // Four of ten lines make 40% and eight make 80%. With five lines to a page the eighth is on
    // the second, so the count runs on over the page break.
    EXPECT_EQ(progress, (std::vector<std::string>{"40%", "80%"}));
}

TEST(CashBookPages, TheRightEdgeStaysOnTheSheet)
{
    PageGeometry g = geometry();
    g.pageWidth = 1000;
    CashBookPrintSettings s;
    s.printAccount = true;
    const ListOf l({{1, 1, 0}});
    // The full width would end at 100 + 143 * 10 = 1530, so it is cut to the sheet's 1000.
    EXPECT_EQ(cashBookPages(l.list(), 0, 1, 2024, g, s, texts())[0].rightEdge, 1000);
}

TEST(CashBookPages, NoRoomForABodyLineStillEndsTheMonth)
{
    PageGeometry g = geometry();
    // Neither the limit nor the sheet's length leaves space below the headings. Each page must
    // still take one voucher, or the flow would never get to the end of the month.
    g.limit = 0;
    g.pageLength = kFirstLine;   // even the sheet leaves no room: a line a page
    const ListOf l(std::vector<Entry>(3, Entry{1, 1, 0}));
    const auto result = cashBookPages(l.list(), 0, 1, 2024, g, {}, texts());
    // Three vouchers on three pages, with no empty page after the last.
    ASSERT_EQ(result.size(), 3u);
    for (const PrintedPage& p : result)
        EXPECT_EQ(voucherLines(p), 1);
}

} // namespace
} // namespace ldg
