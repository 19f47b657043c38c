// The rules of the statistics dialog without its window: the net amount of
// an account over months, the account-count checks of OK with their
// messages in order, the months of a period and the chart window's caption.
#pragma once

#include "evaluations/core/ChartData.h"
#include "evaluations/core/EvaluationPeriod.h"

#include <string>
#include <vector>

namespace ldg {

class VoucherList;

// Income minus expense, in single precision, of the non-cancelled vouchers
// with fromMonth <= month <= toMonth whose account begins with `name`
// (case-sensitive). An empty name, or one containing `everything` ("Alles"),
// takes every voucher.
float AccountNet(const VoucherList& list, const std::string& name, int fromMonth, int toMonth,
                 const std::string& everything);

struct SelectionCheck {
    std::vector<int> messages; // string ids, shown in this order
    bool accepted = false;     // false: the dialog stays open
    int count = 0;             // selected entries taken (at most 24)
};

// OK's checks of `selected` accounts for a chart of `type`.
SelectionCheck checkAccountSelection(ChartType type, int selected);

// The months of period entry `index` of the dialog; a line chart always
// spans the year.
MonthRange chartPeriod(ChartType type, int index);

// "<period> <year>", for a line chart followed by " - <account>".
std::string chartCaption(const std::string& periodText, int year, ChartType type, const std::string& account);

// Fills values and count of `chart` (type and labels set): one net amount
// per label over the period for bars, twelve months of labels[0] for a line.
void computeChartValues(ChartData& chart, const VoucherList& list, MonthRange period, const std::string& everything);

} // namespace ldg
