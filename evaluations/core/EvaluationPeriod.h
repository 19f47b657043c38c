// The evaluation period list shared by the evaluations: the whole year, the
// four quarters and the twelve months, seventeen entries with their month
// ranges. Evaluations pick vouchers by their month field.
#pragma once

namespace ldg {

inline constexpr int kPeriodCount = 17;

struct MonthRange {
    int from;
    int to;
};

// 0: 1-12; 1-4: the quarters; 5-16: the single month index - 4. Any other
// index is taken as a month too, as the dialogs always did.
MonthRange periodMonths(int index);

// The string of the entry: 171-174 and 205 for the year and the quarters;
// 0 for the months, whose names come from the month-name table.
int periodStringId(int index);

} // namespace ldg
