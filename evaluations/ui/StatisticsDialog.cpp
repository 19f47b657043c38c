/*
 * Collects the settings for a new chart and computes its values from the vouchers. The bar and
 * line buttons set the chart type and refill the period list to suit it. On OK the selection is
 * checked first, then labels, values and caption are built in a local chart, which replaces the
 * stored one just before the dialog closes. The caller reads it through chart() after that.
 */
#include "evaluations/ui/StatisticsDialog.h"

#include "common/ui/AccountListBox.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/HelpKeyword.h"
#include "evaluations/core/Statistics.h"
#include "evaluations/ui/ChartLists.h"
#include "common/ui/PeriodList.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "resources/ldg/LdgIds.h"

#include <vector>

namespace ldg {

// The vouchers are held by reference and read in ok, so they must live as long as the dialog.
TStatisticsDialog::TStatisticsDialog(plat::Hwnd owner, plat::Hinstance module, const VoucherList& vouchers, int year)
    : TDialog(owner, dlg::Statistics, module), m_module(module), m_vouchers(vouchers), m_year(year)
{
    bindCommand(ctl::statistics::Bar, [this](unsigned) { barChosen(); });
    bindCommand(ctl::statistics::Line, [this](unsigned) { lineChosen(); });
    bindCommand(plat::IDHELP, [this](unsigned) { showHelpKeyword(hWindow, m_module, str::HelpStatistics); });
}

void TStatisticsDialog::setupWindow()
{
    m_chart.type = ChartType::Bar;
    fillColourList(item(ctl::statistics::Colours), m_module);
    fillFaceList(item(ctl::statistics::Fonts), m_module,
                 plat::loadString(m_module, str::PreferredChartFace).value_or("Fixedsys"));
    LoadAccountList(item(ctl::statistics::Accounts), m_module);
    // Fills the period list for the type set above, as a press of the bar button would.
    barChosen();
    const std::string all = plat::loadString(m_module, str::AllAccounts).value_or("Alles");
    sendItemMessage(ctl::statistics::Accounts, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(all.c_str()));
    for (int m = 0; m < 12; ++m)
        m_monthLabels[static_cast<std::size_t>(m)] = plat::loadString(m_module, str::MonthLabels + m).value_or("");
    sendItemMessage(ctl::statistics::Title, plat::EM_LIMITTEXT, kChartTitleMax);
}

// The period list is emptied first, because each press of the button fills it again and the
// entries would otherwise add up.
void TStatisticsDialog::barChosen()
{
    m_chart.type = ChartType::Bar;
    sendItemMessage(ctl::statistics::Periods, plat::CB_RESETCONTENT);
    fillPeriodList(item(ctl::statistics::Periods), m_module);
}

// A line chart covers the whole year, so the list gets that single entry, already selected at
// index 0.
void TStatisticsDialog::lineChosen()
{
    m_chart.type = ChartType::Line;
    sendItemMessage(ctl::statistics::Periods, plat::CB_RESETCONTENT);
    const std::string year = plat::loadString(m_module, str::WholeYear).value_or("");
    sendItemMessage(ctl::statistics::Periods, plat::CB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(year.c_str()));
    sendItemMessage(ctl::statistics::Periods, plat::CB_SETCURSEL, 0);
}

// Works for any list index, unlike selectedText, since several accounts can be selected at once.
// An invalid index has a negative length and gives an empty string.
std::string TStatisticsDialog::listText(int id, int index) const
{
    const auto length = sendItemMessage(id, plat::LB_GETTEXTLEN, static_cast<plat::WParam>(index));
    if (length < 0)
        return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    sendItemMessage(id, plat::LB_GETTEXT, static_cast<plat::WParam>(index), reinterpret_cast<plat::LParam>(text.data()));
    return text.data();
}

void TStatisticsDialog::ok()
{
    // Built apart from m_chart, so a refused selection leaves the stored chart as it was and the
    // dialog open for another try.
    ChartData chart;
    chart.type = m_chart.type;
    chart.title = itemText(ctl::statistics::Title).substr(0, kChartTitleMax);
    chart.colour = chosenColour(item(ctl::statistics::Colours));
    chart.face = selectedText(item(ctl::statistics::Fonts)).substr(0, kChartFaceMax);

    const int selected = static_cast<int>(sendItemMessage(ctl::statistics::Accounts, plat::LB_GETSELCOUNT));
    const SelectionCheck check = checkAccountSelection(chart.type, selected);
    // Messages are shown before the verdict is looked at, so an accepted selection can carry one
    // too.
    for (int message : check.messages)
        errorBox(hWindow, m_module, message, "Ledgora");
    if (!check.accepted)
        return;

    if (chart.type == ChartType::Bar) {
        std::array<int, kChartMaxValues> items{};
        // The count passed along keeps the list box from writing more indexes than the array
        // holds.
        const int taken = static_cast<int>(sendItemMessage(ctl::statistics::Accounts, plat::LB_GETSELITEMS,
                                                           kChartMaxValues, reinterpret_cast<plat::LParam>(items.data())));
        // Neither the accepted count nor the number of indexes received is exceeded. An error
        // result of -1 counts as 0: with 5 accepted and -1 taken, no label is read.
        chart.valueCount = std::min(check.count, std::max(taken, 0));
        for (int i = 0; i < chart.valueCount; ++i)
            chart.labels[static_cast<std::size_t>(i)] =
                listText(ctl::statistics::Accounts, items[static_cast<std::size_t>(i)]).substr(0, kChartLabelMax);
    } else {
        // A line chart describes one entry, the one with the caret, and its name goes into
        // labels[0]. The number of values is fixed and does not depend on the selection.
        const int current = static_cast<int>(sendItemMessage(ctl::statistics::Accounts, plat::LB_GETCARETINDEX));
        chart.labels[0] = listText(ctl::statistics::Accounts, current).substr(0, kChartLabelMax);
        chart.valueCount = kLineChartValues;
    }

    const int period = static_cast<int>(sendItemMessage(ctl::statistics::Periods, plat::CB_GETCURSEL));
    // Loaded with the same id and fallback as the entry added in setupWindow, so the text passed
    // on equals the one in the list.
    const std::string all = plat::loadString(m_module, str::AllAccounts).value_or("Alles");
    // Type, labels and valueCount must be set by now, as the computation gets them through the
    // chart.
    computeChartValues(chart, m_vouchers, chartPeriod(chart.type, period), all);

    // The zeroed buffer reads as an empty period text when no period is selected.
    std::vector<char> periodText(64, '\0');
    if (period >= 0)
        sendItemMessage(ctl::statistics::Periods, plat::CB_GETLBTEXT, static_cast<plat::WParam>(period),
                        reinterpret_cast<plat::LParam>(periodText.data()));
    chart.caption = chartCaption(periodText.data(), m_year, chart.type, chart.labels[0]);
    m_chart = chart;
    closeWindow(plat::IDOK);
}

} // namespace ldg
