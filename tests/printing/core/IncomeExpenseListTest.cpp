// The income/expense list without windows: an account's result with
// prefixes and cancelled vouchers, the line texts ("Beleg "/"Belege", red
// only with the option), the caption, and the printout's page flow.
#include "printing/core/IncomeExpenseList.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace ldg;

namespace {

// The tests fill the fields by position. A booking written without the fifth value counts as not
// cancelled.
struct Booking {
    const char* account;
    int month;
    float income;
    float expense;
    int cancelled = 0;
};

class Year {
public:
    explicit Year(const std::vector<Booking>& bookings)
    {
        for (const Booking& b : bookings) {
            VoucherNode* n = VoucherList::newVoucher();
            // At most size - 1 characters are copied, so even an overlong name leaves the last
            // byte of the field untouched.
            std::strncpy(n->voucher.account, b.account, sizeof n->voucher.account - 1);
            n->voucher.month = static_cast<int16_t>(b.month);
            n->voucher.income = b.income;
            n->voucher.expense = b.expense;
            n->voucher.cancelled = static_cast<int16_t>(b.cancelled);
            list.append(n);
        }
    }
    VoucherList list;
};

IncomeExpenseTexts texts()
{
    // The blank at the end of "Beleg " makes singular and plural both six characters wide.
    return {"Einnahmen/Ausgaben-Liste  - ", "Belege", "Beleg ", "Weiter auf Seite ", ", Seite "};
}

PageGeometry geometry()
{
    PageGeometry g;
    g.left = 200;
    g.top = 150;
    g.charHeight = 40;
    g.charWidth = 20;
    g.lineHeight = 50;
    g.limit = 1000; // room for (1000 - 500) / 50 = 10 lines on a page
    g.pageWidth = 2100;
    g.pageLength = 2970;
    return g;
}

} // namespace

TEST(IncomeExpenseList, ResultsWithPrefixesAndCancelledVouchers)
{
    // The accounts differ by suffix and by case, and one booking lies in another month, so each
    // part of the matching rule shows up in a sum.
    const Year year({{"Bank", 2, 100.0f, 0.0f},
                     {"Bank 2", 2, 0.0f, 30.0f},
                     {"Bank", 2, 5.0f, 0.0f, 1},
                     {"bank", 2, 7.0f, 0.0f},
                     {"Bank", 3, 1000.0f, 0.0f}});
    // Name, first and last month, then the expected net and count. "Bank" in February gives 100 -
    // 30 + 5 = 75 from three vouchers; "bank" with its 7 stays out because case matters. Over the
    // whole year March adds 1000, which makes 1075 from four. The prefix works one way: "Bank 2"
    // does not collect the vouchers of "Bank".
    const struct {
        const char* name;
        int from;
        int to;
        float net;
        int count;
    } cases[] = {
        {"Bank", 2, 2, 75.0f, 3},  // Bank 2 and the cancelled voucher count too
        {"Bank 2", 1, 12, -30.0f, 1},
        {"bank", 1, 12, 7.0f, 1},
        {"Bank", 1, 12, 1075.0f, 4},
        {"Kasse", 1, 12, 0.0f, 0},
    };
    for (const auto& c : cases) {
        const AccountResult r = accountResult(year.list, c.name, c.from, c.to);
        EXPECT_FLOAT_EQ(r.net, c.net) << c.name;
        EXPECT_EQ(r.count, c.count) << c.name;
    }
    // All names in one walk: the same results, bit for bit.
    const std::vector<std::string> names = {"Bank", "Bank 2", "bank", "Kasse", "Bank"};
    // "Bank" stands twice in the names: a repeated name must get its full result again, not what
    // the first one left over. Results come back in the order of the names.
    const std::vector<AccountResult> all = accountResults(year.list, names, 2, 2);
    ASSERT_EQ(all.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const AccountResult one = accountResult(year.list, names[i], 2, 2);
        // Compared exactly, unlike the table above. A float sum can depend on the order of
        // addition, so both functions have to add the vouchers in the same order.
        EXPECT_EQ(all[i].net, one.net) << names[i];
        EXPECT_EQ(all[i].count, one.count) << names[i];
    }
}

