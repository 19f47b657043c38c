/*
 * Computes what a chart shows from the voucher list. checkAccountSelection decides first whether
 * the selection fits the chart type and how many accounts count; chartPeriod and chartCaption
 * supply the months and the heading. computeChartValues then needs the type and labels set, for
 * bars also valueCount, and walks the whole voucher list once per value through AccountNet.
 */
#include "evaluations/core/Statistics.h"

#include "resources/ldg/LdgIds.h"
#include "year/core/VoucherList.h"

#include <cstring>

namespace ldg {
namespace {

// The field may lack its zero when it came from a damaged file.
bool beginsWith(const char* field, std::size_t size, const std::string& name)
{
    // Bounds the length by the field size, so the comparison never reads past the field.
    const std::size_t length = strnlen(field, size);
    return name.size() <= length && std::memcmp(field, name.data(), name.size()) == 0;
}

} // namespace

float AccountNet(const VoucherList& list, const std::string& name, int fromMonth, int toMonth,
                 const std::string& everything)
{
    // The marker is tested for being empty first, because find would locate an empty string in
    // every name and so select all vouchers.
    const bool all = name.empty() || (!everything.empty() && name.find(everything) != std::string::npos);
    float sum = 0.0f;
    for (const VoucherNode* n = list.head(); n != nullptr; n = n->next) {
        const Voucher& v = n->voucher;
        const int month = v.month;
        if (month < fromMonth || month > toMonth || v.cancelled != 0)
            continue;
        // A prefix is enough: "Car" also takes vouchers of "Car tax".
        if (!all && !beginsWith(v.account, sizeof v.account, name))
            continue;
        sum = sum + (static_cast<float>(v.income) - static_cast<float>(v.expense));
    }
    return sum;
}

SelectionCheck checkAccountSelection(ChartType type, int selected)
{
    SelectionCheck check;
    int n = selected;
    // Too many accounts are cut, not refused: 30 for bars give the message and are accepted as 24.
    // For a line chart the same 30 give two messages and a refusal.
    if (n > kChartMaxValues) {
        n = kChartMaxValues;
        check.messages.push_back(str::TooManyAccounts);
    }
    // Bars need at least three accounts, a line exactly one.
    if (n <= 0 || (type == ChartType::Bar && n < 3)) {
        check.messages.push_back(str::TooFewAccounts);
        return check;
    }
    if (type == ChartType::Line && n > 1) {
        check.messages.push_back(str::LineChartOneAccount);
        return check;
    }
    check.accepted = true;
    check.count = n;
    return check;
}

MonthRange chartPeriod(ChartType type, int index)
{
    return type == ChartType::Line ? MonthRange{1, 12} : periodMonths(index);
}

std::string chartCaption(const std::string& periodText, int year, ChartType type, const std::string& account)
{
    std::string caption = periodText + " " + std::to_string(year);
    if (type == ChartType::Line)
        caption += " - " + account;
    return caption;
}

void computeChartValues(ChartData& chart, const VoucherList& list, MonthRange period, const std::string& everything)
{
    // Clears values left from an earlier, longer chart.
    chart.values.fill(0.0f);
    if (chart.type == ChartType::Line) {
        chart.valueCount = kLineChartValues;
        // A line ignores the period: element 0 is January, element 11 December.
        for (int i = 0; i < kLineChartValues; ++i)
            chart.values[static_cast<std::size_t>(i)] = AccountNet(list, chart.labels[0], i + 1, i + 1, everything);
        return;
    }
    // The second limit keeps the index inside the arrays whatever valueCount says.
    for (int i = 0; i < chart.valueCount && i < kChartMaxValues; ++i)
        chart.values[static_cast<std::size_t>(i)] =
            AccountNet(list, chart.labels[static_cast<std::size_t>(i)], period.from, period.to, everything);
}

} // namespace ldg
