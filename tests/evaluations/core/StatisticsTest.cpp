// The statistics without windows: AccountNet with prefixes, case, "Alles"
// and cancelled vouchers; OK's account checks with their messages in order;
// periods and captions; and the arithmetic of the two charts.
#include "evaluations/core/ChartGeometry.h"
#include "evaluations/core/Statistics.h"
#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ldg;

namespace {

// `cancelled` comes last with a default of 0, so a row in the tables names it just where a voucher
// is cancelled.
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
            // strncpy fills a short name up with zeros but stops one byte before the end of the
            // field; that last byte stays as newVoucher left it.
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

// Built once at the first call and shared by the tests; it is const, so no test can change the
// sums another one expects.
const Year& sample()
{
    static const Year year({
        {"Bank", 1, 100.0f, 0.0f},
        {"Bank 2", 3, 0.0f, 30.0f},
        {"bank", 3, 7.0f, 0.0f},
        {"Miete", 3, 0.0f, 500.0f},
        {"Miete", 4, 0.0f, 500.0f, 1},
        {"Gesamt Alles", 12, 1.0f, 0.0f},
    });
    return year;
}

} // namespace

// The net is income minus expense. "Bank" is compared as a prefix with case: 100 - 30 = 70,
// without the 7 of "bank". "Alles" gives 100 - 30 + 7 - 500 + 1 = -422. "Gesamt Alles" is also the
// name of an account with a net of 1, so -422 shows that the word wins over the prefix. The empty
// name fits every account: March gives -30 + 7 - 500 = -523.
TEST(AccountNet, PrefixCaseEverythingAndCancelled)
{
    const struct {
        const char* name;
        int from;
        int to;
        float net;
    } cases[] = {
        {"Bank", 1, 12, 70.0f},        // Bank 2 counts too, "bank" does not
        {"Bank 2", 1, 12, -30.0f},
        {"bank", 1, 12, 7.0f},
        {"Bank", 3, 3, -30.0f},        // March only
        {"Miete", 1, 12, -500.0f},     // the cancelled April voucher counts for nothing
        {"Miete", 4, 4, 0.0f},
        {"Alles", 1, 12, -422.0f},     // every voucher
        {"Gesamt Alles", 1, 12, -422.0f}, // containing "Alles" is every voucher as well
        {"", 3, 3, -523.0f},
        {"Kasse", 1, 12, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AccountNet(sample().list, c.name, c.from, c.to, "Alles"), c.net) << c.name;
}

// A bar chart needs at least 3 accounts and is cut to 24, with a message but still accepted. A
// line chart takes exactly one. With 30 selected it gives both messages: too many first, then that
// one account is needed.
TEST(StatisticsChecks, MessagesInOrderAndTheAccountsTaken)
{
    const struct {
        ChartType type;
        int selected;
        std::vector<int> messages;
        bool accepted;
        int count;
    } cases[] = {
        {ChartType::Bar, 0, {str::TooFewAccounts}, false, 0},
        {ChartType::Bar, 2, {str::TooFewAccounts}, false, 0},
        {ChartType::Bar, 3, {}, true, 3},
        {ChartType::Bar, 24, {}, true, 24},
        {ChartType::Bar, 30, {str::TooManyAccounts}, true, 24},
        {ChartType::Line, 0, {str::TooFewAccounts}, false, 0},
        {ChartType::Line, 1, {}, true, 1},
        {ChartType::Line, 2, {str::LineChartOneAccount}, false, 0},
        {ChartType::Line, 30, {str::TooManyAccounts, str::LineChartOneAccount}, false, 0},
    };
    for (const auto& c : cases) {
        const SelectionCheck check = checkAccountSelection(c.type, c.selected);
        EXPECT_EQ(check.messages, c.messages) << c.selected;
        EXPECT_EQ(check.accepted, c.accepted) << c.selected;
        // The count has a meaning just for an accepted selection; the 0 in the rejected rows is
        // not compared.
        if (c.accepted) {
            EXPECT_EQ(check.count, c.count) << c.selected;
        }
    }
}

// The period index counts the year as 0, the quarters as 1 to 4 and the months from 5, so 7 is
// March and 2 starts in April. A line chart ignores the index and covers the whole year; its
// caption names the account, while that of a bar chart leaves it out.
TEST(StatisticsChecks, PeriodsAndCaptions)
{
    EXPECT_EQ(chartPeriod(ChartType::Bar, 7).from, 3); // "März"
    EXPECT_EQ(chartPeriod(ChartType::Bar, 7).to, 3);
    EXPECT_EQ(chartPeriod(ChartType::Bar, 2).from, 4);
    EXPECT_EQ(chartPeriod(ChartType::Line, 7).from, 1);
    EXPECT_EQ(chartPeriod(ChartType::Line, 7).to, 12);
    EXPECT_EQ(chartCaption("Jahresauswertung", 1994, ChartType::Bar, "Miete"), "Jahresauswertung 1994");
    EXPECT_EQ(chartCaption("2. Quartal", 1994, ChartType::Bar, ""), "2. Quartal 1994");
    EXPECT_EQ(chartCaption("Jahresauswertung", 1994, ChartType::Line, "Miete"), "Jahresauswertung 1994 - Miete");
}

TEST(StatisticsChecks, ChartValuesOfBarsAndOfTheTwelveMonths)
{
    ChartData bars;
    bars.type = ChartType::Bar;
    bars.valueCount = 3;
    bars.labels[0] = "Bank";
    bars.labels[1] = "Miete";
    bars.labels[2] = "Alles";
    // For bars the caller sets valueCount and one label for each bar. March gives Bank -30, from
    // "Bank 2" by the prefix, Miete -500 and everything -30 + 7 - 500 = -523.
    computeChartValues(bars, sample().list, chartPeriod(ChartType::Bar, 7), "Alles");
    EXPECT_FLOAT_EQ(bars.values[0], -30.0f);
    EXPECT_FLOAT_EQ(bars.values[1], -500.0f);
    EXPECT_FLOAT_EQ(bars.values[2], -523.0f);
    // The entry behind the three bars stays 0.
    EXPECT_FLOAT_EQ(bars.values[3], 0.0f);

    ChartData line;
    line.type = ChartType::Line;
    line.labels[0] = "Bank";
    // For a line the first label is the account, and the call itself sets valueCount to 12.
    // values[0] is January, so the -30 of March stands in values[2].
    computeChartValues(line, sample().list, chartPeriod(ChartType::Line, 0), "Alles");
    EXPECT_EQ(line.valueCount, 12);
    EXPECT_FLOAT_EQ(line.values[0], 100.0f);
    EXPECT_FLOAT_EQ(line.values[2], -30.0f);
    EXPECT_FLOAT_EQ(line.values[11], 0.0f);
}

// Minimum and maximum go by sign, not by magnitude. The mean is (100 - 300 + 50) / 3 = -50. With a
// count of 1 the values behind the first are not looked at.
TEST(ChartGeometry, HelpersOverTheValues)
{
    const float values[] = {100.0f, -300.0f, 50.0f};
    EXPECT_FLOAT_EQ(ValuesMin(values, 3), -300.0f);
    EXPECT_FLOAT_EQ(ValuesMax(values, 3), 100.0f);
    EXPECT_FLOAT_EQ(ValuesMean(values, 3), -50.0f);
    EXPECT_FLOAT_EQ(ValuesMax(values, 1), 100.0f);
}

TEST(ChartGeometry, FontSizes)
{
    // 3 accounts in a window 300 pixels high with a 16-pixel system font.
    const int r = barRowHeight(300, 16, 3);
    EXPECT_EQ(r, 94);
    EXPECT_EQ(autoBarFont(r).height, 21);
    EXPECT_EQ(autoBarFont(r).width, 9);
    // Small rows are raised to 6.
    EXPECT_EQ(autoBarFont(20).height, 6);
    EXPECT_EQ(autoBarFont(20).width, 6);
    // A chosen size of 10, for both kinds.
    EXPECT_EQ(chosenChartFont(10).height, 35);
    // The height follows from the same factor as in the line case below: 10 x 2.54 / 0.72 = 35.3,
    // cut to 35.
    EXPECT_EQ(chosenChartFont(10).width, 10);
    // Line, automatic: k = 600 / 12 / 12 = 4; 4 x 2.54 / 0.72 = 14.1, half of it 7.05.
    EXPECT_EQ(autoLineFont(50, 12).height, 14);
    EXPECT_EQ(autoLineFont(50, 12).width, 7);
}

TEST(ChartGeometry, BarLengthsFollowTheMagnitudesAboveTheSmallest)
{
    // Values 100, -300 and 50: magnitudes 100, 300, 50.
    const int span = 400;
    // Scale and lengths take magnitudes, so the caller passes 300 for the value -300. The length
    // is the share of the range above the smallest: for 100 it is (100 - 50) / (300 - 50) = 1/5 of
    // the span, 80 of 400. The smallest would get 0 and is raised to 2, so its bar stays visible.
    const float s = chartScale(span, 300.0f, 50.0f);
    EXPECT_EQ(barLength(50.0f, 50.0f, s), 2);
    EXPECT_EQ(barLength(300.0f, 50.0f, s), span);
    EXPECT_EQ(barLength(100.0f, 50.0f, s), span / 5);
    // All equal: a range of 1, every bar the minimum.
    EXPECT_EQ(barLength(7.0f, 7.0f, chartScale(span, 7.0f, 7.0f)), 2);
    // A sheet of 600 dpi in 0.1 mm.
    EXPECT_EQ(printerChartLength(4961, 600), 2100);
}