TEST(IncomeExpenseList, LineTextsAndCaption)
{
    // A net of zero gives an empty amount unless zero amounts are switched on. Amounts are padded
    // to eight characters and counts to five. Red needs both a negative net and the option, and
    // only a count of 1 takes the singular.
    const struct {
        float net;
        int count;
        bool zero;
        bool red;
        const char* amount;
        bool isRed;
        const char* number;
        const char* word;
    } cases[] = {
        {0.0f, 0, false, false, "", false, "    0", "Belege"},
        {0.0f, 0, true, false, "    0,00", false, "    0", "Belege"},
        {12.5f, 1, false, true, "   12,50", false, "    1", "Beleg "},
        {-12.5f, 2, false, false, "  -12,50", false, "    2", "Belege"},
        {-12.5f, 2, false, true, "  -12,50", true, "    2", "Belege"},
    };
    for (const auto& c : cases) {
        IncomeExpenseSettings s;
        s.showZeroAmounts = c.zero;
        s.expensesInRed = c.red;
        const IncomeExpenseLine line = incomeExpenseLine({c.net, c.count}, s, texts());
        EXPECT_EQ(line.amount, c.amount);
        EXPECT_EQ(line.red, c.isRed);
        EXPECT_EQ(line.number, c.number);
        EXPECT_EQ(line.word, c.word);
    }
    EXPECT_EQ(incomeExpenseCaption(texts(), "1. Quartal", 1993), "Einnahmen/Ausgaben-Liste  - 1. Quartal 1993");
}

TEST(IncomeExpenseList, PagesOfTenLinesWithTheirTitlesAndProgress)
{
    const Year year({{"Konto 3", 1, 10.0f, 0.0f}});
    std::vector<std::string> names;
    for (int i = 1; i <= 23; ++i)
        names.push_back("Konto " + std::to_string(i));
    // 23 names at ten lines a page make pages of 10, 10 and 3 lines.
    const IncomeExpensePrintout out = incomeExpensePages(names, false, 23, year.list, 1, 12, "Liste", geometry(),
                                                         IncomeExpenseSettings{}, texts());
    EXPECT_FALSE(out.readError);
    ASSERT_EQ(out.pages.size(), 3u);
    EXPECT_EQ(out.pages[0].title, "Liste, Seite 1");
    EXPECT_EQ(out.pages[2].title, "Liste, Seite 3");
    EXPECT_EQ(out.pages[0].rightEdge, 90 * 20);

    std::vector<std::string> firstPage;
    std::vector<std::string> progress;
    for (const PrintItem& item : out.pages[0].items) {
        if (item.kind == PrintItem::Text)
            firstPage.push_back(item.text);
        if (item.kind == PrintItem::Progress)
            progress.push_back(item.text);
    }
    EXPECT_EQ(firstPage.front(), "Liste, Seite 1");
    EXPECT_EQ(firstPage.back(), "Weiter auf Seite 2");
    EXPECT_EQ(progress.front(), "8%"); // 2 x 100 / 23
    // Ten lines with a first entry of 8% after two of them fit one progress entry for every second
    // line: 10 / 2 = 5.
    EXPECT_EQ(progress.size(), 5u);
    // Konto 3 has its amount and "Beleg ".
    const auto& items = out.pages[0].items;
    const auto at = std::find_if(items.begin(), items.end(), [](const PrintItem& i) { return i.text == "   10,00"; });
    ASSERT_NE(at, items.end());
    EXPECT_EQ(at->width, 48);
    // Top margin 150, then seven line heights before the first account, then two more because
    // Konto 3 is the third: 150 + 350 + 100 = 600.
    EXPECT_EQ(at->distance, 150 + 7 * 50 + 2 * 50);

    // Each account line puts one text at column 56, so counting those texts counts the lines: 23 -
    // 2 x 10 = 3.
    std::size_t lines = 0;
    for (const PrintItem& item : out.pages[2].items)
        lines += item.kind == PrintItem::Text && item.column == 56 ? 1 : 0;
    EXPECT_EQ(lines, 3u);
}

TEST(IncomeExpenseList, AShortRecordEndsThePrintoutWithAReadError)
{
    const Year year({});
    // The second argument reports that reading the names broke off. The flag is passed on in
    // readError, and the name read before it still gets its page.
    const IncomeExpensePrintout out =
        incomeExpensePages({"Bank"}, true, 1, year.list, 1, 12, "Liste", geometry(), IncomeExpenseSettings{}, texts());
    EXPECT_TRUE(out.readError);
    ASSERT_EQ(out.pages.size(), 1u);
}
