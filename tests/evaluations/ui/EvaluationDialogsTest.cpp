// Commands 11 and 12 over an opened year: both dialogs open with the whole
// year, list the seventeen periods, and compute again for a chosen one.
#include "support/YearFilesFixture.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/Window.h"
#include "year/core/YearData.h"

#include <map>
#include <string>
#include <vector>

namespace ldg::test {

using plat::DialogScript;

namespace {

using Fields = std::map<int, std::string>;

// Runs the profit-and-loss and VAT dialogs against a year with two vouchers and checks the amounts
// and texts they show. Each test queues its actions for a dialog before it issues the command, and
// the actions run while the command has the dialog open. The reading actions store what they find
// in locals of the test, held by reference, so those must live until the command returns; the
// checks come after that.
DialogScript::Action readFields(std::vector<int> ids, Fields& into)
{
    return [ids, &into](plat::Hwnd dlg) {
        for (int id : ids)
            into[id] = plat::getWindowText(plat::getDlgItem(dlg, id));
    };
}

DialogScript::Action readPeriods(int combo, std::vector<std::string>& into)
{
    return [combo, &into](plat::Hwnd dlg) {
        const auto count = plat::sendDlgItemMessage(dlg, combo, plat::CB_GETCOUNT, 0, 0);
        for (plat::MsgResult i = 0; i < count; ++i) {
            // CB_GETLBTEXT copies the entry with its closing null and checks no length, so an
            // entry may have at most 31 characters.
            char text[32] = {};
            plat::sendDlgItemMessage(dlg, combo, plat::CB_GETLBTEXT, static_cast<plat::WParam>(i),
                                     reinterpret_cast<plat::LParam>(text));
            into.emplace_back(text);
        }
    };
}

} // namespace

class EvaluationDialogsTest : public YearFilesTest {
protected:
    // Income 115 at 15 % in February, expense 107 at 7 % in March.
    void SetUp() override
    {
        YearFilesTest::SetUp();
        writeYear(2024, {{"05.02.2024", "1", 115.0f, 0.0f, 2}, {"03.03.2024", "2", 0.0f, 107.0f, 3}});
        openYear(2024);
        // The rates are set in memory once the year is open. The amounts are gross: 115 splits
        // into 100 net and 15 tax, 107 into 100 and 7.
        for (VoucherNode* n = year().vouchers().head(); n != nullptr; n = n->next)
            n->voucher.vatRate = n->voucher.income > 0.0f ? 15.0f : 7.0f;
    }
};

TEST_F(EvaluationDialogsTest, ProfitAndLossOfTheYearAndOfMarch)
{
    const std::vector<int> ids{10, 12, 14, 11, 13, 15, 34, 17, 18};
    Fields year;
    Fields march;
    std::vector<std::string> periods;
    // Index 7 is March: the year is entry 0, four quarters follow, and January is entry 5. The
    // fields are read again only after button 8.
    script().onDialog(20, {readPeriods(9273, periods), readFields(ids, year), DialogScript::selectIndex(9273, 7),
                           DialogScript::press(8), readFields(ids, march), DialogScript::press(2)});
    command(11);
    EXPECT_TRUE(unanswered.empty());
    // 1 year, 4 quarters and 12 months; this must hold before periods[16] is read.
    ASSERT_EQ(periods.size(), 17u);
    EXPECT_EQ(periods[0], "Jahresauswertung");
    EXPECT_EQ(periods[4], "4. Quartal");
    EXPECT_EQ(periods[5], "Januar");
    EXPECT_EQ(periods[16], "Dezember");
    EXPECT_EQ(year, (Fields{{10, "    100,00"}, {12, "     15,00"}, {14, "    115,00"},
                            {11, "    100,00"}, {13, "      7,00"}, {15, "    107,00"},
                            {34, "Gewinn"},     {17, "      8,00"}, {18, "      0,00"}}));
    // With no income in March, field 17 is 0 - 107 (gross) and field 18 is 0 - 100 (net).
    EXPECT_EQ(march, (Fields{{10, "      0,00"}, {12, "      0,00"}, {14, "      0,00"},
                             {11, "    100,00"}, {13, "      7,00"}, {15, "    107,00"},
                             {34, "Verlust"},    {17, "   -107,00"}, {18, "   -100,00"}}));
}

TEST_F(EvaluationDialogsTest, VatPreviewPaysRefundsOrNothing)
{
    const std::vector<int> ids{20, 21, 23, 25};
    Fields year;
    Fields march;
    Fields january;
    script().onDialog(21, {readFields(ids, year), DialogScript::selectIndex(2874, 7), DialogScript::press(8),
                           readFields(ids, march), DialogScript::selectIndex(2874, 5), DialogScript::press(8),
                           readFields(ids, january), DialogScript::press(2)});
    command(12);
    EXPECT_TRUE(unanswered.empty());
    EXPECT_EQ(year, (Fields{{20, "     15,00"}, {21, "      7,00"}, {23, "An das Finanzamt zu zahlen"},
                            {25, "      8,00"}}));
    // 0 - 7 makes a refund of 7: field 23 tells the direction, and field 25 shows the amount
    // without a sign.
    EXPECT_EQ(march, (Fields{{20, "      0,00"}, {21, "      7,00"}, {23, "Vom Finanzamt zu erstatten"},
                             {25, "      7,00"}}));
    EXPECT_EQ(january, (Fields{{20, "      0,00"}, {21, "      0,00"}, {23, "Keine Zahlung"}, {25, "      0,00"}}));
}

} // namespace ldg::test
